/* The mantissa arithmetic under bfloat.h: unsigned integers of 16-bit
   limbs, the most significant first. On the H8/300 these are in assembly
   (mantissa.s), where a 16 x 16-bit product is four MULXU and a carry
   runs through ADDX; mantissa.c is the same arithmetic in C for the host.
   Both give the same bits. */
#ifndef CALCULATOR_MANTISSA_H
#define CALCULATOR_MANTISSA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The 96-bit product of two 48-bit numbers, less the product of their
   lowest limbs (below 2^32): within 2^-62 of the whole, and a ninth of
   the work saved. */
void mantissa_product(uint16_t product[6], const uint16_t a[3], const uint16_t b[3]);

/* floor(a 2^63 / b), 64 bits, for a and b with their top bits set (so that
   the quotient lies between 2^62 and 2^64). */
void mantissa_quotient(uint16_t quotient[4], const uint16_t a[3], const uint16_t b[3]);

/* w += v; returns the carry out of the top limb. */
uint8_t mantissa_add(uint16_t w[4], const uint16_t v[4]);
/* w -= v, for w >= v. */
void mantissa_subtract(uint16_t w[4], const uint16_t v[4]);

/* w >>= bits; bits past the bottom are dropped (all of them from 64 on). */
void mantissa_shift_right(uint16_t w[4], uint8_t bits);
/* Shifts a nonzero w left until its top bit is set; returns by how many
   bits. */
uint8_t mantissa_normalize(uint16_t w[4]);

#ifdef __cplusplus
}
#endif

#endif
