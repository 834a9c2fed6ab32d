; bf_add, bf_sub and bf_mul of bfloat.h for the H8/300: the same steps as
; their C in bfloat.c (which the host runs), with the operands in registers
; and the mantissa arithmetic of mantissa.s. A bfloat lies as m[0], m[1],
; m[2] (offsets 0, 2, 4), exponent (6), negative (8). Each function keeps
; the result's address in r6, its exponent in r4 and its sign in r5l until
; the shared tail rounds and stores it, so that the result may be an
; operand.

	.section .text
	.global	_bf_add
	.global	_bf_sub
	.global	_bf_mul

; ---------------------------------------------------------------- product
; result = a * b: the product of the mantissas (mantissa_product) on the
; stack, its top four limbs normalised by at most one bit.

_bf_mul:
	mov.w	@r1,r3
	beq	mul_zero
	mov.w	@r2,r3
	beq	mul_zero
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	r6,@-r7
	mov.w	r0,r6
	mov.w	@(6,r1),r4
	mov.w	@(6,r2),r3
	add.w	r3,r4
	mov.b	@(8,r1),r5l
	mov.b	@(8,r2),r3l
	xor	r3l,r5l
	mov.w	#-12,r3
	add.w	r3,r7
	mov.w	r7,r0
	jsr	@_mantissa_product
	mov.w	@r7+,r0
	mov.w	@r7+,r1
	mov.w	@r7+,r2
	mov.w	@r7+,r3
	adds	#2,r7
	adds	#2,r7
	mov.w	r0,r0
	bmi	round_and_store
	shll	r3l
	rotxl	r3h
	rotxl	r2l
	rotxl	r2h
	rotxl	r1l
	rotxl	r1h
	rotxl	r0l
	rotxl	r0h
	subs	#1,r4
	bra	round_and_store
mul_zero:
	sub.w	r3,r3
	mov.w	r3,@r0
	mov.w	r3,@(2,r0)
	mov.w	r3,@(4,r0)
	mov.w	r3,@(6,r0)
	mov.b	r3l,@(8,r0)
	rts

; ------------------------------------------------------------------- tail
; Mantissa in r0:r1:r2 with the guard limb in r3, normalised; rounded half
; up on the guard limb, the exponent kept within +-16000 (below, zero),
; stored. Entered with r4 to r6 on the stack.
round_and_store:
	mov.w	r3,r3
	bpl	store_clamped
	add.b	#1,r2l
	addx	#0,r2h
	addx	#0,r1l
	addx	#0,r1h
	addx	#0,r0l
	addx	#0,r0h
	bcc	store_clamped
	mov.w	#0x8000,r0
	adds	#1,r4
store_clamped:
	mov.w	#-16000,r3
	cmp.w	r3,r4
	blt	store_zero
	mov.w	#16000,r3
	cmp.w	r3,r4
	ble	store
	mov.w	r3,r4
	bra	store
store_zero:
	sub.w	r0,r0
	mov.w	r0,r1
	mov.w	r0,r2
	mov.w	r0,r4
	mov.b	r0l,r5l
store:
	mov.w	r0,@r6
	mov.w	r1,@(2,r6)
	mov.w	r2,@(4,r6)
	mov.w	r4,@(6,r6)
	mov.b	r5l,@(8,r6)
	mov.w	@r7+,r6
	mov.w	@r7+,r5
	mov.w	@r7+,r4
	rts

; a, b or L as the result (near the tail, for the short branches)
copy_a:
	mov.w	r1,r2
	mov.b	r5l,r5h
copy_b:
	mov.b	r5h,r5l
	mov.w	r2,r1
copy_larger:
	; L (r1) with the sign r5l, or zero
	mov.w	@(6,r1),r4
	mov.w	@r1,r0
	mov.w	@(4,r1),r2
	mov.w	@(2,r1),r1
	mov.w	r0,r0
	bne	store
	sub.b	r5l,r5l
	bra	store

; ------------------------------------------------------- sum, difference
; result = a + b, with b's sign taken as r3l (bf_sub flips it, unless b
; is zero). The larger magnitude L is kept, the smaller S aligned to it
; and added or subtracted, in the four-limb arrays big (0(r7)) and small
; (8(r7)); a sum that carries is shifted back a bit, a difference
; normalised.

_bf_sub:
	mov.b	@(8,r2),r3l
	xor	#1,r3l
	mov.b	@r2,r3h		; b's top byte: zero only for zero
	bne	add_signed
	sub.b	r3l,r3l
	bra	add_signed
_bf_add:
	mov.b	@(8,r2),r3l
add_signed:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	r6,@-r7
	mov.w	r0,r6
	mov.b	@(8,r1),r5l	; a's sign
	mov.b	r3l,r5h		; b's
	mov.w	@r2,r3
	beq	copy_a
	mov.w	@r1,r3
	beq	copy_b
	; which magnitude is larger: exponents, then limbs (a when equal)
	mov.w	@(6,r1),r3
	mov.w	@(6,r2),r4
	cmp.w	r4,r3
	bgt	ordered
	blt	swap
	mov.w	@r1,r3
	mov.w	@r2,r4
	cmp.w	r4,r3
	bhi	ordered
	bcs	swap
	mov.w	@(2,r1),r3
	mov.w	@(2,r2),r4
	cmp.w	r4,r3
	bhi	ordered
	bcs	swap
	mov.w	@(4,r1),r3
	mov.w	@(4,r2),r4
	cmp.w	r4,r3
	bcc	ordered
swap:
	mov.w	r1,r3
	mov.w	r2,r1
	mov.w	r3,r2
	mov.b	r5l,r3l
	mov.b	r5h,r5l
	mov.b	r3l,r5h
ordered:
	; r1 = L, r2 = S; r5l = L's sign (the result's), r5h = S's
	mov.w	@(6,r1),r4
	mov.w	r4,r0
	mov.w	@(6,r2),r3
	sub.w	r3,r0		; the exponents' difference
	mov.w	#64,r3
	cmp.w	r3,r0
	blt	aligned
	jmp	@copy_larger
aligned:
	mov.w	#-16,r3
	add.w	r3,r7
	mov.w	@r1,r3
	mov.w	r3,@r7
	mov.w	@(2,r1),r3
	mov.w	r3,@(2,r7)
	mov.w	@(4,r1),r3
	mov.w	r3,@(4,r7)
	mov.w	@r2,r3
	mov.w	r3,@(8,r7)
	mov.w	@(2,r2),r3
	mov.w	r3,@(10,r7)
	mov.w	@(4,r2),r3
	mov.w	r3,@(12,r7)
	sub.w	r3,r3
	mov.w	r3,@(6,r7)
	mov.w	r3,@(14,r7)
	mov.b	r0l,r1l
	mov.w	r7,r0
	add.b	#8,r0l
	addx	#0,r0h
	jsr	@_mantissa_shift_right
	mov.w	r7,r0
	mov.w	r7,r1
	add.b	#8,r1l
	addx	#0,r1h
	cmp.b	r5h,r5l
	bne	difference
	jsr	@_mantissa_add
	mov.b	r0l,r0l
	beq	normalised
	mov.w	r7,r0
	mov.b	#1,r1l
	jsr	@_mantissa_shift_right
	mov.b	@r7,r3l
	or	#0x80,r3l
	mov.b	r3l,@r7
	adds	#1,r4
	bra	normalised
difference:
	jsr	@_mantissa_subtract
	mov.w	@r7,r0
	bmi	normalised
	bne	normalise
	mov.w	@(2,r7),r0
	bne	normalise
	mov.w	@(4,r7),r0
	bne	normalise
	mov.w	@(6,r7),r0
	bne	normalise
	mov.w	#16,r3		; all cancelled: zero
	add.w	r3,r7
	jmp	@store_zero
normalise:
	mov.w	r7,r0
	jsr	@_mantissa_normalize
	sub.w	r0,r4
normalised:
	mov.w	@r7+,r0
	mov.w	@r7+,r1
	mov.w	@r7+,r2
	mov.w	@r7+,r3
	adds	#2,r7		; small's limbs
	adds	#2,r7
	adds	#2,r7
	adds	#2,r7
	jmp	@round_and_store

