/* Statistics on one variable: the sums that Σ+ and Σ− keep, and the mean
   and sample standard deviation drawn from them. */
#ifndef CALCULATOR_STATISTICS_H
#define CALCULATOR_STATISTICS_H

#include <stdint.h>

#include "decimal.h"

typedef struct {
    decimal count;
    decimal sum;
    decimal sum_squares;
} Statistics;

void statistics_clear(Statistics *data);
uint8_t statistics_held(const Statistics *data);
/* Adds x (remove 0) or takes it out (remove 1); the result is the new count,
   or an error, and then the data is as it was. */
void statistics_add(Statistics *data, const decimal *x, uint8_t remove, decimal *count);
void statistics_mean(const Statistics *data, decimal *mean);
/* The sample standard deviation: an error with fewer than two values. */
void statistics_deviation(const Statistics *data, decimal *deviation);

#endif
