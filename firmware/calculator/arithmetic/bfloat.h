/* Binary floating point for the rate solver: a sign, a 48-bit mantissa and
   a 16-bit binary exponent,

       value = (-1)^negative * 0.m * 2^exponent,  1/2 <= 0.m < 1,

   or zero (mantissa all zeros). The solvers sum hundreds of terms for every
   rate they try, and a decimal (decimal.h) operation costs ten to fifty
   times what one of these does on the H8/300. 48 bits are 14 decimal
   digits, two more than a decimal keeps; every result is rounded to
   nearest. Results below 2^-16000 are zero, and none goes
   above 2^16000: far beyond any amount, and beyond any power of a rate
   that matters next to the amounts. Results may be the same object as an
   operand. */
#ifndef CALCULATOR_BFLOAT_H
#define CALCULATOR_BFLOAT_H

#include <stdint.h>

#include "decimal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BFLOAT_LIMBS 3

typedef struct {
    uint16_t m[BFLOAT_LIMBS]; /* m[0] the most significant */
    int16_t exponent;
    uint8_t negative;
} bfloat;

extern const bfloat bf_one;

void bf_zero(bfloat *result);
void bf_from_int(bfloat *result, int16_t value);
/* The nearest bfloat of a decimal (an error decimal gives zero). */
void bf_from_decimal(bfloat *result, const decimal *a);
/* Rounded to 12 digits (decimal.h); overflow and underflow as there. */
void bf_to_decimal(decimal *result, const bfloat *a);

void bf_add(bfloat *result, const bfloat *a, const bfloat *b);
void bf_sub(bfloat *result, const bfloat *a, const bfloat *b);
void bf_mul(bfloat *result, const bfloat *a, const bfloat *b);
/* b nonzero. */
void bf_div(bfloat *result, const bfloat *a, const bfloat *b);
/* a * 2^n */
void bf_scale(bfloat *result, const bfloat *a, int16_t n);

void bf_neg(bfloat *result, const bfloat *a);
void bf_abs(bfloat *result, const bfloat *a);
static inline uint8_t bf_is_zero(const bfloat *a)
{
    return a->m[0] == 0;
}
static inline uint8_t bf_is_negative(const bfloat *a)
{
    return a->negative;
}
/* -1, 0 or 1 as a < b, a = b or a > b. */
int8_t bf_compare(const bfloat *a, const bfloat *b);
/* -1, 0 or 1 as |a| < |b|, |a| = |b| or |a| > |b|. */
int8_t bf_compare_magnitude(const bfloat *a, const bfloat *b);
/* The binary exponent: 2^(exponent - 1) <= |a| < 2^exponent (a nonzero). */
static inline int16_t bf_exponent(const bfloat *a)
{
    return a->exponent;
}

#ifdef __cplusplus
}
#endif

#endif
