/* The exponential and the logarithm of bfloats, each within a few units in
   the 48th bit: the rate solver works in u = ln(1 + rate), where every
   power of 1 + rate is an exponential, and so do the closed forms of the
   time value of money. */
#ifndef CALCULATOR_BFLOAT_FUNCTIONS_H
#define CALCULATOR_BFLOAT_FUNCTIONS_H

#include "bfloat.h"

#ifdef __cplusplus
extern "C" {
#endif

/* e^x into *power and e^x - 1 into *minus_one, each to its own precision
   (e^x - 1 keeps its bits where x is small, e^x where it is far below
   zero). Below -2^13 e^x is 0; above 2^13 both are those of 2^13. */
void bf_exp_parts(bfloat *power, bfloat *minus_one, const bfloat *x);

/* ln x for x > 0 (anything else gives 0). */
void bf_ln(bfloat *result, const bfloat *x);
/* ln(1 + x) for x > -1, keeping its bits where x is small. */
void bf_ln1p(bfloat *result, const bfloat *x);

#ifdef __cplusplus
}
#endif

#endif
