; The vector table: the word at 2n is the start of the handler of vector n.
; A program claims a vector by defining the handler's symbol (see
; interrupts.h); the linker script points every unclaimed one at
; __default_isr.

	.section .vects
	.word	_start			;  0 reset
	.word	__default_isr		;  1
	.word	__default_isr		;  2
	.word	__default_isr		;  3
	.word	_isr_irq0		;  4 IRQ0
	.word	_isr_irq1		;  5 IRQ1
	.word	_isr_irq2		;  6 IRQ2
	.word	_isr_irq3		;  7 IRQ3
	.word	_isr_irq4		;  8 IRQ4
	.word	__default_isr		;  9
	.word	__default_isr		; 10
	.word	_isr_timer_a		; 11 Timer A
	.word	__default_isr		; 12
	.word	_isr_timer_c		; 13 Timer C
	.word	_isr_timer_fl		; 14 Timer FL
	.word	_isr_timer_fh		; 15 Timer FH
	.word	_isr_timer_g		; 16 Timer G
	.word	__default_isr		; 17
	.word	__default_isr		; 18
	.word	_isr_ad			; 19 A/D converter
	.word	_isr_direct_transition	; 20 direct transition
