; 32-bit division helpers called by GCC: dividend in r0:r1, divisor in
; r2:r3 (high word first), result in r0:r1. They clobber only r0 to r3.
; Quotients truncate toward zero and remainders take the sign of the
; dividend, as C requires.

	.section .text
	.global	___udivsi3
	.global	___umodsi3
	.global	___divsi3
	.global	___modsi3

___divsi3:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	r6,@-r7
	bsr	sdivmod32
	bra	restore_registers

___modsi3:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	r6,@-r7
	bsr	sdivmod32
	bra	return_remainder

___udivsi3:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	r6,@-r7
	bsr	udivmod32
	bra	restore_registers

___umodsi3:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	r6,@-r7
	bsr	udivmod32
return_remainder:
	mov.w	r4,r0
	mov.w	r5,r1
restore_registers:
	mov.w	@r7+,r6
	mov.w	@r7+,r5
	mov.w	@r7+,r4
	rts

; Restoring division, one quotient bit per round:
; r0:r1 = r0:r1 / r2:r3, r4:r5 = r0:r1 % r2:r3; r6l counts the rounds.
udivmod32:
	sub.w	r4,r4
	sub.w	r5,r5
	mov.b	#32,r6l
udiv32_round:
	shll	r1l
	rotxl	r1h
	rotxl	r0l
	rotxl	r0h
	rotxl	r5l
	rotxl	r5h
	rotxl	r4l
	rotxl	r4h
	bcs	udiv32_subtract	; the remainder overflowed 32 bits: it exceeds the divisor
	cmp.w	r2,r4
	bcs	udiv32_next
	bne	udiv32_subtract
	cmp.w	r3,r5
	bcs	udiv32_next
udiv32_subtract:
	sub.w	r3,r5
	subx	r2l,r4l
	subx	r2h,r4h
	adds	#1,r1
udiv32_next:
	dec	r6l
	bne	udiv32_round
	rts

; The signed division works on magnitudes. The word pushed first keeps the
; signs: bit 7 of its high byte that of the quotient, of its low byte that
; of the remainder.
sdivmod32:
	mov.b	r0h,r4l
	mov.b	r0h,r4h
	xor.b	r2h,r4h
	mov.w	r4,@-r7
	btst	#7,r0h
	beq	sdiv32_dividend_positive
	bsr	negate_r0r1
sdiv32_dividend_positive:
	btst	#7,r2h
	beq	sdiv32_divisor_positive
	not	r2h
	not	r2l
	not	r3h
	not	r3l
	add.b	#1,r3l
	addx	#0,r3h
	addx	#0,r2l
	addx	#0,r2h
sdiv32_divisor_positive:
	bsr	udivmod32
	mov.w	@r7+,r6
	btst	#7,r6h
	beq	sdiv32_quotient_done
	bsr	negate_r0r1
sdiv32_quotient_done:
	btst	#7,r6l
	beq	sdiv32_remainder_done
	not	r4h
	not	r4l
	not	r5h
	not	r5l
	add.b	#1,r5l
	addx	#0,r5h
	addx	#0,r4l
	addx	#0,r4h
sdiv32_remainder_done:
	rts

negate_r0r1:
	not	r0h
	not	r0l
	not	r1h
	not	r1l
	add.b	#1,r1l
	addx	#0,r1h
	addx	#0,r0l
	addx	#0,r0h
	rts
