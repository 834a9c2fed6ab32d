/* Logarithms, exponentials and powers of decimals (see decimal.h for the
   number format). Each result is within one unit in the 12th significant
   digit of the exact value: the work is done with guard digits and rounded
   once, half away from zero. Overflow, underflow to 0 and error operands
   behave as in decimal.h.

   The compound-interest helpers keep their accuracy where the plain
   formulas cancel: (1+i)^n - 1 for a small rate i, ln(1+x) for a small x. */
#ifndef CALCULATOR_TRANSCENDENTAL_H
#define CALCULATOR_TRANSCENDENTAL_H

#include "decimal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Natural and common logarithms; DEC_INVALID for x <= 0. */
void dec_ln(decimal *result, const decimal *x);
void dec_log10(decimal *result, const decimal *x);
/* e^x and 10^x. */
void dec_exp(decimal *result, const decimal *x);
void dec_exp10(decimal *result, const decimal *x);
/* y^x. A negative y needs an integer x (the result then has the sign of
   (-1)^x), otherwise DEC_INVALID; 0^x is 0 for x > 0, 1 for x = 0 and
   DEC_DIVIDE_BY_ZERO for x < 0. */
void dec_pow(decimal *result, const decimal *y, const decimal *x);

/* ln(1 + x), accurate for small x; DEC_INVALID for x <= -1. */
void dec_ln1p(decimal *result, const decimal *x);
/* e^x - 1, accurate for small x. */
void dec_expm1(decimal *result, const decimal *x);
/* (1 + i)^n for any real n, with the domain of dec_pow(1 + i, n). */
void dec_compound(decimal *result, const decimal *i, const decimal *n);
/* (1 + i)^n - 1, accurate for small i; domain as dec_compound. */
void dec_compound_m1(decimal *result, const decimal *i, const decimal *n);
/* A rate compounded n times over a span (the nominal rate, n times the rate
   of each part) and the rate it comes to over the whole span (the effective
   rate), as fractions (0.05 for 5 %), each from the other:

       effective = (1 + nominal/n)^n - 1,  nominal = n ((1 + effective)^(1/n) - 1)

   rounded once. DEC_INVALID for n <= 0, and for a loss of more than
   everything: nominal/n or effective below -1. */
void dec_effective_rate(decimal *result, const decimal *nominal, const decimal *n);
void dec_nominal_rate(decimal *result, const decimal *effective, const decimal *n);

#ifdef __cplusplus
}
#endif

#endif
