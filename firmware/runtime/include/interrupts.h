/* Interrupt handlers a program may define. The vector table names each of
   these; a handler the program does not define is replaced at link time by
   one that only returns. The attribute makes the compiler save every
   register the handler touches and return with RTE. */
#ifndef ABACOR_RUNTIME_INTERRUPTS_H
#define ABACOR_RUNTIME_INTERRUPTS_H

#define INTERRUPT_HANDLER __attribute__((interrupt_handler))

void isr_irq0(void) INTERRUPT_HANDLER;              /* vector 4 */
void isr_irq1(void) INTERRUPT_HANDLER;              /* vector 5 */
void isr_irq2(void) INTERRUPT_HANDLER;              /* vector 6 */
void isr_irq3(void) INTERRUPT_HANDLER;              /* vector 7 */
void isr_irq4(void) INTERRUPT_HANDLER;              /* vector 8 */
void isr_timer_a(void) INTERRUPT_HANDLER;           /* vector 11 */
void isr_timer_c(void) INTERRUPT_HANDLER;           /* vector 13 */
void isr_timer_fl(void) INTERRUPT_HANDLER;          /* vector 14 */
void isr_timer_fh(void) INTERRUPT_HANDLER;          /* vector 15 */
void isr_timer_g(void) INTERRUPT_HANDLER;           /* vector 16 */
void isr_ad(void) INTERRUPT_HANDLER;                /* vector 19 */
void isr_direct_transition(void) INTERRUPT_HANDLER; /* vector 20 */

/* Interrupt mask: CCR.I. */
#define enable_interrupts() __asm__ volatile("andc #0x7f,ccr")
#define disable_interrupts() __asm__ volatile("orc #0x80,ccr")

#endif
