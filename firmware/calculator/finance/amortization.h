/* Amortization: for the loan in the time-value-of-money registers, the
   interest paid, the principal repaid and the balance left over a range
   of payments, worked out payment by payment as a lender's schedule is.

   The balance starts at PV. Each payment k first adds the interest of the
   period before it, balance * I/YR / (100 P/YR) (none before the first
   payment in BEGIN mode, which comes at once), then the payment PMT. With
   rounding to n places, PV, PMT and each period's interest are rounded to
   n places, half away from zero, as a lender charges whole cents: the
   figures of consecutive ranges then add up to the schedule's totals
   exactly, and interest plus principal is the payments made. Money
   received is positive, money paid negative: for a loan (PV received,
   PMT paid) interest and principal have the sign of PMT, the balance that
   of PV. */
#ifndef CALCULATOR_AMORTIZATION_H
#define CALCULATOR_AMORTIZATION_H

#include <stdint.h>

#include "arithmetic/decimal.h"
#include "tvm.h"

/* No rounding beyond the arithmetic's 12 digits. */
#define AMORTIZATION_UNROUNDED (-1)

typedef struct {
    decimal interest;   /* paid over the range */
    decimal principal;  /* repaid over the range */
    decimal balance;    /* left after the range's last payment */
} Amortization;

/* Payments `first` to `last` (1 <= first <= last <= N), amounts rounded to
   `places` decimals (0 to 9, or AMORTIZATION_UNROUNDED). DEC_OK and the
   figures, or DEC_INVALID for another range, a PMT of 0 or a rate of
   -100 % a period or less, DEC_STOPPED when the rate solver's stop
   request, asked before every payment, stopped it, or the arithmetic's
   overflow; *result is left alone then. */
uint8_t amortize(Amortization *result, const TvmRegisters *t, int16_t first, int16_t last, int8_t places);

#endif
