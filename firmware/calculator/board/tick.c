/* Timer C counts up with its slowest clock (clock select 0) and reloads
   TICK_RELOAD on every overflow, so every count is an overflow and one
   interrupt. Its module clock (CKSTPR1) starts and stops it: started again,
   it waits a full count before the first tick. */
#include "tick.h"

#include <interrupts.h>
#include <registers.h>

#define TICK_RELOAD 0xFF

static volatile uint8_t users;
static void (*on_keyboard_tick)(void);

void tick_init(void (*keyboard_tick)(void))
{
    on_keyboard_tick = keyboard_tick;
    CKSTPR1 &= (uint8_t)~CKSTPR1_TCCKSTP;
    TMC = TMC_TMC7;
    TCC = TICK_RELOAD;
    IRR2 &= (uint8_t)~IRR2_IRRTC;
    IENR2 |= IENR2_IENTC;
}

void tick_start(uint8_t user)
{
    users |= user;
    CKSTPR1 |= CKSTPR1_TCCKSTP;
}

void tick_stop(uint8_t user)
{
    users &= (uint8_t)~user;
    if (users == 0)
        CKSTPR1 &= (uint8_t)~CKSTPR1_TCCKSTP;
}

void isr_timer_c(void)
{
    IRR2 &= (uint8_t)~IRR2_IRRTC;
    if (users & TICK_KEYBOARD)
        on_keyboard_tick();
}
