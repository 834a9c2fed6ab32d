/* Key scan from power-down: the key matrix's return lines wait on their IRQ inputs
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
#include <key_matrix.h>
#include <registers.h>

/* P14 to P17 serve IRQ4, IRQ1, IRQ2, IRQ3. */
#define PMR1_IRQ1_TO_4 (PMR1_IRQ1 | PMR1_IRQ2 | PMR1_IRQ3 | PMR1_IRQ4)
#define IENR1_IRQ0_TO_4 (IENR1_IEN0 | IENR1_IEN1 | IENR1_IEN2 | IENR1_IEN3 | IENR1_IEN4)

#ifndef WAKEUPS_FROM_SLEEP
#error "WAKEUPS_FROM_SLEEP comes from the build, which shares it with the host test"
#endif
#define WAKEUPS (WAKEUPS_FROM_SLEEP + 1)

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

static void give_lines_to_irq_inputs(void)
{
    PMR1 |= PMR1_IRQ1_TO_4;
    PMR2 |= PMR2_IRQ0;
}

static void give_lines_to_port_pins(void)
{
    PMR1 &= (uint8_t)~PMR1_IRQ1_TO_4;
    PMR2 &= (uint8_t)~PMR2_IRQ0;
}

/* Scan lines that are outputs drive low (PDR3 stays 0); inputs float. */
static void drive_scan_lines(uint8_t scan_lines)
{
    PCR3 = scan_lines;
}

/* The KeyCode of the key on a return line that reads low while only
   `scan_line` can pull return lines low. */
static uint8_t key_on_scan_line(uint8_t scan_line)
{
    uint8_t low_lines = (uint8_t)~PDR1;
    uint8_t line;
    for (line = 0; line < RETURN_LINES; ++line)
        if ((low_lines & return_line_pin[line]) && key_code_at[line][scan_line] != NO_KEY)
            return key_code_at[line][scan_line];
    return NO_KEY;
}

/* From P37 down to P30. */
static uint8_t find_key(void)
{
    uint8_t scan_line, key;
    /* With no scan line driven only the key on ground can pull a return line low. */
    drive_scan_lines(0x00);
    key = key_on_scan_line(GROUND_SCAN_LINE);
    for (scan_line = SCAN_LINES; scan_line-- > 0 && key == NO_KEY;) {
        drive_scan_lines((uint8_t)(1 << scan_line));
        key = key_on_scan_line(scan_line);
    }
    drive_scan_lines(ALL_SCAN_LINES);
    return key;
}

/* The return lines go back to the IRQ inputs only once every key is up: a key
   still held would pull its line low there and raise a new IRQ at once. */
static void wait_for_release(void)
{
    drive_scan_lines(ALL_SCAN_LINES);
    while ((PDR1 & RETURN_LINE_PINS) != RETURN_LINE_PINS)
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
    drive_scan_lines(ALL_SCAN_LINES);
    PCR1 = 0x00;
    PUCR1 = RETURN_LINE_PULL_UPS;
    IEGR = 0x00; /* falling edges */
    give_lines_to_irq_inputs();
    IRR1 = 0x00;
    IENR1 = IENR1_IRQ0_TO_4;
    enable_interrupts();

    /* Sleep that any interrupt ends: SSBY, LSON, MSON and DTON all 0. */
    SYSCR1 &= (uint8_t)~(SYSCR1_SSBY | SYSCR1_LSON);
    SYSCR2 &= (uint8_t)~(SYSCR2_MSON | SYSCR2_DTON);
    for (n = 0; n < WAKEUPS_FROM_SLEEP; ++n) {
        sleep_until_woken();
        give_lines_to_port_pins();
        wake_key[n] = find_key();
        wait_for_release();
        give_lines_to_irq_inputs();
    }

    /* Standby: SSBY 1 with TMA3 0. Every port pin floats, so only a key
       that reaches "VSS" directly can pull a return line low. */
    TMA &= (uint8_t)~TMA_TMA3;
    SYSCR1 |= SYSCR1_SSBY;
    in_standby = 1;
    sleep_until_woken();
    give_lines_to_port_pins();
    wake_key[WAKEUPS_FROM_SLEEP] = find_key();
    return 0;
}
