/* Time value of money: N, PV, PMT and FV in closed form, I/YR by the rate
   solver. Every amount is brought to the present with two factors of the
   periodic rate i:

       payment factor  (1 + i BEGIN) (1 - (1 + i)^-N) / i   (N when i = 0)
       future factor   (1 + i)^-N

   so that the balance is PV + PMT payment + FV future. */
#include "tvm.h"

#include "rate_solver.h"
#include "transcendental.h"

#define INITIAL_PERIODS_PER_YEAR 12

typedef struct {
    decimal payment, future;
} PresentValueFactors;

void tvm_clear(TvmRegisters *t)
{
    uint8_t reg;
    for (reg = 0; reg < TVM_REGISTERS; ++reg)
        dec_zero(&t->value[reg]);
}

void tvm_init(TvmRegisters *t)
{
    tvm_clear(t);
    dec_from_int(&t->periods_per_year, INITIAL_PERIODS_PER_YEAR);
    t->begin = 0;
}

uint8_t tvm_set_periods_per_year(TvmRegisters *t, const decimal *periods)
{
    if (dec_status(periods) != DEC_OK)
        return dec_status(periods);
    if (dec_is_negative(periods) || dec_is_zero(periods))
        return DEC_INVALID;
    t->periods_per_year = *periods;
    return DEC_OK;
}

static void percent_periods(decimal *result, const TvmRegisters *t)
{
    dec_from_int(result, 100);
    dec_mul(result, result, &t->periods_per_year);
}

void tvm_periodic_rate(decimal *rate, const TvmRegisters *t, const decimal *annual_percent)
{
    decimal divisor;
    percent_periods(&divisor, t);
    dec_div(rate, annual_percent, &divisor);
}

void tvm_annual_rate(decimal *annual_percent, const TvmRegisters *t, const decimal *rate)
{
    decimal factor;
    percent_periods(&factor, t);
    dec_mul(annual_percent, rate, &factor);
}

/* 1 + i in BEGIN mode: each payment comes one period earlier. */
static void apply_payment_timing(decimal *value, const TvmRegisters *t, const decimal *rate)
{
    decimal one_period;
    if (!t->begin)
        return;
    dec_from_int(&one_period, 1);
    dec_add(&one_period, &one_period, rate);
    dec_mul(value, value, &one_period);
}

static void present_value_factors(PresentValueFactors *f, const TvmRegisters *t,
                                  const decimal *rate)
{
    decimal one;
    /* -N waits in `payment`, which is computed after it. */
    dec_neg(&f->payment, &t->value[TVM_N]);
    dec_compound_m1(&f->future, rate, &f->payment);
    if (dec_is_zero(rate)) {
        f->payment = t->value[TVM_N];
    } else {
        dec_div(&f->payment, &f->future, rate);
        dec_neg(&f->payment, &f->payment);
    }
    apply_payment_timing(&f->payment, t, rate);
    dec_from_int(&one, 1);
    dec_add(&f->future, &f->future, &one);
}

/* The present value of every register but `left_out` (TVM_REGISTERS for
   all of them). */
static void present_value(decimal *sum, const TvmRegisters *t, const PresentValueFactors *f,
                          uint8_t left_out)
{
    decimal term;
    dec_zero(sum);
    if (left_out != TVM_PV)
        dec_add(sum, sum, &t->value[TVM_PV]);
    if (left_out != TVM_PMT) {
        dec_mul(&term, &t->value[TVM_PMT], &f->payment);
        dec_add(sum, sum, &term);
    }
    if (left_out != TVM_FV) {
        dec_mul(&term, &t->value[TVM_FV], &f->future);
        dec_add(sum, sum, &term);
    }
}

/* PV, PMT or FV: minus the others' present value over its own factor. */
static void solve_amount(decimal *result, const TvmRegisters *t, const decimal *rate, uint8_t reg)
{
    PresentValueFactors f;
    present_value_factors(&f, t, rate);
    present_value(result, t, &f, reg);
    dec_neg(result, result);
    if (reg == TVM_PMT)
        dec_div(result, result, &f.payment);
    else if (reg == TVM_FV)
        dec_div(result, result, &f.future);
}

/* With M = PMT (1 + i BEGIN) / i the balance reads
   PV + M + (FV - M) (1 + i)^-N = 0, so
   (1 + i)^-N - 1 = (PV + FV) / (M - FV), which has no solution when the
   right side is -1 or less: the payment never repays. */
static void solve_periods(decimal *result, const TvmRegisters *t, const decimal *rate)
{
    decimal ratio, scale;
    dec_add(&ratio, &t->value[TVM_PV], &t->value[TVM_FV]);
    if (dec_is_zero(rate)) {
        dec_div(result, &ratio, &t->value[TVM_PMT]);
    } else {
        dec_div(&scale, &t->value[TVM_PMT], rate);
        apply_payment_timing(&scale, t, rate);
        dec_sub(&scale, &scale, &t->value[TVM_FV]);
        dec_div(&ratio, &ratio, &scale);
        dec_ln1p(&ratio, &ratio);
        dec_ln1p(&scale, rate);
        dec_div(result, &ratio, &scale);
    }
    dec_neg(result, result);
}

/* I/YR, by the rate solver, from the registers as groups of amounts: PV
   at period 0, a payment in each of periods 1 to N (0 to N - 1 in BEGIN
   mode), FV at period N. A payment shares its period with PV (BEGIN) or
   with FV (END); the other N - 1 payments, a whole number of them or not,
   are the group between. N must be above 0. Not inlined, so that its
   groups are off the stack when the rate is converted. */
static uint8_t solve_periodic_rate(decimal *rate, const TvmRegisters *t) __attribute__((noinline));
static uint8_t solve_periodic_rate(decimal *rate, const TvmRegisters *t)
{
    static const uint8_t periods[3] = {1, 0, 1};
    bfloat amount[3];
    RateProblem problem;
    decimal between;
    uint8_t shared = t->begin ? 0 : 2;

    if (dec_is_negative(&t->value[TVM_N]) || dec_is_zero(&t->value[TVM_N]))
        return DEC_INVALID;
    dec_from_int(&between, 1);
    dec_sub(&between, &t->value[TVM_N], &between);
    bf_from_decimal(&problem.long_periods, &between);
    bf_from_decimal(&amount[0], &t->value[TVM_PV]);
    bf_from_decimal(&amount[1], &t->value[TVM_PMT]);
    bf_from_decimal(&amount[2], &t->value[TVM_FV]);
    bf_add(&amount[shared], &amount[shared], &amount[1]);
    problem.amount = amount;
    problem.periods = periods;
    problem.count = 3;
    problem.long_group = 1;
    return rate_solve(rate, &problem);
}

/* I/YR: the periodic rate times P/YR in percent. */
static uint8_t solve_rate(TvmRegisters *t)
{
    decimal rate;
    uint8_t status = solve_periodic_rate(&rate, t);
    if (status != DEC_OK)
        return status;
    tvm_annual_rate(&rate, t, &rate);
    if (dec_status(&rate) == DEC_OK)
        t->value[TVM_I_YR] = rate;
    return dec_status(&rate);
}

/* N, PV, PMT or FV. A rate of -100 % a period or less is out of range;
   a register that no value solves (a payment that never repays, no
   payment at all) fails in the arithmetic as a division by zero or a
   logarithm out of its domain. Not inlined, so that its locals are off
   the stack while the search for I/YR runs. */
static uint8_t solve_closed_form(TvmRegisters *t, uint8_t reg) __attribute__((noinline));
static uint8_t solve_closed_form(TvmRegisters *t, uint8_t reg)
{
    decimal rate, result;
    uint8_t status;
    tvm_periodic_rate(&rate, t, &t->value[TVM_I_YR]);
    if (dec_status(&rate) != DEC_OK)
        return dec_status(&rate);
    dec_from_int(&result, -1);
    if (dec_compare(&rate, &result) <= 0)
        return DEC_INVALID;
    if (reg == TVM_N)
        solve_periods(&result, t, &rate);
    else
        solve_amount(&result, t, &rate, reg);
    status = dec_status(&result);
    if (status == DEC_INVALID || status == DEC_DIVIDE_BY_ZERO)
        return DEC_NO_SOLUTION;
    if (status == DEC_OK)
        t->value[reg] = result;
    return status;
}

uint8_t tvm_solve(TvmRegisters *t, uint8_t reg)
{
    return reg == TVM_I_YR ? solve_rate(t) : solve_closed_form(t, reg);
}

void tvm_effective_rate(decimal *result, const TvmRegisters *t, const decimal *nominal)
{
    decimal rate;
    tvm_periodic_rate(&rate, t, nominal);
    dec_compound_m1(result, &rate, &t->periods_per_year);
    dec_from_int(&rate, 100);
    dec_mul(result, result, &rate);
}
