/* Stand-in for the calculator's firmware: turns the display on, shows "0."
   in the rightmost digit, as a calculator at rest does, and halts. */
#include <memory_map.h>
#include <registers.h>

/* Display byte d is digit d (0 leftmost): segments a-g in bits 0-6, the point in bit 7. */
#define DIGITS 12
#define ZERO_WITH_POINT 0xBF

int main(void)
{
    uint8_t digit;
    for (digit = 0; digit < DIGITS; ++digit)
        DISPLAY_RAM[digit] = 0;
    DISPLAY_RAM[DIGITS - 1] = ZERO_WITH_POINT;
    LCR |= LCR_ACT;
    return 0;
}
