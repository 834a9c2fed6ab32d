; The mantissa arithmetic of mantissa.h for the H8/300. A limb array lies
; most significant limb first, which on this big-endian chip makes it one
; big-endian number in memory. Arguments come in r0, r1, r2; r4 to r6 are
; saved where they are used; a uint8_t result is returned in r0.

	.section .text
	.global	_mantissa_product
	.global	_mantissa_quotient
	.global	_mantissa_add
	.global	_mantissa_subtract
	.global	_mantissa_shift_right
	.global	_mantissa_normalize

; ---------------------------------------------------------------- product
; p = a * b, column by column from the least significant: the columns are
; summed in r4l:r5:r6 (40 bits, room for three 32-bit products and the
; carry; r4h stays 0), r6 is stored, and the sum moves down a limb. a is read through
; r1, b from a copy on the stack, p's address is on the stack. The
; product of the lowest limbs is left out (mantissa.h).

; accumulate a[i] * b[j] (byte offsets of the limbs) into r4l:r5:r6
	.macro	multiply_add ai, bj
	mov.w	@(\ai,r1),r2
	mov.w	@(\bj,r7),r3
	mov.b	r2h,r0l
	mulxu	r3h,r0		; high * high, at bit 16
	add.w	r0,r5
	addx	#0,r4l
	mov.b	r2h,r0l
	mulxu	r3l,r0		; high * low, at bit 8
	add.b	r0l,r6h
	addx	r0h,r5l
	addx	#0,r5h
	addx	#0,r4l
	mov.b	r2l,r0l
	mulxu	r3h,r0		; low * high, at bit 8
	add.b	r0l,r6h
	addx	r0h,r5l
	addx	#0,r5h
	addx	#0,r4l
	mulxu	r3l,r2		; low * low
	add.w	r2,r6
	addx	#0,r5l
	addx	#0,r5h
	addx	#0,r4l
	.endm

; the column's limb into p (byte offset), and the sum down a limb
	.macro	store_column offset
	mov.w	@(6,r7),r0
	mov.w	r6,@(\offset,r0)
	mov.w	r5,r6
	mov.w	r4,r5
	sub.w	r4,r4
	.endm

_mantissa_product:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	r6,@-r7
	mov.w	r0,@-r7		; p at 6(r7)
	mov.w	@(4,r2),r3
	mov.w	r3,@-r7
	mov.w	@(2,r2),r3
	mov.w	r3,@-r7
	mov.w	@r2,r3
	mov.w	r3,@-r7		; b[j] at 2j(r7)
	sub.w	r4,r4
	sub.w	r5,r5
	sub.w	r6,r6
	store_column 10		; the lowest limbs' product left out
	multiply_add 2,4
	multiply_add 4,2
	store_column 8
	multiply_add 0,4
	multiply_add 2,2
	multiply_add 4,0
	store_column 6
	multiply_add 0,2
	multiply_add 2,0
	store_column 4
	multiply_add 0,0
	store_column 2
	mov.w	r6,@r0
	adds	#2,r7
	adds	#2,r7
	adds	#2,r7
	adds	#2,r7
	mov.w	@r7+,r6
	mov.w	@r7+,r5
	mov.w	@r7+,r4
	rts

; --------------------------------------------------------------- quotient
; Restoring division, one quotient bit a round: the remainder R in
; r0:r1:r2 (48 bits; the bit shifted out of its top is the carry), the
; divisor D in r4:r5:r6. The quotient bits go into r3 inverted (a
; subtraction that fits leaves the carry clear) behind a marker bit, which
; leaves r3 after 16 rounds: the limb is then stored. The limbs still to do
; are counted at 0(r7), the next limb's address is at 2(r7).

_mantissa_quotient:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	r6,@-r7
	mov.w	r0,@-r7
	mov.w	#4,r3
	mov.w	r3,@-r7
	mov.w	@r2,r4
	mov.w	@(2,r2),r5
	mov.w	@(4,r2),r6
	mov.w	@(4,r1),r2
	mov.w	@r1,r0
	mov.w	@(2,r1),r1
	mov.w	#1,r3
	andc	#0xfe,ccr	; nothing above R yet
quotient_bit:
	bcs	quotient_above
	sub.b	r6l,r2l
	subx	r6h,r2h
	subx	r5l,r1l
	subx	r5h,r1h
	subx	r4l,r0l
	subx	r4h,r0h
	bcc	quotient_shift	; R >= D: bit 1, carry clear
	add.b	r6l,r2l		; R < D: restored, and the carry out of the
	addx	r6h,r2h		; top sets the carry: bit 0
	addx	r5l,r1l
	addx	r5h,r1h
	addx	r4l,r0l
	addx	r4h,r0h
	bra	quotient_shift
quotient_above:
	sub.b	r6l,r2l		; R had a 49th bit: R >= D, and the 48-bit
	subx	r6h,r2h		; difference borrows from it
	subx	r5l,r1l
	subx	r5h,r1h
	subx	r4l,r0l
	subx	r4h,r0h
	andc	#0xfe,ccr	; bit 1
quotient_shift:
	rotxl	r3l
	rotxl	r3h
	bcc	quotient_next
	not	r3l		; a limb done
	not	r3h
	mov.w	r4,@-r7		; r4 lends itself to the address
	mov.w	@(4,r7),r4
	mov.w	r3,@r4
	adds	#2,r4
	mov.w	r4,@(4,r7)
	mov.w	@r7+,r4
	mov.w	@r7,r3
	dec	r3l
	mov.w	r3,@r7
	beq	quotient_done
	mov.w	#1,r3
quotient_next:
	shll	r2l
	rotxl	r2h
	rotxl	r1l
	rotxl	r1h
	rotxl	r0l
	rotxl	r0h
	bra	quotient_bit
quotient_done:
	adds	#2,r7
	adds	#2,r7
	mov.w	@r7+,r6
	mov.w	@r7+,r5
	mov.w	@r7+,r4
	rts

; ------------------------------------------------------ sum and difference
; Limb by limb from the least significant, the carry running through ADDX
; and SUBX (MOV leaves it alone).

_mantissa_add:
	mov.w	@(6,r0),r2
	mov.w	@(6,r1),r3
	add.w	r3,r2
	mov.w	r2,@(6,r0)
	mov.w	@(4,r0),r2
	mov.w	@(4,r1),r3
	addx	r3l,r2l
	addx	r3h,r2h
	mov.w	r2,@(4,r0)
	mov.w	@(2,r0),r2
	mov.w	@(2,r1),r3
	addx	r3l,r2l
	addx	r3h,r2h
	mov.w	r2,@(2,r0)
	mov.w	@r0,r2
	mov.w	@r1,r3
	addx	r3l,r2l
	addx	r3h,r2h
	mov.w	r2,@r0
	mov.w	#0,r0
	addx	#0,r0l
	rts

_mantissa_subtract:
	mov.w	@(6,r0),r2
	mov.w	@(6,r1),r3
	sub.w	r3,r2
	mov.w	r2,@(6,r0)
	mov.w	@(4,r0),r2
	mov.w	@(4,r1),r3
	subx	r3l,r2l
	subx	r3h,r2h
	mov.w	r2,@(4,r0)
	mov.w	@(2,r0),r2
	mov.w	@(2,r1),r3
	subx	r3l,r2l
	subx	r3h,r2h
	mov.w	r2,@(2,r0)
	mov.w	@r0,r2
	mov.w	@r1,r3
	subx	r3l,r2l
	subx	r3h,r2h
	mov.w	r2,@r0
	rts

; ----------------------------------------------------------------- shifts
; The number in r2:r3:r4:r5 (r2 the most significant), moved a limb, then
; a byte, at a time while it can, then a bit at a time.

_mantissa_shift_right:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	@r0,r2
	mov.w	@(2,r0),r3
	mov.w	@(4,r0),r4
	mov.w	@(6,r0),r5
shift_right_limb:
	cmp.b	#16,r1l
	bcs	shift_right_byte
	mov.w	r4,r5
	mov.w	r3,r4
	mov.w	r2,r3
	sub.w	r2,r2
	add.b	#-16,r1l
	bra	shift_right_limb
shift_right_byte:
	cmp.b	#8,r1l
	bcs	shift_right_bits
	mov.b	r5h,r5l
	mov.b	r4l,r5h
	mov.b	r4h,r4l
	mov.b	r3l,r4h
	mov.b	r3h,r3l
	mov.b	r2l,r3h
	mov.b	r2h,r2l
	sub.b	r2h,r2h
	add.b	#-8,r1l
shift_right_bits:
	mov.b	r1l,r1l
	beq	shift_right_done
shift_right_bit:
	shlr	r2h
	rotxr	r2l
	rotxr	r3h
	rotxr	r3l
	rotxr	r4h
	rotxr	r4l
	rotxr	r5h
	rotxr	r5l
	dec	r1l
	bne	shift_right_bit
shift_right_done:
	mov.w	r2,@r0
	mov.w	r3,@(2,r0)
	mov.w	r4,@(4,r0)
	mov.w	r5,@(6,r0)
	mov.w	@r7+,r5
	mov.w	@r7+,r4
	rts

_mantissa_normalize:
	mov.w	r4,@-r7
	mov.w	r5,@-r7
	mov.w	@r0,r2
	mov.w	@(2,r0),r3
	mov.w	@(4,r0),r4
	mov.w	@(6,r0),r5
	sub.w	r1,r1		; the count
normalize_limb:
	mov.w	r2,r2
	bne	normalize_byte
	mov.w	r3,r2
	mov.w	r4,r3
	mov.w	r5,r4
	sub.w	r5,r5
	add.b	#16,r1l
	bra	normalize_limb
normalize_byte:
	mov.b	r2h,r2h
	bne	normalize_bits
	mov.b	r2l,r2h
	mov.b	r3h,r2l
	mov.b	r3l,r3h
	mov.b	r4h,r3l
	mov.b	r4l,r4h
	mov.b	r5h,r4l
	mov.b	r5l,r5h
	sub.b	r5l,r5l
	add.b	#8,r1l
normalize_bits:
	mov.b	r2h,r2h
	bmi	normalize_done
normalize_bit:
	inc	r1l
	shll	r5l
	rotxl	r5h
	rotxl	r4l
	rotxl	r4h
	rotxl	r3l
	rotxl	r3h
	rotxl	r2l
	rotxl	r2h
	bpl	normalize_bit
normalize_done:
	mov.w	r2,@r0
	mov.w	r3,@(2,r0)
	mov.w	r4,@(4,r0)
	mov.w	r5,@(6,r0)
	mov.w	r1,r0
	mov.w	@r7+,r5
	mov.w	@r7+,r4
	rts
