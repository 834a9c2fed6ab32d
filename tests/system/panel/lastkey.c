/* The code of the last key pressed, for the desktop program's end-to-end
   test. The CPU sleeps until a key's return line wakes it through its IRQ input,
   scans the key matrix for the key, shows its KeyCode in the two rightmost
   digits with a point, waits until every key is up, drops the point and
   sleeps again. Before the first key
   it shows 0, once a key can wake it. */
#include <interrupts.h>
#include <key_matrix.h>
#include <lcd_layout.h>
#include <memory_map.h>
#include <registers.h>
#include <stdint.h>

/* Segments a to g of each decimal digit, bit n for segment n. */
static const uint8_t digit_pattern[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
#define BLANK 10

static volatile uint8_t woken;

static void wake(uint8_t irq_flag)
{
    IRR1 &= (uint8_t)~irq_flag;
    woken = 1;
}

void isr_irq0(void) { wake(IRR1_IRRI0); }
void isr_irq1(void) { wake(IRR1_IRRI1); }
void isr_irq2(void) { wake(IRR1_IRRI2); }
void isr_irq3(void) { wake(IRR1_IRRI3); }
void isr_irq4(void) { wake(IRR1_IRRI4); }

static void show_digit(uint8_t digit, uint8_t value)
{
    uint8_t part;
    for (part = 0; part < 7; ++part) {
        uint8_t segment = lcd_digit_segments[digit][part];
        uint8_t bit = (uint8_t)(1 << (segment & 7));
        if (value != BLANK && (digit_pattern[value] & (1 << part)))
            DISPLAY_RAM[segment >> 3] |= bit;
        else
            DISPLAY_RAM[segment >> 3] &= (uint8_t)~bit;
    }
}

static void show_number(uint8_t value)
{
    show_digit(LCD_DIGITS - 2, value >= 10 ? value / 10 : BLANK);
    show_digit(LCD_DIGITS - 1, value % 10);
}

/* The point after the number while a key is down: without it, the next key
   can wake the CPU. */
static void show_key_down(uint8_t down)
{
    uint8_t segment = lcd_digit_segments[LCD_DIGITS - 1][7];
    if (down)
        DISPLAY_RAM[segment >> 3] |= (uint8_t)(1 << (segment & 7));
    else
        DISPLAY_RAM[segment >> 3] &= (uint8_t)~(1 << (segment & 7));
}

static void give_lines_to_irq_inputs(void)
{
    PMR1 |= PMR1_IRQ1 | PMR1_IRQ2 | PMR1_IRQ3 | PMR1_IRQ4;
    PMR2 |= PMR2_IRQ0;
}

static void give_lines_to_port_pins(void)
{
    PMR1 &= (uint8_t)~(PMR1_IRQ1 | PMR1_IRQ2 | PMR1_IRQ3 | PMR1_IRQ4);
    PMR2 &= (uint8_t)~PMR2_IRQ0;
}

/* The KeyCode of a key on `scan_line` and on a return line that reads low.
   Scan lines that are outputs drive low (PDR3 stays 0); inputs float. */
static uint8_t key_on_scan_line(uint8_t scan_lines, uint8_t scan_line)
{
    uint8_t low_lines, line;
    PCR3 = scan_lines;
    low_lines = (uint8_t)~PDR1;
    for (line = 0; line < RETURN_LINES; ++line)
        if ((low_lines & return_line_pin[line]) && key_code_at[line][scan_line] != NO_KEY)
            return key_code_at[line][scan_line];
    return NO_KEY;
}

/* From P37 down to P30. */
static uint8_t find_key(void)
{
    /* With no scan line driven only the key on ground can pull a return line low. */
    uint8_t key = key_on_scan_line(0x00, GROUND_SCAN_LINE);
    uint8_t scan_line;
    for (scan_line = SCAN_LINES; scan_line-- > 0 && key == NO_KEY;)
        key = key_on_scan_line((uint8_t)(1 << scan_line), scan_line);
    return key;
}

/* A key still held would pull its line low at the IRQ input at once. */
static void wait_for_release(void)
{
    PCR3 = ALL_SCAN_LINES;
    while ((PDR1 & RETURN_LINE_PINS) != RETURN_LINE_PINS)
        ;
}

int main(void)
{
    uint8_t digit, key;

    PDR3 = 0x00;
    PCR3 = ALL_SCAN_LINES;
    PCR1 = 0x00;
    PUCR1 = RETURN_LINE_PULL_UPS;
    IEGR = 0x00; /* falling edges */
    give_lines_to_irq_inputs();
    IRR1 = 0x00;
    IENR1 = IENR1_IEN0 | IENR1_IEN1 | IENR1_IEN2 | IENR1_IEN3 | IENR1_IEN4;
    /* Sleep that any interrupt ends: SSBY, LSON, MSON and DTON all 0. */
    SYSCR1 &= (uint8_t)~(SYSCR1_SSBY | SYSCR1_LSON);
    SYSCR2 &= (uint8_t)~(SYSCR2_MSON | SYSCR2_DTON);
    enable_interrupts();

    /* Shown once the keys can wake it: a key pressed earlier is not seen. */
    for (digit = 0; digit < LCD_DIGITS; ++digit)
        show_digit(digit, BLANK);
    show_number(0);
    LCR |= LCR_ACT;

    for (;;) {
        while (!woken)
            __asm__ volatile("sleep");
        give_lines_to_port_pins();
        key = find_key();
        /* The point before the number: a new number without it would say the
           next key can already wake the CPU. */
        show_key_down(1);
        if (key != NO_KEY)
            show_number(key);
        wait_for_release();
        /* Cleared before the lines can wake it, so no wake-up is lost. */
        woken = 0;
        give_lines_to_irq_inputs();
        show_key_down(0);
    }
}
