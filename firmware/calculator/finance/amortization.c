/* Amortization, one payment at a time, each period's interest rounded
   once from its exact value, as the lender's.

   Rounded to n places, every amount is a whole number of units of 10^-n:
   the schedule then runs in binary floating point (bfloat.h), where such
   numbers add exactly, and a decimal operation would cost ten to fifty
   times as much. Only the interest, balance * rate, is inexact there: it
   is rounded to whole units in binary when its fraction lies clearly off
   one half, and otherwise (and when it is very large) worked out in
   decimal. A schedule whose amounts reach 2^39 units, and an unrounded
   one, run in decimal throughout. */
#include "amortization.h"

#include "arithmetic/bfloat.h"
#include "rate_solver.h"

/* Whole units below 2^39 (under 10^12) go into a decimal and back exactly. */
#define LARGEST_UNITS_EXPONENT 39
/* Interest below 2^36 units is off by less than 2^-10 units in binary. */
#define LARGEST_INTEREST_EXPONENT 36
/* 1.5 * 2^47: added to a number below 2^46, it leaves whole units only. */
static const bfloat rounding_constant = {{0xC000, 0x0000, 0x0000}, 48, 0};
/* 0.5 - 2^-8: fractions nearer one half than this are decided in decimal. */
static const bfloat near_half = {{0xFE00, 0x0000, 0x0000}, -1, 0};

/* The range and the loan, as amortize takes them. */
typedef struct {
    int16_t first, last;
    uint8_t begin;
    int8_t places;
    decimal rate;      /* a period's */
    decimal payment;   /* rounded */
} Loan;

/* What both ways of working out the schedule give. */
typedef struct {
    decimal balance;   /* PV rounded before, the balance after the range */
    decimal interest;  /* accrued over the range */
} Schedule;

#define SCHEDULE_TOO_LARGE 0xFF

static uint8_t accrues(const Loan *loan, int16_t k)
{
    return k > 1 || !loan->begin;
}

static void rounded(decimal *result, const decimal *value, int8_t places)
{
    if (places == AMORTIZATION_UNROUNDED)
        *result = *value;
    else
        dec_round(result, value, places);
}

/* The nearest whole number, of x below 2^46. */
static void whole(bfloat *result, const bfloat *x)
{
    bf_add(result, x, &rounding_constant);
    bf_sub(result, result, &rounding_constant);
}

static uint8_t too_large(const bfloat *units)
{
    return !bf_is_zero(units) && bf_exponent(units) > LARGEST_UNITS_EXPONENT;
}

/* A period's interest in whole units, the balance's `units` times the rate. */
static void interest_units(bfloat *result, const bfloat *units, const bfloat *rate, const decimal *exact_rate)
{
    bfloat fraction;
    decimal interest;
    bf_mul(result, units, rate);
    if (bf_is_zero(result) || bf_exponent(result) <= LARGEST_INTEREST_EXPONENT) {
        whole(&fraction, result);
        bf_sub(result, result, &fraction);
        bf_abs(result, result);
        if (bf_compare(result, &near_half) < 0) {
            *result = fraction;
            return;
        }
    }
    bf_to_decimal(&interest, units);
    dec_mul_round(&interest, &interest, exact_rate, 0);
    bf_from_decimal(result, &interest);
    whole(result, result);
}

static void to_units(bfloat *result, const decimal *amount, const decimal *unit)
{
    decimal units;
    dec_mul(&units, amount, unit);
    bf_from_decimal(result, &units);
    whole(result, result);
}

static void from_units(decimal *result, const bfloat *units, const decimal *unit)
{
    bf_to_decimal(result, units);
    dec_div(result, result, unit);
}

/* In whole units of 10^-places; SCHEDULE_TOO_LARGE, having changed
   nothing, when an amount reaches 2^39 units. */
static uint8_t schedule_in_units(Schedule *s, const Loan *loan)
{
    bfloat balance, payment, rate, interest, accrued;
    decimal unit, ten;
    int16_t k;
    dec_from_int(&unit, 1);
    dec_from_int(&ten, 10);
    for (k = 0; k < loan->places; ++k)
        dec_mul(&unit, &unit, &ten);
    to_units(&balance, &s->balance, &unit);
    to_units(&payment, &loan->payment, &unit);
    bf_from_decimal(&rate, &loan->rate);
    bf_zero(&interest);
    for (k = 1; k <= loan->last; ++k) {
        if (rate_solver_asked_to_stop())
            return DEC_STOPPED;
        if (too_large(&balance) || too_large(&payment))
            return SCHEDULE_TOO_LARGE;
        if (accrues(loan, k)) {
            interest_units(&accrued, &balance, &rate, &loan->rate);
            bf_add(&balance, &balance, &accrued);
            if (k >= loan->first)
                bf_add(&interest, &interest, &accrued);
        }
        bf_add(&balance, &balance, &payment);
    }
    if (too_large(&balance) || too_large(&interest))
        return SCHEDULE_TOO_LARGE;
    from_units(&s->balance, &balance, &unit);
    from_units(&s->interest, &interest, &unit);
    return DEC_OK;
}

static uint8_t schedule_in_decimal(Schedule *s, const Loan *loan)
{
    decimal accrued;
    int16_t k;
    dec_zero(&s->interest);
    for (k = 1; k <= loan->last; ++k) {
        if (rate_solver_asked_to_stop())
            return DEC_STOPPED;
        if (accrues(loan, k)) {
            if (loan->places == AMORTIZATION_UNROUNDED)
                dec_mul(&accrued, &s->balance, &loan->rate);
            else
                dec_mul_round(&accrued, &s->balance, &loan->rate, loan->places);
            dec_add(&s->balance, &s->balance, &accrued);
            if (k >= loan->first)
                dec_add(&s->interest, &s->interest, &accrued);
        }
        dec_add(&s->balance, &s->balance, &loan->payment);
    }
    return DEC_OK;
}

/* A whole number of payments within 1 to N, `first` not after `last`. */
static uint8_t valid_range(const TvmRegisters *t, int16_t first, int16_t last)
{
    decimal periods;
    dec_from_int(&periods, last);
    return first >= 1 && first <= last && dec_compare(&periods, &t->value[TVM_N]) <= 0;
}

uint8_t amortize(Amortization *result, const TvmRegisters *t, int16_t first, int16_t last, int8_t places)
{
    Loan loan;
    Schedule schedule;
    decimal limit;
    uint8_t status = SCHEDULE_TOO_LARGE;

    loan.first = first;
    loan.last = last;
    loan.begin = t->begin;
    loan.places = places;
    tvm_periodic_rate(&loan.rate, t, &t->value[TVM_I_YR]);
    rounded(&loan.payment, &t->value[TVM_PMT], places);
    rounded(&schedule.balance, &t->value[TVM_PV], places);
    dec_from_int(&limit, -1);
    if (!valid_range(t, first, last) || dec_is_zero(&loan.payment) || dec_compare(&loan.rate, &limit) <= 0)
        return DEC_INVALID;
    if (places != AMORTIZATION_UNROUNDED)
        status = schedule_in_units(&schedule, &loan);
    if (status == SCHEDULE_TOO_LARGE)
        status = schedule_in_decimal(&schedule, &loan);
    if (status != DEC_OK)
        return status;
    /* Interest is paid as it accrues; the rest of the payments repays principal. */
    dec_from_int(&limit, (int16_t)(last - first + 1));
    dec_mul(&limit, &loan.payment, &limit);
    dec_add(&limit, &limit, &schedule.interest);
    if (dec_take_error(&limit, &schedule.balance, &limit))
        return dec_status(&limit);
    dec_neg(&result->interest, &schedule.interest);
    result->principal = limit;
    result->balance = schedule.balance;
    return DEC_OK;
}
