/* The firmware's clock for what takes time: Timer C interrupts once per
   count, every 8,192 states (about 1 ms). It runs only while one of its users
   needs it, so that the calculator waiting for a key has every timer stopped.
   Start and stop it with interrupts masked (as in an interrupt handler). */
#ifndef CALCULATOR_TICK_H
#define CALCULATOR_TICK_H

#include <stdint.h>

enum TickUser {
    /* A key is settling: the keyboard's handler (tick_init) runs on every
       tick. */
    TICK_KEYBOARD = 1,
    /* The main program works on keys, from the moment one is queued until it
       sleeps again. The tick does nothing for it but keep a timed event
       pending, which the machine needs to take a key's interrupt promptly
       while the CPU runs: an interrupt requested between two of its slices
       is taken at the end of the next one, and a slice lasts until the next
       pending event, which could otherwise be the end of that very key. */
    TICK_WORK = 2
};

/* Timer C set up and stopped; `keyboard_tick` is called on every tick while
   TICK_KEYBOARD holds the tick. */
void tick_init(void (*keyboard_tick)(void));
void tick_start(uint8_t user);
void tick_stop(uint8_t user);

#endif
