/*
 * Turns the controller on and off through LCR's ACT bit and copies the calculator's image into
 * display RAM, writing only the bytes that differ; BUSY is a single bit in that same RAM.
 */
#include "lcd.h"

#include <registers.h>

#include "lcd_layout.h"

#define DISPLAY ((volatile uint8_t *)LCD_RAM)
#define BUSY_BYTE (LCD_BUSY / 8)
#define BUSY_BIT ((uint8_t)(1 << (LCD_BUSY % 8)))

void lcd_on(void)
{
    LCR |= LCR_ACT;
}

void lcd_off(void)
{
    LCR &= (uint8_t)~LCR_ACT;
}

void lcd_show(const CalculatorState *s)
{
    uint8_t image[LCD_BYTES];
    uint8_t i;
    calculator_display(s, image);
    for (i = 0; i < LCD_BYTES; ++i)
        if (DISPLAY[i] != image[i])
            DISPLAY[i] = image[i];
}

void lcd_busy(uint8_t busy)
{
    if (busy)
        DISPLAY[BUSY_BYTE] |= BUSY_BIT;
    else
        DISPLAY[BUSY_BYTE] &= (uint8_t)~BUSY_BIT;
}
