/* Interrupts in the middle of a computation. On the H8/300, Timer G
   overflows every 8192 states into the handler this program supplies, which
   must leave every register and flag of the interrupted code as it found
   them; an A/D conversion raises a vector the program leaves unclaimed,
   which must land on the runtime's default handler and come back. The host
   build calls the handler itself, as many times as the H8/300 takes it. */
#include "results.h"

enum { handledTicks = 20 };

static volatile uint8_t ticks;
static volatile uint32_t handlerWork = 1;

#ifdef __H8300__
#include <interrupts.h>
#include <registers.h>

#define TMG_EVERY_32_STATES 0x01 /* clock select */
#endif

/* Calls a helper (__mulsi3), so the compiler must save what the helper
   clobbers as well. */
void isr_timer_g(void)
{
    if (ticks < handledTicks) {
        ++ticks;
        handlerWork = handlerWork * 2654435761u + ticks;
    }
}

static void startInterrupts(void)
{
#ifdef __H8300__
    IENR2 = IENR2_IENAD | IENR2_IENTG;
    TMG = TMG_OVIE | TMG_EVERY_32_STATES;
    ADSR = ADSR_ADSF;
    enable_interrupts();
#endif
}

static void waitForTicks(void)
{
#ifdef __H8300__
    while (ticks < handledTicks)
        continue;
    disable_interrupts();
#else
    while (ticks < handledTicks)
        isr_timer_g();
#endif
}

/* Long enough to be interrupted many times; every flag and register it
   holds across an interrupt would show in the digest if disturbed. */
static uint32_t interruptedWork(void)
{
    uint32_t sum = 0, value = 0x12345678u;
    uint16_t carries = 0;
    for (uint16_t i = 0; i < 1500; ++i) {
        const uint32_t before = sum;
        sum += value;
        if (sum < before)
            ++carries;
        value = (value << 3 | value >> 29) ^ i;
        sum = digest(sum, (uint32_t)(int32_t)(int16_t)value / 7u);
    }
    return sum ^ carries;
}

void run_interrupts(void)
{
    startInterrupts();
    put32(interruptedWork());
    waitForTicks();
    put8(ticks);
    put32(handlerWork);
}
