/* The rate solver: an estimate from the amounts, then secant steps kept
   inside the bracket once the function has changed sign (Dekker's method),
   and inside a factor of two of the last rate before that. */
#include "rate_solver.h"

#include "transcendental.h"

/* Evaluations of the function, all steps together: enough for a
   bisection from 1 to 1E-11 after the search for a bracket. */
#define SOLVER_EVALUATIONS 40
/* A step below 1E-11 of the rate ends the search... */
#define CONVERGED_DIGITS 11
/* ...as does one below 1E-9 that leaves the function no nearer zero: the
   rounding of its 12-digit evaluation is then all that moves the rate. */
#define NOISE_DIGITS 9
/* Steps below 1E-15 end the search at a rate of zero. */
#define NEGLIGIBLE_EXPONENT (-15)

static BusyIndicator busy_indicator;

void rate_solver_set_busy_indicator(BusyIndicator indicator)
{
    busy_indicator = indicator;
}

static void show_busy(uint8_t busy)
{
    if (busy_indicator)
        busy_indicator(busy);
}

static void power_of_ten(decimal *result, int8_t exponent)
{
    static const uint8_t one = 1;
    dec_from_digits(result, &one, 1, exponent, 0);
}

static void halve(decimal *value)
{
    decimal two;
    dec_from_int(&two, 2);
    dec_div(value, value, &two);
}

void rate_estimate_start(RateEstimate *e)
{
    dec_zero(&e->received);
    dec_zero(&e->received_moment);
    dec_zero(&e->paid);
    dec_zero(&e->paid_moment);
}

void rate_estimate_add(RateEstimate *e, const decimal *amount, const decimal *count,
                       const decimal *first)
{
    decimal total, mean_period, one;
    decimal *sum = dec_is_negative(amount) ? &e->paid : &e->received;
    decimal *moment = dec_is_negative(amount) ? &e->paid_moment : &e->received_moment;

    dec_abs(&total, amount);
    dec_mul(&total, &total, count);
    /* first + (count - 1) / 2 */
    dec_from_int(&one, 1);
    dec_sub(&mean_period, count, &one);
    halve(&mean_period);
    dec_add(&mean_period, &mean_period, first);

    dec_add(sum, sum, &total);
    dec_mul(&total, &total, &mean_period);
    dec_add(moment, moment, &total);
}

uint8_t rate_estimate_result(const RateEstimate *e, decimal *rate)
{
    decimal received_time, paid_time, log_ratio;

    if (dec_is_zero(&e->received) || dec_is_zero(&e->paid))
        return DEC_INVALID;
    /* received e^(-r t_received) = paid e^(-r t_paid), with 1 + rate = e^r */
    dec_div(&received_time, &e->received_moment, &e->received);
    dec_div(&paid_time, &e->paid_moment, &e->paid);
    dec_sub(&received_time, &received_time, &paid_time);
    dec_div(&log_ratio, &e->received, &e->paid);
    dec_ln(&log_ratio, &log_ratio);
    dec_div(&log_ratio, &log_ratio, &received_time);
    dec_expm1(rate, &log_ratio);
    /* Both sides at the same mean time, or an estimate out of range: the
       search starts from zero instead. */
    if (dec_status(rate) != DEC_OK)
        dec_zero(rate);
    return DEC_OK;
}

/* A rate and the function's value there. */
typedef struct {
    decimal rate, value;
} RatePoint;

/* a and b agree to `digits` significant digits of b, or differ by a
   negligible amount. */
static uint8_t close_to(const decimal *a, const decimal *b, int8_t digits)
{
    decimal difference;
    dec_sub(&difference, a, b);
    if (dec_is_zero(&difference) || dec_exponent(&difference) < NEGLIGIBLE_EXPONENT)
        return 1;
    return !dec_is_zero(b) && dec_exponent(&difference) < dec_exponent(b) - digits;
}

static uint8_t smaller_magnitude(const decimal *a, const decimal *b)
{
    decimal magnitude_a, magnitude_b;
    dec_abs(&magnitude_a, a);
    dec_abs(&magnitude_b, b);
    return dec_compare(&magnitude_a, &magnitude_b) < 0;
}

static uint8_t opposite_signs(const decimal *a, const decimal *b)
{
    return dec_is_negative(a) != dec_is_negative(b);
}

static void midpoint(decimal *result, const decimal *a, const decimal *b)
{
    dec_add(result, a, b);
    halve(result);
}

/* Where the line through a and b crosses zero; an error when it is flat. */
static void secant(decimal *result, const RatePoint *a, const RatePoint *b)
{
    decimal run, rise;
    dec_sub(&run, &b->rate, &a->rate);
    dec_sub(&rise, &b->value, &a->value);
    dec_div(&run, &run, &rise);
    dec_mul(&run, &run, &b->value);
    dec_sub(result, &b->rate, &run);
}

/* x lies strictly between a and b. */
static uint8_t strictly_between(const decimal *x, const decimal *a, const decimal *b)
{
    int8_t to_a = dec_compare(x, a);
    return to_a != 0 && to_a == -dec_compare(x, b);
}

/* Before the root is bracketed, a step may at most halve or double
   1 + rate: the secant of a distant pair can point far off. */
static void limit_unbracketed_step(decimal *rate, const decimal *last)
{
    decimal bound, one;
    dec_from_int(&one, 1);
    dec_sub(&bound, last, &one);
    halve(&bound);
    if (dec_compare(rate, &bound) < 0) {
        *rate = bound;
        return;
    }
    dec_add(&bound, last, last);
    dec_add(&bound, &bound, &one);
    if (dec_compare(rate, &bound) > 0)
        *rate = bound;
}

/* Evaluates f at p, moving p halfway towards `toward` while f is not
   defined there; counts every evaluation. 0 when the budget runs out. */
static uint8_t evaluate(RatePoint *p, const decimal *toward, RateFunction f, const void *context,
                        uint8_t *evaluations)
{
    for (;;) {
        if (*evaluations == SOLVER_EVALUATIONS)
            return 0;
        ++*evaluations;
        f(&p->value, &p->rate, context);
        if (dec_status(&p->value) == DEC_OK)
            return 1;
        midpoint(&p->rate, &p->rate, toward);
    }
}

/* The second point of the first secant: the start moved by a thousandth
   (by 1E-4 from zero). */
static void beside(decimal *result, const decimal *start)
{
    decimal step;
    if (dec_is_zero(start)) {
        power_of_ten(&step, -4);
    } else {
        power_of_ten(&step, -3);
        dec_mul(&step, &step, start);
    }
    dec_add(result, start, &step);
}

/* The search itself: b is the latest (once bracketed, the best) point, a
   the one before, c the last point on the other side of the root. */
static uint8_t search(decimal *rate, RateFunction f, const void *context)
{
    RatePoint a, b, c, s;
    decimal middle;
    uint8_t evaluations = 0, bracketed = 0;

    a.rate = *rate;
    dec_zero(&middle);
    if (!evaluate(&a, &middle, f, context, &evaluations))
        return DEC_INVALID;
    b = a;
    if (dec_is_zero(&b.value)) {
        *rate = b.rate;
        return DEC_OK;
    }
    beside(&b.rate, &a.rate);
    if (!evaluate(&b, &a.rate, f, context, &evaluations))
        return DEC_INVALID;

    for (;;) {
        if (dec_is_zero(&b.value)) {
            *rate = b.rate;
            return DEC_OK;
        }
        if (!bracketed && opposite_signs(&a.value, &b.value)) {
            c = a;
            bracketed = 1;
        }
        if (bracketed && smaller_magnitude(&c.value, &b.value)) {
            a = b;
            b = c;
            c = a;
        }

        secant(&s.rate, &a, &b);
        if (bracketed) {
            midpoint(&middle, &b.rate, &c.rate);
            if (dec_status(&s.rate) != DEC_OK || !strictly_between(&s.rate, &b.rate, &middle))
                s.rate = middle;
        } else {
            if (dec_status(&s.rate) != DEC_OK)
                return DEC_INVALID;
            limit_unbracketed_step(&s.rate, &b.rate);
        }
        if (close_to(&s.rate, &b.rate, CONVERGED_DIGITS)) {
            *rate = s.rate;
            return DEC_OK;
        }

        if (!evaluate(&s, &b.rate, f, context, &evaluations))
            return DEC_INVALID;
        if (close_to(&s.rate, &b.rate, NOISE_DIGITS) && !smaller_magnitude(&s.value, &b.value)) {
            *rate = b.rate;
            return DEC_OK;
        }
        a = b;
        if (bracketed && !opposite_signs(&s.value, &c.value))
            c = a;
        b = s;
    }
}

uint8_t rate_solve(decimal *rate, RateFunction f, const void *context)
{
    uint8_t status;
    show_busy(1);
    status = search(rate, f, context);
    show_busy(0);
    return status;
}
