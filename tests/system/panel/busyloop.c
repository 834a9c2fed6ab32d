/* A ROM that never sleeps: it shows 8 and spins, so the run loop paces it
   against real time. For measuring the desktop program's cost while the
   calculator computes. */
#include <lcd_layout.h>
#include <memory_map.h>
#include <registers.h>

#define EIGHT 0x7F /* segments a to g */

int main(void)
{
    uint8_t part;
    for (part = 0; part < 7; ++part)
        if (EIGHT & (1 << part))
            DISPLAY_RAM[lcd_digit_segments[LCD_DIGITS - 1][part] >> 3] |= (uint8_t)(1 << (lcd_digit_segments[LCD_DIGITS - 1][part] & 7));
    LCR |= LCR_ACT;
    for (;;)
        ;
}
