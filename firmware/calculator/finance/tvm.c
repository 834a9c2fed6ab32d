/* Time value of money: N, PV, PMT and FV in closed form, I/YR by the rate
   solver. Every amount is brought to the present with two factors of the
   periodic rate i:

       payment factor  (1 + i BEGIN) (1 - (1 + i)^-N) / i   (N when i = 0)
       future factor   (1 + i)^-N

   so that the balance is PV + PMT payment + FV future. They and the
   closed forms are worked out in binary floating point (bfloat.h), which
   a decimal's digits go into and come back from unchanged. */
#include "tvm.h"

#include "arithmetic/bfloat_functions.h"
#include "arithmetic/transcendental.h"
#include "rate_solver.h"

#define INITIAL_PERIODS_PER_YEAR 12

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
static void apply_payment_timing(bfloat *value, const bfloat *rate, uint8_t begin)
{
    bfloat one_period;
    if (!begin)
        return;
    bf_add(&one_period, &bf_one, rate);
    bf_mul(value, value, &one_period);
}

/* The payment and future factors at the rate v[TVM_I_YR], over v[TVM_N]
   periods: (1 + i)^-N = e^(-N ln(1 + i)). */
static void present_value_factors(bfloat *payment, bfloat *future, const bfloat *v, uint8_t begin)
{
    bfloat x;
    if (bf_is_zero(&v[TVM_I_YR])) {
        *payment = v[TVM_N];
        *future = bf_one;
        return;
    }
    bf_ln1p(&x, &v[TVM_I_YR]);
    bf_mul(&x, &x, &v[TVM_N]);
    bf_neg(&x, &x);
    bf_exp_parts(future, payment, &x);
    bf_div(payment, payment, &v[TVM_I_YR]);
    bf_neg(payment, payment);
    apply_payment_timing(payment, &v[TVM_I_YR], begin);
}

/* PV, PMT or FV: minus the others' present value over its own factor. */
static uint8_t solve_amount(bfloat *result, const bfloat *v, uint8_t begin, uint8_t reg)
{
    bfloat factor[TVM_REGISTERS - TVM_PV], term;
    uint8_t r;
    factor[0] = bf_one;
    present_value_factors(&factor[TVM_PMT - TVM_PV], &factor[TVM_FV - TVM_PV], v, begin);
    bf_zero(result);
    for (r = TVM_PV; r < TVM_REGISTERS; ++r) {
        if (r == reg)
            continue;
        bf_mul(&term, &v[r], &factor[r - TVM_PV]);
        bf_add(result, result, &term);
    }
    if (bf_is_zero(&factor[reg - TVM_PV]))
        return DEC_NO_SOLUTION;
    bf_div(result, result, &factor[reg - TVM_PV]);
    bf_neg(result, result);
    return DEC_OK;
}

/* With M = PMT (1 + i BEGIN) / i the balance reads
   PV + M + (FV - M) (1 + i)^-N = 0, so
   (1 + i)^-N - 1 = (PV + FV) / (M - FV), which has no solution when the
   right side is -1 or less: the payment never repays. */
static uint8_t solve_periods(bfloat *result, const bfloat *v, uint8_t begin)
{
    bfloat ratio, scale;
    bf_add(&ratio, &v[TVM_PV], &v[TVM_FV]);
    if (bf_is_zero(&v[TVM_I_YR])) {
        if (bf_is_zero(&v[TVM_PMT]))
            return DEC_NO_SOLUTION;
        bf_div(result, &ratio, &v[TVM_PMT]);
    } else {
        bf_div(&scale, &v[TVM_PMT], &v[TVM_I_YR]);
        apply_payment_timing(&scale, &v[TVM_I_YR], begin);
        bf_sub(&scale, &scale, &v[TVM_FV]);
        if (bf_is_zero(&scale))
            return DEC_NO_SOLUTION;
        bf_div(&ratio, &ratio, &scale);
        bf_add(&scale, &bf_one, &ratio);
        if (bf_is_zero(&scale) || bf_is_negative(&scale))
            return DEC_NO_SOLUTION;
        bf_ln1p(&ratio, &ratio);
        bf_ln1p(&scale, &v[TVM_I_YR]);
        bf_div(result, &ratio, &scale);
    }
    bf_neg(result, result);
    return DEC_OK;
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

/* N, PV, PMT or FV, worked out in binary floating point from the other
   registers and the periodic rate, and rounded once. A rate of -100 % a
   period or less is out of range. Not inlined, so that its locals are off
   the stack while the search for I/YR runs. */
static uint8_t solve_closed_form(TvmRegisters *t, uint8_t reg) __attribute__((noinline));
static uint8_t solve_closed_form(TvmRegisters *t, uint8_t reg)
{
    bfloat v[TVM_REGISTERS], result;
    decimal rate, answer;
    uint8_t r, status;
    tvm_periodic_rate(&rate, t, &t->value[TVM_I_YR]);
    if (dec_status(&rate) != DEC_OK)
        return dec_status(&rate);
    dec_from_int(&answer, -1);
    if (dec_compare(&rate, &answer) <= 0)
        return DEC_INVALID;
    for (r = 0; r < TVM_REGISTERS; ++r)
        if (r != reg)
            bf_from_decimal(&v[r], r == TVM_I_YR ? &rate : &t->value[r]);
    status = reg == TVM_N ? solve_periods(&result, v, t->begin) : solve_amount(&result, v, t->begin, reg);
    if (status != DEC_OK)
        return status;
    bf_to_decimal(&answer, &result);
    if (dec_status(&answer) == DEC_OK)
        t->value[reg] = answer;
    return dec_status(&answer);
}

uint8_t tvm_solve(TvmRegisters *t, uint8_t reg)
{
    return reg == TVM_I_YR ? solve_rate(t) : solve_closed_form(t, reg);
}

/* A rate in percent converted as a fraction: the hundredths are exact. */
static void convert_percent(decimal *result, const TvmRegisters *t, const decimal *percent,
                            void (*convert)(decimal *, const decimal *, const decimal *))
{
    decimal hundred;
    dec_from_int(&hundred, 100);
    dec_div(result, percent, &hundred);
    convert(result, result, &t->periods_per_year);
    dec_mul(result, result, &hundred);
}

void tvm_effective_rate(decimal *result, const TvmRegisters *t, const decimal *nominal)
{
    convert_percent(result, t, nominal, dec_effective_rate);
}

void tvm_nominal_rate(decimal *result, const TvmRegisters *t, const decimal *effective)
{
    convert_percent(result, t, effective, dec_nominal_rate);
}
