/* The rate solver: the estimate, then secant steps corrected for the
   curvature of the last three points, kept inside the bracket once the
   function has changed sign (as in Dekker's method), and inside a factor of
   two of the last 1 + rate before that. */
#include "rate_solver.h"

#include "transcendental.h"

/* Evaluations of the function, all steps together: more than twice what
   the hardest case of the tests takes. */
#define SOLVER_EVALUATIONS 20
/* Before the root is bracketed, this many steps in a row that the limit
   cuts short mean that the function runs off without a root. */
#define RUNAWAY_STEPS 6
/* The search ends when the step just computed is below 1E-10 of the rate,
   or when it is so much smaller than the step before that the next one,
   about step^2 / previous step, would be below 1E-12 of the rate (the
   steps converge faster than linearly)... */
#define CONVERGED_DIGITS 10
#define PREDICTED_DIGITS 12
/* ...or when a step below 1E-9 of the rate leaves the function no nearer
   zero while it is below 1E-8 of its slope times the rate: the rounding of
   its 12-digit evaluation is then all that moves the rate. */
#define NOISE_DIGITS 9
#define NOISE_LEVEL_DIGITS 8
/* Steps below 1E-15 end the search at a rate of zero. */
#define NEGLIGIBLE_EXPONENT (-15)

/* digit * 10^exponent */
static void constant(decimal *result, uint8_t digit, int8_t exponent)
{
    dec_from_digits(result, &digit, 1, exponent, 0);
}

static void halve(decimal *value)
{
    decimal half;
    constant(&half, 5, -1);
    dec_mul(value, value, &half);
}

void rate_estimate_start(RateEstimate *e)
{
    dec_zero(&e->received);
    dec_zero(&e->received_moment);
    dec_zero(&e->paid);
    dec_zero(&e->paid_moment);
}

void rate_estimate_add(RateEstimate *e, const decimal *total, const decimal *doubled_mean)
{
    uint8_t paid = dec_is_negative(total);
    decimal size, moment;
    dec_abs(&size, total);
    dec_mul(&moment, &size, doubled_mean);
    if (paid) {
        dec_add(&e->paid, &e->paid, &size);
        dec_add(&e->paid_moment, &e->paid_moment, &moment);
    } else {
        dec_add(&e->received, &e->received, &size);
        dec_add(&e->received_moment, &e->received_moment, &moment);
    }
}

/* With R and P the sums received and paid, t_R and t_P their mean periods
   and D = t_R - t_P, the model R (1 + i)^-t_R - P (1 + i)^-t_P has its root
   at r = ln(R / P) / D, and there the slope -R D e^(-r (t_R + 1)). */
uint8_t rate_estimate_result(const RateEstimate *e, RateStart *start)
{
    decimal received_time, difference, log_rate, magnitude, one;

    if (dec_is_zero(&e->received) || dec_is_zero(&e->paid))
        return DEC_NO_SOLUTION;
    dec_div(&received_time, &e->received_moment, &e->received);
    dec_div(&difference, &e->paid_moment, &e->paid);
    dec_sub(&difference, &received_time, &difference);
    halve(&difference);
    halve(&received_time);
    dec_div(&log_rate, &e->received, &e->paid);
    dec_ln(&log_rate, &log_rate);
    dec_div(&log_rate, &log_rate, &difference);
    dec_expm1(&start->rate, &log_rate);
    /* Both sides at nearly the same mean period put the estimate far off,
       where the model says little. Beyond r = +-0.7 (rates below -50 % or
       above +101 % a period), or without an estimate at all, the search
       starts from zero without a slope. */
    constant(&one, 7, -1);
    dec_abs(&magnitude, &log_rate);
    if (dec_compare(&magnitude, &one) > 0)
        dec_make_error(&start->rate, DEC_INVALID);

    dec_from_int(&one, 1);
    dec_add(&received_time, &received_time, &one);
    dec_mul(&received_time, &received_time, &log_rate);
    dec_neg(&received_time, &received_time);
    dec_exp(&start->slope, &received_time);
    dec_mul(&start->slope, &start->slope, &e->received);
    dec_mul(&start->slope, &start->slope, &difference);
    dec_neg(&start->slope, &start->slope);

    if (dec_status(&start->rate) != DEC_OK || dec_status(&start->slope) != DEC_OK) {
        dec_zero(&start->rate);
        dec_zero(&start->slope);
    }
    return DEC_OK;
}

static StopRequest stop_request;

void rate_solver_set_stop_request(StopRequest request)
{
    stop_request = request;
}

/* The helpers below that hold decimals of their own are not inlined:
   their locals would otherwise stay on the stack through every evaluation
   of the function. */

/* A rate and the function's value there. */
typedef struct {
    decimal rate, value;
} RatePoint;

/* The step is below 10^-digits of the rate, or negligible. */
static uint8_t negligible(const decimal *step, const decimal *rate, int8_t digits)
{
    if (dec_is_zero(step) || dec_exponent(step) < NEGLIGIBLE_EXPONENT)
        return 1;
    return !dec_is_zero(rate) && dec_exponent(step) < dec_exponent(rate) - digits;
}

/* step^2 / previous is below 10^-PREDICTED_DIGITS of the rate, by the
   exponents alone (|x| < 10^(exponent + 1)). */
static uint8_t next_step_negligible(const decimal *step, const decimal *previous,
                                    const decimal *rate)
{
    if (dec_is_zero(previous) || dec_is_zero(rate))
        return 0;
    return 2 * (dec_exponent(step) + 1) <=
           dec_exponent(rate) + dec_exponent(previous) - PREDICTED_DIGITS;
}

static uint8_t smaller_magnitude(const decimal *a, const decimal *b) __attribute__((noinline));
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

/* The point before a and the slope of the line through it and a. */
typedef struct {
    uint8_t known;
    decimal rate, slope;
} EarlierSlope;

/* The next rate: where the tangent at b of the parabola through the
   earlier point, a and b crosses zero, or where the line through a and b
   does when there is no earlier point or the parabola turns the wrong way.
   An error when the line is flat. Notes a and the slope of a and b as the
   earlier point of the next step. */
static void next_rate(decimal *result, const RatePoint *a, const RatePoint *b,
                      EarlierSlope *earlier) __attribute__((noinline));
static void next_rate(decimal *result, const RatePoint *a, const RatePoint *b,
                      EarlierSlope *earlier)
{
    decimal run, slope, tangent, width;
    dec_sub(&run, &b->rate, &a->rate);
    dec_sub(&slope, &b->value, &a->value);
    dec_div(&slope, &slope, &run);
    tangent = slope;
    if (earlier->known) {
        dec_sub(&tangent, &slope, &earlier->slope);
        dec_sub(&width, &b->rate, &earlier->rate);
        dec_div(&tangent, &tangent, &width);
        dec_mul(&tangent, &tangent, &run);
        dec_add(&tangent, &tangent, &slope);
        if (dec_status(&tangent) != DEC_OK || dec_is_negative(&tangent) != dec_is_negative(&slope))
            tangent = slope;
    }
    earlier->known = 1;
    earlier->rate = a->rate;
    earlier->slope = slope;
    dec_div(&run, &b->value, &tangent);
    dec_sub(result, &b->rate, &run);
}

/* x lies strictly between a and b. */
static uint8_t strictly_between(const decimal *x, const decimal *a, const decimal *b)
{
    int8_t to_a = dec_compare(x, a);
    return to_a != 0 && to_a == -dec_compare(x, b);
}

/* Before the root is bracketed, a step may at most halve or double
   1 + rate: the secant of a distant pair can point far off. Returns
   whether it cut the step short. */
static uint8_t limit_unbracketed_step(decimal *rate, const decimal *last) __attribute__((noinline));
static uint8_t limit_unbracketed_step(decimal *rate, const decimal *last)
{
    decimal bound, one;
    dec_from_int(&one, 1);
    /* 1 + rate < (1 + last) / 2, that is 2 rate + 1 < last */
    dec_add(&bound, rate, rate);
    dec_add(&bound, &bound, &one);
    if (dec_compare(&bound, last) < 0) {
        dec_add(rate, last, &one);
        halve(rate);
        dec_sub(rate, rate, &one);
        return 1;
    }
    /* 1 + rate > 2 (1 + last), that is rate > 2 last + 1 */
    dec_add(&bound, last, last);
    dec_add(&bound, &bound, &one);
    if (dec_compare(rate, &bound) > 0) {
        *rate = bound;
        return 1;
    }
    return 0;
}

/* Evaluates f at p, moving p halfway towards `toward` while f is not
   defined there; counts every evaluation. DEC_OK, DEC_NO_SOLUTION when the
   budget runs out, DEC_STOPPED when the stop request says so. */
static uint8_t evaluate(RatePoint *p, const decimal *toward, RateFunction f, const void *context,
                        uint8_t *evaluations)
{
    for (;;) {
        if (*evaluations == SOLVER_EVALUATIONS)
            return DEC_NO_SOLUTION;
        if (stop_request && stop_request())
            return DEC_STOPPED;
        ++*evaluations;
        f(&p->value, &p->rate, context);
        if (dec_status(&p->value) == DEC_OK)
            return DEC_OK;
        midpoint(&p->rate, &p->rate, toward);
    }
}

/* f(p) is below 10^-NOISE_LEVEL_DIGITS of the slope times the rate: near
   a minimum that does not reach zero it is not. */
static uint8_t at_noise_level(const RatePoint *p, const EarlierSlope *earlier)
{
    if (dec_is_zero(&p->value) || dec_is_zero(&p->rate))
        return 1;
    return earlier->known && !dec_is_zero(&earlier->slope) &&
           dec_exponent(&p->value) + NOISE_LEVEL_DIGITS <
               dec_exponent(&earlier->slope) + dec_exponent(&p->rate);
}

/* The second point: one step along the estimate's slope; without a
   slope, or where that step is negligible, the start moved by 1E-5 of
   itself (by 1E-6 from zero), for a secant that is nearly a tangent. */
static void second_point(decimal *result, const RatePoint *start, const decimal *slope)
    __attribute__((noinline));
static void second_point(decimal *result, const RatePoint *start, const decimal *slope)
{
    decimal step;
    if (!dec_is_zero(slope)) {
        dec_div(&step, &start->value, slope);
        if (!negligible(&step, &start->rate, CONVERGED_DIGITS)) {
            dec_sub(result, &start->rate, &step);
            limit_unbracketed_step(result, &start->rate);
            return;
        }
    }
    if (dec_is_zero(&start->rate)) {
        constant(&step, 1, -6);
    } else {
        constant(&step, 1, -5);
        dec_mul(&step, &step, &start->rate);
    }
    dec_add(result, &start->rate, &step);
}

uint8_t rate_solve(decimal *rate, const RateStart *start, RateFunction f, const void *context)
{
    /* b is the latest (once bracketed, the best) point, a the one before,
       c the last point on the other side of the root; each new point takes
       the place of a, the least needed. */
    RatePoint points[2], c;
    RatePoint *a = &points[0], *b = &points[1], *newest;
    EarlierSlope earlier;
    decimal step, other;
    uint8_t evaluations = 0, bracketed = 0, runaway = 0, bisected, status;

    a->rate = start->rate;
    dec_zero(&other);
    status = evaluate(a, &other, f, context, &evaluations);
    if (status != DEC_OK)
        return status;
    *b = *a;
    earlier.known = 0;
    if (!dec_is_zero(&a->value)) {
        second_point(&b->rate, a, &start->slope);
        status = evaluate(b, &a->rate, f, context, &evaluations);
        if (status != DEC_OK)
            return status;
    }

    for (;;) {
        if (dec_is_zero(&b->value)) {
            *rate = b->rate;
            return DEC_OK;
        }
        if (!bracketed && opposite_signs(&a->value, &b->value)) {
            c = *a;
            bracketed = 1;
        }
        if (bracketed && smaller_magnitude(&c.value, &b->value)) {
            *a = *b;
            *b = c;
            c = *a;
            earlier.known = 0;
        }

        /* The next rate, in `step` until a is done with. */
        next_rate(&step, a, b, &earlier);
        bisected = 0;
        if (bracketed) {
            midpoint(&other, &b->rate, &c.rate);
            if (dec_status(&step) != DEC_OK || !strictly_between(&step, &b->rate, &other)) {
                step = other;
                bisected = 1;
            }
        } else {
            if (dec_status(&step) != DEC_OK)
                return DEC_NO_SOLUTION;
            runaway = limit_unbracketed_step(&step, &b->rate) ? runaway + 1 : 0;
            if (runaway == RUNAWAY_STEPS)
                return DEC_NO_SOLUTION;
        }
        dec_sub(&other, &b->rate, &a->rate);
        a->rate = step;
        dec_sub(&step, &a->rate, &b->rate);
        if (negligible(&step, &a->rate, CONVERGED_DIGITS) ||
            (!bisected && next_step_negligible(&step, &other, &a->rate))) {
            *rate = a->rate;
            return DEC_OK;
        }

        status = evaluate(a, &b->rate, f, context, &evaluations);
        if (status != DEC_OK)
            return status;
        if (negligible(&step, &a->rate, NOISE_DIGITS) && !smaller_magnitude(&a->value, &b->value) &&
            at_noise_level(b, &earlier)) {
            *rate = b->rate;
            return DEC_OK;
        }
        newest = a;
        a = b;
        b = newest;
        if (bracketed && !opposite_signs(&b->value, &c.value))
            c = *a;
    }
}
