; Start-up: stack at the top of RAM, .data copied from its load address in
; ROM, .bss cleared, main called. When main returns the CPU halts for good:
; SLEEP with CCR.I set, so no interrupt can wake it. The loop catches a SLEEP
; that the power-down control bits turn into a transition between active
; modes.

	.section .text
	.global	_start
	.global	__default_isr

_start:
	mov.w	#__stack_top,r7

	mov.w	#__data_load,r0
	mov.w	#__data_start,r1
	mov.w	#__data_end,r2
copy_data:
	cmp.w	r2,r1
	bcc	clear_bss
	mov.w	@r0+,r3
	mov.w	r3,@r1
	adds	#2,r1
	bra	copy_data

clear_bss:
	mov.w	#__bss_start,r1
	mov.w	#__bss_end,r2
	sub.w	r3,r3
clear_next:
	cmp.w	r2,r1
	bcc	call_main
	mov.w	r3,@r1
	adds	#2,r1
	bra	clear_next

call_main:
	jsr	@_main

halt:
	orc	#0x80,ccr
	sleep
	bra	halt

; Every vector the program leaves unclaimed lands here.
__default_isr:
	rte
