; Multiplication helpers called by GCC, built on MULXU (8 x 8 -> 16 bits).
;   ___mulhi3: r0 = r0 * r1 (low 16 bits)
;   ___mulsi3: r0:r1 = r0:r1 * r2:r3 (low 32 bits)
; Both clobber only r0 to r3; the signed and unsigned products agree in
; their low bits, so one routine serves both.

	.section .text
	.global	___mulhi3
	.global	___mulsi3

; a = ah:al, b = bh:bl; a * b = al*bl + ((ah*bl + al*bh) << 8)
___mulhi3:
	mov.b	r0h,r2l
	mulxu	r1l,r2		; ah*bl
	mov.b	r1h,r3l
	mulxu	r0l,r3		; bh*al
	add.b	r3l,r2l
	mulxu	r1l,r0		; al*bl
	add.b	r2l,r0h
	rts

; Bytes of a: A3 A2 A1 A0 = r0h r0l r1h r1l; of b: B3 B2 B1 B0 = r2h r2l r3h r3l.
; a * b = (A1A0 * B1B0) + ((A3A2 * B1B0 + A1A0 * B3B2) << 16); of the
; cross products only the low 16 bits count.
___mulsi3:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	r6,@-r7

	; r4 = low 16 bits of A3A2 * B1B0 + A1A0 * B3B2
	mov.b	r0l,r4l
	mulxu	r3l,r4		; A2*B0
	mov.b	r0h,r5l
	mulxu	r3l,r5		; A3*B0
	add.b	r5l,r4h
	mov.b	r3h,r5l
	mulxu	r0l,r5		; A2*B1
	add.b	r5l,r4h
	mov.b	r2l,r5l
	mulxu	r1l,r5		; A0*B2
	add.w	r5,r4
	mov.b	r2l,r5l
	mulxu	r1h,r5		; A1*B2
	add.b	r5l,r4h
	mov.b	r2h,r5l
	mulxu	r1l,r5		; A0*B3
	add.b	r5l,r4h

	; r6:r5 = A1A0 * B1B0, all 32 bits
	mov.b	r1l,r5l
	mulxu	r3l,r5		; A0*B0
	mov.b	r1h,r6l
	mulxu	r3h,r6		; A1*B1
	mov.b	r1h,r2l
	mulxu	r3l,r2		; A1*B0
	mov.b	r1l,r0l
	mulxu	r3h,r0		; A0*B1
	add.b	r2l,r5h
	addx	r2h,r6l
	addx	#0,r6h
	add.b	r0l,r5h
	addx	r0h,r6l
	addx	#0,r6h

	add.w	r4,r6
	mov.w	r6,r0
	mov.w	r5,r1

	mov.w	@r7+,r6
	mov.w	@r7+,r5
	mov.w	@r7+,r4
	rts
