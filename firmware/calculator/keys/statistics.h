/* Statistics on one variable: the sums that Σ+ and Σ− keep, and the mean
   and sample standard deviation drawn from them.

   The sums are of each value's deviation from a reference, the first value
   entered, rather than of the values themselves: the values of everyday
   data agree in their leading digits (12,345.67, 12,345.68, ...), and the
   sum of their squares would keep only those, losing the spread. The
   deviations keep every digit of it: while the reference is among the
   data, the subtraction that gives Sx cancels at most log10 n digits. */
#ifndef CALCULATOR_STATISTICS_H
#define CALCULATOR_STATISTICS_H

#include <stdint.h>

#include "arithmetic/decimal.h"

typedef struct {
    decimal count;
    decimal reference;             /* the first value entered since the data was empty */
    decimal sum_deviations;        /* Σ(x - reference) */
    decimal sum_squared_deviations; /* Σ(x - reference)² */
} Statistics;

void statistics_clear(Statistics *data);
uint8_t statistics_held(const Statistics *data);
/* Adds x (remove 0) or takes it out (remove 1); the result is the new count,
   or an error (DEC_TOO_FEW_VALUES to take out of no data), and then the
   data is as it was. */
void statistics_add(Statistics *data, const decimal *x, uint8_t remove, decimal *count);
/* The mean: DEC_TOO_FEW_VALUES without data. */
void statistics_mean(const Statistics *data, decimal *mean);
/* The sample standard deviation: DEC_TOO_FEW_VALUES with fewer than two values. */
void statistics_deviation(const Statistics *data, decimal *deviation);

#endif
