/* A tight branch loop for the emulator's speed measurement: a byte counted
   down to zero by a decrement and a conditional branch, over and over. With
   STOP_TIMERS every timer module is stopped first. */
#include "registers.h"

int main(void)
{
#ifdef STOP_TIMERS
    CKSTPR1 = 0;
#endif
    for (;;)
        __asm__ volatile("mov.b #0,r0l\n1:\tdec r0l\n\tbne 1b" : : : "r0");
}
