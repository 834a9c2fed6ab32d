; 32-bit comparison helpers, which GCC calls for switches on long values:
; r0:r1 against r2:r3 (high word first), result in r0: 0 if less, 1 if
; equal, 2 if greater. They clobber only r0.

	.section .text
	.global	___cmpsi2
	.global	___ucmpsi2

___cmpsi2:
	cmp.w	r2,r0
	blt	compare_less
	bgt	compare_greater
	bra	compare_low_words

___ucmpsi2:
	cmp.w	r2,r0
	bcs	compare_less
	bhi	compare_greater
compare_low_words:
	cmp.w	r3,r1
	bcs	compare_less
	bhi	compare_greater
	mov.w	#1,r0
	rts
compare_less:
	sub.w	r0,r0
	rts
compare_greater:
	mov.w	#2,r0
	rts
