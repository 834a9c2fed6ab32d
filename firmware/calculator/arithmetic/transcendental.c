/* Logarithms and exponentials by pseudo-division and pseudo-multiplication:
   a number is taken apart into factors 1 + 10^-k, whose logarithms are
   constants, with nothing but shifted additions and subtractions on digit
   strings. What is left after the smallest factor is below 10^-11 and needs
   one term of its series. Near 1, where the factors would cancel, short
   series take over. Everything runs on working numbers (wide.h) and is
   rounded once at the end. */
#include "transcendental.h"

#include "digits.h"
#include "wide.h"

/* Fixed-point digit strings of the factor loops: one digit before the point
   and 23 after, the same layout as a working number's digits. */
#define FIXED_DIGITS WIDE_DIGITS

/* Factors 1 + 10^-k for k from 0 to FACTORS - 1. */
#define FACTORS 12

/* Digits of what remains after the factors, below 10^-11: enough for 24
   places after the point. */
#define REMAINDER_DIGITS 13

/* Digits of the estimate of z / ln 10 in e^z: with |z| < 1000 it is off by
   less than 1. */
#define ESTIMATE_DIGITS 8

/* ln(1 + x) switches to its series for |x| < 10^(LN_SERIES_EXPONENT + 1),
   e^x - 1 for |x| < 10^(EXPM1_SERIES_EXPONENT + 1); there each term is at
   least 10^4 (10^7) times smaller than the one before. Above them the
   factors lose few enough digits to cancellation: e^x - 1 near 10^-7
   keeps 15, enough for its rounded result, but y^x multiplies ln y by x,
   which is large when y is close to 1, so ln needs more and switches
   earlier. The series stop once the terms left are 10^SERIES_PRECISION
   times smaller than the first. */
#define LN_SERIES_EXPONENT (-5)
#define EXPM1_SERIES_EXPONENT (-8)
#define SERIES_PRECISION 20

/* Beyond 10^3 in magnitude e^x is far out of range whatever its digits. */
#define EXP_ARGUMENT_EXPONENT_LIMIT 3
#define FAR_OUT_OF_RANGE 1000

/* ln(1 + 10^-k), rounded to 23 places. */
static const char ln_factor[FACTORS][FIXED_DIGITS + 1] = {
    "069314718055994530941723",
    "009531017980432486004395",
    "000995033085316808284822",
    "000099950033308353316681",
    "000009999500033330833533",
    "000000999995000033333083",
    "000000099999950000033333",
    "000000009999999500000033",
    "000000000999999995000000",
    "000000000099999999950000",
    "000000000009999999999500",
    "000000000000999999999995",
};

/* ln 10 and 1 / ln 10 to 24 digits. */
static const char ln_10[WIDE_DIGITS + 1] = "230258509299404568401799";
static const char ln_10_inverse[WIDE_DIGITS + 1] = "434294481903251827651129";

static void load_digits(uint8_t *digits, const char *text)
{
    uint8_t i;
    for (i = 0; i < FIXED_DIGITS; ++i)
        digits[i] = (uint8_t)(text[i] - '0');
}

static void load_constant(wide *result, const char *text, int16_t exponent)
{
    uint8_t digits[WIDE_DIGITS];
    load_digits(digits, text);
    wide_from_digits(result, digits, WIDE_DIGITS, exponent, 0);
}

static void set_one(uint8_t *digits)
{
    digits_clear(digits, FIXED_DIGITS);
    digits[0] = 1;
}

/* Close enough to 0 for a series that switches below 10^(exponent + 1). */
static uint8_t is_small(const wide *a, int8_t exponent)
{
    return wide_is_zero(a) || a->exponent <= exponent;
}

/* Terms of a series in a small x: each is |x| < 10^(exponent + 1) times the
   one before. */
static uint8_t series_terms(const wide *x)
{
    uint8_t digits_per_term, terms = 1;
    if (wide_is_zero(x) || x->exponent < -SERIES_PRECISION)
        return terms;
    digits_per_term = (uint8_t)(-1 - x->exponent);
    while (terms * digits_per_term < SERIES_PRECISION)
        ++terms;
    return terms;
}

/* ln x for x > 0: the mantissa m of x is matched from below by a product
   of factors 1 + 10^-k, kept with the gap m - product; ln m is the sum of
   the factors' logarithms plus ln(1 + gap / product). */
static void ln_by_factors(wide *result, const wide *x)
{
    uint8_t gap[FIXED_DIGITS];
    uint8_t product[FIXED_DIGITS];
    uint8_t sum[FIXED_DIGITS];
    uint8_t factor[FIXED_DIGITS];
    wide a, b;
    uint8_t k;

    set_one(product);
    digits_copy(gap, x->digit, FIXED_DIGITS);
    --gap[0];
    digits_clear(sum, FIXED_DIGITS);
    for (k = 0; k < FACTORS; ++k) {
        uint8_t count = 0;
        while (!digits_sub_shifted(gap, product, k, FIXED_DIGITS)) {
            digits_add_shifted(product, product, k, FIXED_DIGITS);
            ++count;
        }
        digits_add_shifted(gap, product, k, FIXED_DIGITS);
        load_digits(factor, ln_factor[k]);
        digits_add_multiple(sum, factor, count, FIXED_DIGITS);
    }
    /* gap / product < 10^-11, so ln(1 + gap / product) is gap / product to
       within 10^-22, and that is gap / m to within 10^-22 as well: m has
       fewer digits to divide by. */
    wide_from_digits(&a, gap, FIXED_DIGITS, 0, 0);
    b = *x;
    b.exponent = 0;
    wide_div(&a, &a, &b, REMAINDER_DIGITS);
    wide_from_digits(&b, sum, FIXED_DIGITS, 0, 0);
    wide_add(&a, &a, &b);
    wide_from_int(&b, x->exponent);
    load_constant(result, ln_10, 0);
    wide_mul(&b, &b, result);
    wide_add(result, &a, &b);
}

/* ln(1 + u) = u - u^2/2 + u^3/3 - ..., for small u: with v = -u,
   ln(1 + u) = -(v + v^2/2 + v^3/3 + ...) = u (1 + v (1/2 + v (1/3 + ...))). */
static void ln_series(wide *result, const wide *u)
{
    wide v, term, divisor, sum;
    uint8_t k;
    v = *u;
    v.negative = !u->negative;
    wide_from_int(&sum, 0);
    for (k = series_terms(u); k > 0; --k) {
        wide_mul(&sum, &sum, &v);
        wide_from_int(&term, 1);
        wide_from_int(&divisor, k);
        wide_div(&term, &term, &divisor, WIDE_DIGITS);
        wide_add(&sum, &sum, &term);
    }
    v.negative = u->negative;
    wide_mul(result, &sum, &v);
}

static void ln_wide(wide *result, const wide *x)
{
    wide u;
    wide_from_int(&u, 1);
    wide_sub(&u, x, &u);
    if (is_small(&u, LN_SERIES_EXPONENT))
        ln_series(result, &u);
    else
        ln_by_factors(result, x);
}

static void ln1p_wide(wide *result, const wide *u)
{
    wide x;
    if (is_small(u, LN_SERIES_EXPONENT)) {
        ln_series(result, u);
        return;
    }
    wide_from_int(&x, 1);
    wide_add(&x, &x, u);
    ln_by_factors(result, &x);
}

/* e^z: z = n ln 10 + r with 0 <= r < ln 10, and e^r is built as a product
   of factors 1 + 10^-k while their logarithms are taken from r. */
static void exp_wide(wide *result, const wide *z)
{
    uint8_t rest[FIXED_DIGITS];
    uint8_t product[FIXED_DIGITS];
    uint8_t factor[FIXED_DIGITS];
    wide r, ln10, a;
    int16_t n = 0;
    uint8_t fraction, i, k;

    if (!wide_is_zero(z) && z->exponent >= EXP_ARGUMENT_EXPONENT_LIMIT) {
        int16_t exponent = z->negative ? -FAR_OUT_OF_RANGE : FAR_OUT_OF_RANGE;
        wide_from_int(result, 1);
        result->exponent = exponent;
        return;
    }
    /* n from a few digits of z / ln 10, then put right: truncation and the
       estimate are each at most one off. */
    load_constant(&a, ln_10_inverse, -1);
    wide_round(&a, ESTIMATE_DIGITS);
    r = *z;
    wide_round(&r, ESTIMATE_DIGITS);
    wide_mul(&a, &r, &a);
    wide_trunc(&a, &n, &fraction);
    load_constant(&ln10, ln_10, 0);
    wide_from_int(&r, n);
    wide_mul(&r, &r, &ln10);
    wide_sub(&r, z, &r);
    while (r.negative) {
        --n;
        wide_add(&r, &r, &ln10);
    }
    while (wide_compare_magnitude(&r, &ln10) >= 0) {
        ++n;
        wide_sub(&r, &r, &ln10);
    }

    /* r as a fixed-point string: its exponent is 0 or below. */
    digits_clear(rest, FIXED_DIGITS);
    for (i = 0; i < WIDE_DIGITS && !wide_is_zero(&r); ++i)
        if (i - r.exponent < FIXED_DIGITS)
            rest[i - r.exponent] = r.digit[i];
    set_one(product);
    for (k = 0; k < FACTORS; ++k) {
        /* ln(1 + 10^-k) < 10^-k: its first k digits are zeros. */
        load_digits(factor, ln_factor[k]);
        while (!digits_sub_shifted(rest, factor + k, k, FIXED_DIGITS))
            digits_add_shifted(product, product, k, FIXED_DIGITS);
        digits_add_shifted(rest, factor + k, k, FIXED_DIGITS);
    }
    /* rest < 10^-11: e^rest = 1 + rest to within 10^-22, and rest times
       the product's first REMAINDER_DIGITS digits is enough (ln10 holds
       them: ln 10 is no longer needed). */
    wide_from_digits(&a, product, FIXED_DIGITS, 0, 0);
    wide_from_digits(&r, rest, FIXED_DIGITS, 0, 0);
    ln10 = a;
    wide_round(&ln10, REMAINDER_DIGITS);
    wide_mul(&r, &r, &ln10);
    wide_add(result, &a, &r);
    result->exponent += n;
}

/* e^z - 1 = z (1 + z/2 (1 + z/3 (1 + z/4 (...)))) for small z. */
static void expm1_wide(wide *result, const wide *z)
{
    wide one, divisor, sum;
    uint8_t k;
    wide_from_int(&one, 1);
    if (!is_small(z, EXPM1_SERIES_EXPONENT)) {
        exp_wide(result, z);
        wide_sub(result, result, &one);
        return;
    }
    sum = one;
    for (k = series_terms(z); k > 1; --k) {
        wide_from_int(&divisor, k);
        wide_mul(&sum, &sum, z);
        wide_div(&sum, &sum, &divisor, WIDE_DIGITS);
        wide_add(&sum, &sum, &one);
    }
    wide_mul(result, &sum, z);
}

/* 1 when x is an integer, with *odd set to its parity. */
static uint8_t is_integer(const decimal *x, uint8_t *odd)
{
    int8_t last = x->exponent;
    uint8_t i;
    *odd = 0;
    if (last < 0)
        return dec_is_zero(x);
    for (i = (uint8_t)last + 1; i < DEC_DIGITS; ++i)
        if (x->digit[i] != 0)
            return 0;
    if (last < DEC_DIGITS)
        *odd = x->digit[last] & 1;
    return 1;
}

/* y^x, or y^x - 1 when minus_one. When y is 1 + u, u is given too (else
   null) so that ln y keeps its digits for y close to 1. */
static void power(decimal *result, const wide *y, const wide *u, const decimal *x, uint8_t minus_one)
{
    wide z, w;
    uint8_t odd = 0;
    if (dec_is_zero(x)) {
        dec_from_int(result, minus_one ? 0 : 1);
        return;
    }
    if (wide_is_zero(y)) {
        if (x->negative)
            dec_make_error(result, DEC_DIVIDE_BY_ZERO);
        else
            dec_from_int(result, minus_one ? -1 : 0);
        return;
    }
    if (y->negative) {
        if (!is_integer(x, &odd)) {
            dec_make_error(result, DEC_INVALID);
            return;
        }
        w = *y;
        w.negative = 0;
        ln_wide(&z, &w);
    } else if (u) {
        ln1p_wide(&z, u);
    } else {
        ln_wide(&z, y);
    }
    dec_to_wide(&w, x);
    wide_mul(&z, &z, &w);
    if (minus_one && !odd) {
        expm1_wide(&w, &z);
    } else {
        exp_wide(&w, &z);
        w.negative = odd;
        if (minus_one) {
            wide_from_int(&z, 1);
            wide_sub(&w, &w, &z);
        }
    }
    dec_from_wide(result, &w);
}

/* Takes the error of x, or DEC_INVALID when x <= limit; returns 1 then. */
static uint8_t outside_domain(decimal *result, const decimal *x, int16_t limit)
{
    decimal bound;
    if (dec_take_error(result, x, 0))
        return 1;
    dec_from_int(&bound, limit);
    if (dec_compare(x, &bound) > 0)
        return 0;
    dec_make_error(result, DEC_INVALID);
    return 1;
}

static void log10_wide(wide *result, const wide *x)
{
    wide c;
    ln_wide(result, x);
    load_constant(&c, ln_10_inverse, -1);
    wide_mul(result, result, &c);
}

static void exp10_wide(wide *result, const wide *x)
{
    wide c;
    load_constant(&c, ln_10, 0);
    wide_mul(result, x, &c);
    exp_wide(result, result);
}

/* A function of working numbers applied to a decimal, rounded once. */
static void apply(decimal *result, const decimal *x, void (*function)(wide *, const wide *))
{
    wide w;
    dec_to_wide(&w, x);
    function(&w, &w);
    dec_from_wide(result, &w);
}

void dec_ln(decimal *result, const decimal *x)
{
    if (!outside_domain(result, x, 0))
        apply(result, x, ln_wide);
}

void dec_log10(decimal *result, const decimal *x)
{
    if (!outside_domain(result, x, 0))
        apply(result, x, log10_wide);
}

void dec_ln1p(decimal *result, const decimal *x)
{
    if (!outside_domain(result, x, -1))
        apply(result, x, ln1p_wide);
}

void dec_exp(decimal *result, const decimal *x)
{
    if (!dec_take_error(result, x, 0))
        apply(result, x, exp_wide);
}

void dec_exp10(decimal *result, const decimal *x)
{
    if (!dec_take_error(result, x, 0))
        apply(result, x, exp10_wide);
}

void dec_expm1(decimal *result, const decimal *x)
{
    if (!dec_take_error(result, x, 0))
        apply(result, x, expm1_wide);
}

void dec_pow(decimal *result, const decimal *y, const decimal *x)
{
    wide w;
    if (dec_take_error(result, y, x))
        return;
    dec_to_wide(&w, y);
    power(result, &w, 0, x, 0);
}

static void compound(decimal *result, const decimal *i, const decimal *n, uint8_t minus_one)
{
    wide u, y;
    if (dec_take_error(result, i, n))
        return;
    dec_to_wide(&u, i);
    wide_from_int(&y, 1);
    wide_add(&y, &y, &u);
    power(result, &y, &u, n, minus_one);
}

void dec_compound(decimal *result, const decimal *i, const decimal *n)
{
    compound(result, i, n, 0);
}

void dec_compound_m1(decimal *result, const decimal *i, const decimal *n)
{
    compound(result, i, n, 1);
}

/* Both ways go through ln(1 + the rate of each part), which is
   ln(1 + nominal/n) and ln(1 + effective)/n, in working numbers, so that
   the result is rounded once. */
static void convert_rate(decimal *result, const decimal *rate, const decimal *n, uint8_t to_nominal)
{
    wide u, w, one;
    int8_t side;
    if (dec_take_error(result, rate, n))
        return;
    if (dec_is_zero(n) || dec_is_negative(n)) {
        dec_make_error(result, DEC_INVALID);
        return;
    }
    dec_to_wide(&u, rate);
    dec_to_wide(&w, n);
    if (!to_nominal)
        wide_div(&u, &u, &w, WIDE_DIGITS);
    wide_from_int(&one, 1);
    side = u.negative ? wide_compare_magnitude(&u, &one) : -1;
    if (side > 0) {
        dec_make_error(result, DEC_INVALID);
        return;
    }
    /* All lost in each part is all lost over the span, and the reverse. */
    if (side == 0) {
        if (to_nominal)
            dec_neg(result, n);
        else
            dec_from_int(result, -1);
        return;
    }
    ln1p_wide(&u, &u);
    if (to_nominal)
        wide_div(&u, &u, &w, WIDE_DIGITS);
    else
        wide_mul(&u, &u, &w);
    expm1_wide(&u, &u);
    if (to_nominal)
        wide_mul(&u, &u, &w);
    dec_from_wide(result, &u);
}

void dec_effective_rate(decimal *result, const decimal *nominal, const decimal *n)
{
    convert_rate(result, nominal, n, 0);
}

void dec_nominal_rate(decimal *result, const decimal *effective, const decimal *n)
{
    convert_rate(result, effective, n, 1);
}
