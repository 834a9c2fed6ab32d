/* Interrupt handlers a program may define, and the interrupt mask.
   vectors.h (generated from the emulator's interrupt sources) declares one
   handler per source, isr_irq0, isr_timer_a, ..., and its vector number,
   VECTOR_IRQ0, ...; a handler the program does not define is replaced at
   link time by one that only returns. The declarations' attribute makes the
   compiler save every register the handler touches and return with RTE. */
#ifndef ABACOR_RUNTIME_INTERRUPTS_H
#define ABACOR_RUNTIME_INTERRUPTS_H

#include <vectors.h>

/* Interrupt mask: CCR.I. */
#define enable_interrupts() __asm__ volatile("andc #0x7f,ccr")
#define disable_interrupts() __asm__ volatile("orc #0x80,ccr")

#endif
