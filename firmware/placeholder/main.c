/* Stand-in for the calculator's firmware: turns the display on, lights a
   pattern of segments and halts. */
#include <stdint.h>

#define LCR (*(volatile uint8_t *)0xFFC1)
#define LCR_DISPLAY_ON 0x20
#define DISPLAY_RAM ((volatile uint8_t *)0xF740)

static const uint8_t pattern[] = {0xFF, 0x81, 0x42, 0x24, 0x18, 0x24, 0x42, 0x81};

int main(void)
{
    uint8_t i;
    for (i = 0; i < sizeof pattern; ++i)
        DISPLAY_RAM[i] = pattern[i];
    LCR |= LCR_DISPLAY_ON;
    return 0;
}
