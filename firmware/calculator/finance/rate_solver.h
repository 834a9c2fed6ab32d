/* Finding the periodic interest rate at which a series of amounts balances:
   the rate I/YR of the time value of money and the IRR of cash flows.

   The amounts come in groups: a group is one amount that comes in each of
   a number of periods in a row, the first group from period 0. A rate is a
   fraction per period (0.01 for 1 %), always above -1, and the whole range
   above -1 is searched. How many rates balance the amounts is settled
   before one is looked for: the signs of the amounts' running sums bound
   the number of rates on either side of zero (Descartes' rule of signs),
   and the sign of the balance at both ends of a side tells whether that
   number is odd; where the bounds leave it open, the side is scanned until
   they do. The one rate is then bracketed and refined by Brent's method
   (interpolation, with bisection as the safeguard), and shown only when
   the amounts balance there to the precision of the arithmetic.

   The search runs in u = ln(1 + rate), on ln(received / paid), the
   logarithm of the ratio of what the amounts received and the amounts
   paid are worth at u: one smooth function on both sides of zero, and
   nearly a straight line where the balance itself bends hardest. The sums
   are in binary floating point (bfloat.h), the amounts converted once. */
#ifndef CALCULATOR_RATE_SOLVER_H
#define CALCULATOR_RATE_SOLVER_H

#include <stdint.h>

#include "arithmetic/bfloat.h"
#include "arithmetic/decimal.h"

/* Group i is amount[i] in each of periods[i] periods (0 to 127), except
   the group long_group, which lasts long_periods periods: any number
   above -1, whole or not (count for none). */
typedef struct {
    const bfloat *amount;
    const uint8_t *periods;
    uint8_t count;
    uint8_t long_group;
    bfloat long_periods;
} RateProblem;

/* Asked before every group of every sum: nonzero stops the search, which
   then returns DEC_STOPPED. The board support sets it (ON/C waiting in the
   keyboard's queue); without one, searches are never stopped. */
typedef uint8_t (*StopRequest)(void);
void rate_solver_set_stop_request(StopRequest request);
/* Asks it: also for the other long computation, the amortization. */
uint8_t rate_solver_asked_to_stop(void);

/* The one rate above -1 at which the amounts balance. DEC_OK and *rate;
   DEC_NO_SOLUTION when no rate balances them (the amounts all of one sign,
   say), DEC_SEVERAL_RATES when more than one does, DEC_STOPPED, or
   DEC_OVERFLOW for a rate beyond the decimal range. *rate is left alone
   unless DEC_OK. */
uint8_t rate_solve(decimal *rate, const RateProblem *problem);

#endif
