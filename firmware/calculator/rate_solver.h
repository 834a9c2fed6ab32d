/* Finding the periodic interest rate at which a series of amounts balances:
   the rate I/YR of the time value of money and the IRR of cash flows.

   A rate is a fraction per period (0.01 for 1 %), always above -1. The
   solver starts from an estimate made from the amounts themselves, then
   takes secant steps, falling back on bisection once the root is bracketed.
   It stops after a bounded number of steps: a rate is either found to about
   11 significant digits (or as well as the 12-digit evaluation of the
   function allows) or reported missing. */
#ifndef CALCULATOR_RATE_SOLVER_H
#define CALCULATOR_RATE_SOLVER_H

#include <stdint.h>

#include "decimal.h"

/* Called with 1 when an iterative solution starts and with 0 when it ends,
   so that the board support can light BUSY while the keyboard waits. */
typedef void (*BusyIndicator)(uint8_t busy);
void rate_solver_set_busy_indicator(BusyIndicator indicator);

/* The value of the amounts at `rate`, zero where they balance; an error
   result where the function is not defined there (an overflow, say). */
typedef void (*RateFunction)(decimal *value, const decimal *rate, const void *context);

/* The start value. Amounts are added in groups: `amount` repeated `count`
   times, the first at period `first`. Each side, received (positive) and
   paid (negative), is summed with its mean time; the rate that discounts
   both sides, each as one sum at its mean time, to the same value is the
   estimate (it is exact for two amounts). */
typedef struct {
    decimal received, received_moment; /* sum of amounts, and of amount times period */
    decimal paid, paid_moment;         /* the same for the amounts paid, as positive values */
} RateEstimate;

void rate_estimate_start(RateEstimate *e);
void rate_estimate_add(RateEstimate *e, const decimal *amount, const decimal *count,
                       const decimal *first);
/* DEC_OK and the estimate, or DEC_INVALID when nothing is received or
   nothing is paid: then no rate balances the amounts. */
uint8_t rate_estimate_result(const RateEstimate *e, decimal *rate);

/* Solves f(rate) = 0 from the start value in *rate. DEC_OK and the rate in
   *rate, or DEC_INVALID (and *rate unchanged) when no root was found. */
uint8_t rate_solve(decimal *rate, RateFunction f, const void *context);

#endif
