/* Interrupt handlers a program may define. The vector table names each of
   these; a handler the program does not define is replaced at link time by
   one that only returns. The attribute makes the compiler save every
   register the handler touches and return with RTE. */
#ifndef ABACOR_RUNTIME_INTERRUPTS_H
#define ABACOR_RUNTIME_INTERRUPTS_H

#define ISR __attribute__((interrupt_handler))

void isr_irq0(void) ISR;               /* vector 4 */
void isr_irq1(void) ISR;               /* vector 5 */
void isr_irq2(void) ISR;               /* vector 6 */
void isr_irq3(void) ISR;               /* vector 7 */
void isr_irq4(void) ISR;               /* vector 8 */
void isr_timer_a(void) ISR;            /* vector 11 */
void isr_timer_c(void) ISR;            /* vector 13 */
void isr_timer_fl(void) ISR;           /* vector 14 */
void isr_timer_fh(void) ISR;           /* vector 15 */
void isr_timer_g(void) ISR;            /* vector 16 */
void isr_ad(void) ISR;                 /* vector 19 */
void isr_direct_transition(void) ISR;  /* vector 20 */

/* Interrupt mask: CCR.I. */
#define enable_interrupts() __asm__ volatile("andc #0x7f,ccr")
#define disable_interrupts() __asm__ volatile("orc #0x80,ccr")

#endif
