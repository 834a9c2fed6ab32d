/* SLEEP enters sleep (high-speed) mode while SSBY, LSON, MSON and DTON are
   0, and standby when SSBY is 1 with TMA3 0. Any interrupt ends sleep; the
   wake-up returns to the instruction after SLEEP once its handler is done.
   Timers keep counting in sleep mode, so the keyboard's tick goes on while
   the CPU sleeps. */
#include "power.h"

#include <interrupts.h>
#include <registers.h>

#include "tick.h"

#define ALL_TIMER_MODULES (CKSTPR1_TACKSTP | CKSTPR1_TCCKSTP | CKSTPR1_TFCKSTP | CKSTPR1_TGCKSTP)

void power_init(void)
{
    CKSTPR1 &= (uint8_t)~ALL_TIMER_MODULES;
    TMA &= (uint8_t)~TMA_TMA3;
    SYSCR1 &= (uint8_t)~(SYSCR1_SSBY | SYSCR1_LSON);
    SYSCR2 &= (uint8_t)~(SYSCR2_MSON | SYSCR2_DTON);
}

/* Called with interrupts masked. The main program's work is over, and with
   it the tick it kept running. No interrupt is taken between the ANDC that
   unmasks interrupts and the SLEEP: one that came while they were masked
   wakes the CPU at once. */
static void sleep_until_interrupt(void)
{
    tick_stop(TICK_WORK);
    __asm__ volatile("andc #0x7f,ccr\n\tsleep");
}

void power_wait_until(uint8_t (*done)(void))
{
    for (;;) {
        disable_interrupts();
        if (done())
            return;
        sleep_until_interrupt();
    }
}

void power_standby(void)
{
    SYSCR1 |= SYSCR1_SSBY;
    sleep_until_interrupt();
    SYSCR1 &= (uint8_t)~SYSCR1_SSBY;
}
