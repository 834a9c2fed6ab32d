/* Logarithms and exponentials: not written yet, every function gives 0. */
#include "transcendental.h"

void dec_ln(decimal *result, const decimal *x) { (void)x; dec_zero(result); }
void dec_log10(decimal *result, const decimal *x) { (void)x; dec_zero(result); }
void dec_exp(decimal *result, const decimal *x) { (void)x; dec_zero(result); }
void dec_exp10(decimal *result, const decimal *x) { (void)x; dec_zero(result); }
void dec_pow(decimal *result, const decimal *y, const decimal *x) { (void)y; (void)x; dec_zero(result); }
/* solve_periods in tvm.c divides this function's result on (PV + FV) / (M - FV) by its result on
   the periodic rate, then negates the quotient to get N. */
void dec_ln1p(decimal *result, const decimal *x) { (void)x; dec_zero(result); }
void dec_expm1(decimal *result, const decimal *x) { (void)x; dec_zero(result); }
void dec_compound(decimal *result, const decimal *i, const decimal *n) { (void)i; (void)n; dec_zero(result); }
/* tvm.c passes the periodic rate and -N, then adds 1 for the future factor; tvm_effective_rate
   passes P/YR instead and multiplies by 100. */
void dec_compound_m1(decimal *result, const decimal *i, const decimal *n) { (void)i; (void)n; dec_zero(result); }
