/* Finding the periodic interest rate at which a series of amounts balances:
   the rate I/YR of the time value of money and the IRR of cash flows.

   A rate is a fraction per period (0.01 for 1 %), always above -1. The
   solver starts from an estimate made from the amounts themselves, takes a
   first step with the slope the estimate predicts, then secant steps
   corrected for curvature, kept inside the bracket once the function has
   changed sign. It stops after a
   bounded number of evaluations: a rate is either found to about 12
   significant digits (or as well as the 12-digit evaluation of the
   function allows) or reported missing. */
#ifndef CALCULATOR_RATE_SOLVER_H
#define CALCULATOR_RATE_SOLVER_H

#include <stdint.h>

#include "decimal.h"

/* The value of the amounts at `rate`, zero where they balance: the sum of
   every amount discounted to period 0 (an error result where it is not
   defined, an overflow say). */
typedef void (*RateFunction)(decimal *value, const decimal *rate, const void *context);

/* The estimate. Each side, received (positive) and paid (negative), is
   summed with the mean period of its amounts; with 1 + rate = e^r, the
   estimate is the rate at which both sides, each as one sum at its mean
   period, have the same present value. It is exact for two amounts. */
typedef struct {
    decimal received, received_moment; /* sum, and sum of amount times twice its period */
    decimal paid, paid_moment;         /* the same for the amounts paid, as positive values */
} RateEstimate;

void rate_estimate_start(RateEstimate *e);
/* A group of amounts of one sign: their sum, and twice their mean period
   (twice, so that it is a whole number for whole periods). */
void rate_estimate_add(RateEstimate *e, const decimal *total, const decimal *doubled_mean);

/* Where the search starts: the estimate, and the slope of the function
   there as the estimate's model has it (zero when it has none). */
typedef struct {
    decimal rate, slope;
} RateStart;

/* DEC_OK and the start, or DEC_NO_SOLUTION when nothing is received or nothing
   is paid: then no rate balances the amounts. */
uint8_t rate_estimate_result(const RateEstimate *e, RateStart *start);

/* Asked before every evaluation of the function: nonzero stops the search,
   which then returns DEC_STOPPED. The board support sets it (ON/C waiting
   in the keyboard's queue); without one, searches are never stopped. */
typedef uint8_t (*StopRequest)(void);
void rate_solver_set_stop_request(StopRequest request);

/* Solves f(rate) = 0 from the start. DEC_OK and the rate, DEC_NO_SOLUTION
   (and *rate untouched) when no root was found, or DEC_STOPPED. `rate` may be the start's
   own rate. */
uint8_t rate_solve(decimal *rate, const RateStart *start, RateFunction f, const void *context);

#endif
