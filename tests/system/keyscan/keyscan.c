/* Key scan from power-down: the key-matrix rows wait on their IRQ inputs
   while the CPU sleeps; the IRQ of a key press wakes it, and it scans the
   matrix to find which key it was. After WAKEUPS_FROM_SLEEP wake-ups it
   goes to standby, where every port pin floats, and records the key that
   wakes it from there. Then it halts.

   Results in RAM, for the host to dump:
     wakeups      how many IRQs have woken the CPU
     wake_irq[n]  the IRQ input of wake-up n
     wake_key[n]  the KeyCode that the scan after wake-up n found
                  (NO_KEY: none); the last entry is the standby wake-up
     in_standby   1 once the CPU has gone to standby */
#include <interrupts.h>
#include <registers.h>

/* P14 to P17 serve IRQ4, IRQ1, IRQ2, IRQ3. */
#define PMR1_IRQ1_TO_4 (PMR1_IRQ1 | PMR1_IRQ2 | PMR1_IRQ3 | PMR1_IRQ4)
#define IENR1_IRQ0_TO_4 (IENR1_IEN0 | IENR1_IEN1 | IENR1_IEN2 | IENR1_IEN3 | IENR1_IEN4)

/* The row lines are read on port 1. The IRQ0 line has a pull-up of its own
   on the board; the others need the port's, on P14 to P17. */
#define ROW_PULL_UPS 0xF0
#define ROW_PINS 0xF1

#define ROWS 5
#define COLUMNS 8
#define VSS_COLUMN COLUMNS
#define NO_KEY 0xFF

#ifndef WAKEUPS_FROM_SLEEP
#error "WAKEUPS_FROM_SLEEP comes from the build, which shares it with the host test"
#endif
#define WAKEUPS (WAKEUPS_FROM_SLEEP + 1)

/* The port-1 pin of each row line, in the order of key_at. */
static const uint8_t row_pin[ROWS] = {
    0x01, /* IRQ0 line, P10 */
    0x40, /* IRQ2 line, P16 */
    0x80, /* IRQ3 line, P17 */
    0x10, /* IRQ4 line, P14 */
    0x20, /* IRQ1 line, P15 */
};

/* The KeyCode of the key at each crossing of a row line and a column
   (0: none). Column i is driven by P3(7-i); the last column is "VSS". */
static const uint8_t key_at[ROWS][COLUMNS + 1] = {
    /* P37 P36 P35 P34 P33 P32 P31 P30 VSS */
    {22, 12, 13, 14, 15, 16, 17, 0, 18},  /* IRQ0 line */
    {21, 11, 23, 24, 25, 26, 27, 28, 0},  /* IRQ2 line */
    {31, 32, 33, 34, 35, 36, 37, 38, 0},  /* IRQ3 line */
    {41, 42, 43, 44, 45, 46, 47, 48, 0},  /* IRQ4 line */
    {51, 52, 53, 54, 55, 56, 57, 58, 0},  /* IRQ1 line */
};

volatile uint8_t wakeups;
volatile uint8_t wake_irq[WAKEUPS];
volatile uint8_t wake_key[WAKEUPS];
volatile uint8_t in_standby;

static inline void note_wakeup(uint8_t irq)
{
    IRR1 &= (uint8_t)~(1 << irq);
    if (wakeups < WAKEUPS)
        wake_irq[wakeups] = irq;
    ++wakeups;
}

void isr_irq0(void) { note_wakeup(0); }
void isr_irq1(void) { note_wakeup(1); }
void isr_irq2(void) { note_wakeup(2); }
void isr_irq3(void) { note_wakeup(3); }
void isr_irq4(void) { note_wakeup(4); }

static void give_rows_to_irq_inputs(void)
{
    PMR1 |= PMR1_IRQ1_TO_4;
    PMR2 |= PMR2_IRQ0;
}

static void give_rows_to_port_pins(void)
{
    PMR1 &= (uint8_t)~PMR1_IRQ1_TO_4;
    PMR2 &= (uint8_t)~PMR2_IRQ0;
}

/* Columns that are outputs drive low (PDR3 stays 0); inputs float. */
static void drive_columns(uint8_t columns)
{
    PCR3 = columns;
}

/* The key on a row that reads low while only `column` can pull rows low. */
static uint8_t key_in_column(uint8_t column)
{
    uint8_t low_rows = (uint8_t)~PDR1;
    uint8_t row;
    for (row = 0; row < ROWS; ++row)
        if ((low_rows & row_pin[row]) && key_at[row][column] != 0)
            return key_at[row][column];
    return NO_KEY;
}

static uint8_t find_key(void)
{
    uint8_t column, key;
    /* With no column driven only the "VSS" key can pull a row low. */
    drive_columns(0x00);
    key = key_in_column(VSS_COLUMN);
    for (column = 0; column < COLUMNS && key == NO_KEY; ++column) {
        drive_columns((uint8_t)(0x80 >> column));
        key = key_in_column(column);
    }
    drive_columns(0xFF);
    return key;
}

/* The rows go back to the IRQ inputs only once every key is up: a key
   still held would pull its line low there and raise a new IRQ at once. */
static void wait_for_release(void)
{
    drive_columns(0xFF);
    while ((PDR1 & ROW_PINS) != ROW_PINS)
        ;
}

static void sleep_until_woken(void)
{
    uint8_t before = wakeups;
    while (wakeups == before)
        __asm__ volatile("sleep");
}

int main(void)
{
    uint8_t n;

    PDR3 = 0x00;
    drive_columns(0xFF);
    PCR1 = 0x00;
    PUCR1 = ROW_PULL_UPS;
    IEGR = 0x00; /* falling edges */
    give_rows_to_irq_inputs();
    IRR1 = 0x00;
    IENR1 = IENR1_IRQ0_TO_4;
    enable_interrupts();

    /* Sleep that any interrupt ends: SSBY, LSON, MSON and DTON all 0. */
    SYSCR1 &= (uint8_t)~(SYSCR1_SSBY | SYSCR1_LSON);
    SYSCR2 &= (uint8_t)~(SYSCR2_MSON | SYSCR2_DTON);
    for (n = 0; n < WAKEUPS_FROM_SLEEP; ++n) {
        sleep_until_woken();
        give_rows_to_port_pins();
        wake_key[n] = find_key();
        wait_for_release();
        give_rows_to_irq_inputs();
    }

    /* Standby: SSBY 1 with TMA3 0. Every port pin floats, so only a key
       that reaches "VSS" directly can pull a row line low. */
    TMA &= (uint8_t)~TMA_TMA3;
    SYSCR1 |= SYSCR1_SSBY;
    in_standby = 1;
    sleep_until_woken();
    give_rows_to_port_pins();
    wake_key[WAKEUPS_FROM_SLEEP] = find_key();
    return 0;
}
