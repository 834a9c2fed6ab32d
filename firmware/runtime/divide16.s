; 16-bit division helpers called by GCC: dividend in r0, divisor in r1,
; result in r0. They clobber only r0 to r3. Quotients truncate toward zero
; and remainders take the sign of the dividend, as C requires.

	.section .text
	.global	___udivhi3
	.global	___umodhi3
	.global	___divhi3
	.global	___modhi3

___umodhi3:
	bsr	___udivhi3
	mov.w	r2,r0
	rts

___modhi3:
	bsr	___divhi3
	mov.w	r2,r0
	rts

; Restoring division, one quotient bit per round: r0 = r0 / r1, r2 = r0 % r1.
___udivhi3:
	sub.w	r2,r2
	mov.b	#16,r3l
udiv16_round:
	shll	r0l
	rotxl	r0h
	rotxl	r2l
	rotxl	r2h
	bcs	udiv16_subtract	; the remainder overflowed 16 bits: it exceeds the divisor
	cmp.w	r1,r2
	bcs	udiv16_next
udiv16_subtract:
	sub.w	r1,r2
	adds	#1,r0
udiv16_next:
	dec	r3l
	bne	udiv16_round
	rts

; r0 = r0 / r1, r2 = r0 % r1, signed. r4 keeps the signs: bit 7 of r4h
; that of the quotient, bit 7 of r4l that of the remainder.
___divhi3:
	mov.w	r4,@-r7
	mov.b	r0h,r4l
	mov.b	r0h,r4h
	xor.b	r1h,r4h
	btst	#7,r0h
	beq	div16_dividend_positive
	not	r0h
	not	r0l
	adds	#1,r0
div16_dividend_positive:
	btst	#7,r1h
	beq	div16_divisor_positive
	not	r1h
	not	r1l
	adds	#1,r1
div16_divisor_positive:
	bsr	___udivhi3
	btst	#7,r4h
	beq	div16_quotient_done
	not	r0h
	not	r0l
	adds	#1,r0
div16_quotient_done:
	btst	#7,r4l
	beq	div16_remainder_done
	not	r2h
	not	r2l
	adds	#1,r2
div16_remainder_done:
	mov.w	@r7+,r4
	rts
