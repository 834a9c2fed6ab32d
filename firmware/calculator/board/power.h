/* Power: every timer stopped unless in use, sleep while the main program
   has nothing to do, and standby for OFF. */
#ifndef CALCULATOR_POWER_H
#define CALCULATOR_POWER_H

#include <stdint.h>

/* Stops every timer module and chooses sleep (not standby) for SLEEP. */
void power_init(void);

/* Returns once done() is true, with interrupts masked so that the caller can
   act on it before an interrupt changes it. Meanwhile the CPU sleeps from
   one interrupt to the next. */
void power_wait_until(uint8_t (*done)(void));

/* Standby: the ports float and no clock runs, so that only the key on the
   IRQ0 line that reaches ground, ON/C, can wake the chip. Call it with
   interrupts masked; it returns, with them unmasked, once ON/C has woken the
   chip. RAM keeps every value meanwhile. */
void power_standby(void);

#endif
