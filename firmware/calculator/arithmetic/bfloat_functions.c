/* e^x by its reduction to e^w, |w| <= ln 2 / 2, then to w / 2^h below
   1/16 for a Taylor series of up to eight terms, squared back up h times;
   ln x by its reduction to a mantissa m within sqrt(2) of 1 and the series
   of 2 atanh((m - 1) / (m + 1)), ln(1 + x) near x = 0 by that of
   2 atanh(x / (2 + x)). Each series takes only the terms that its argument
   needs. Constants rounded to nearest. */
#include "bfloat_functions.h"

#define TOP_BIT 0x8000u
/* |x| from 2^LARGEST_EXPONENT on: e^x is beyond the bfloat range. */
#define LARGEST_EXPONENT 13
/* e^w - 1 halves w until it is below 2^-HALVED_EXPONENT. */
#define HALVED_EXPONENT 4
#define EXP_TERMS 7
#define LN_TERMS 9

/* ln 2 in two parts: k ln2_high is exact for any k of 16 bits. */
static const bfloat ln2 = {{0xB172, 0x17F7, 0xD1CF}, 0, 0};
static const bfloat ln2_high = {{0xB172, 0x17F8, 0x0000}, 0, 0};
static const bfloat ln2_low = {{0xB8C2, 0x1950, 0xD871}, -34, 1};
static const bfloat one_over_ln2 = {{0xB8AA, 0x3B29, 0x5C18}, 1, 0};
/* 1/8!, 1/7!, ..., 1/2! */
static const bfloat exp_coefficient[EXP_TERMS] = {
    {{0xD00D, 0x00D0, 0x0D01}, -15, 0},
    {{0xD00D, 0x00D0, 0x0D01}, -12, 0},
    {{0xB60B, 0x60B6, 0x0B61}, -9, 0},
    {{0x8888, 0x8888, 0x8889}, -6, 0},
    {{0xAAAA, 0xAAAA, 0xAAAB}, -4, 0},
    {{0xAAAA, 0xAAAA, 0xAAAB}, -2, 0},
    {{0x8000, 0x0000, 0x0000}, 0, 0},
};
/* For x below 2^-e, 1/8!, then 1/7!, ... are not needed from these e on
   (1/2! always is). */
static const uint8_t exp_unneeded_from[EXP_TERMS - 1] = {5, 7, 9, 11, 16, 24};
/* 1/19, 1/17, ..., 1/3 */
static const bfloat ln_coefficient[LN_TERMS] = {
    {{0xD794, 0x35E5, 0x0D79}, -4, 0},
    {{0xF0F0, 0xF0F0, 0xF0F1}, -4, 0},
    {{0x8888, 0x8888, 0x8889}, -3, 0},
    {{0x9D89, 0xD89D, 0x89D9}, -3, 0},
    {{0xBA2E, 0x8BA2, 0xE8BA}, -3, 0},
    {{0xE38E, 0x38E3, 0x8E39}, -3, 0},
    {{0x9249, 0x2492, 0x4925}, -2, 0},
    {{0xCCCC, 0xCCCC, 0xCCCD}, -2, 0},
    {{0xAAAA, 0xAAAA, 0xAAAB}, -1, 0},
};
/* For s below 2^-e, 1/19, then 1/17, ... are not needed from these e on;
   below 3 - 2 sqrt(2) all are. */
static const uint8_t ln_unneeded_from[LN_TERMS] = {3, 3, 4, 4, 5, 6, 8, 12, 25};
/* The top limb of sqrt(1/2)'s mantissa: a mantissa below it is doubled. */
#define SQRT_HALF_TOP 0xB505u
/* ln(1 + x) takes x itself for |x| below 2^NEAR_ONE_EXPONENT = 1/4. */
#define NEAR_ONE_EXPONENT (-2)

/* The nearest integer to a, |a| < 2^LARGEST_EXPONENT (halves away from
   zero). */
static int16_t nearest_integer(const bfloat *a)
{
    uint16_t magnitude;
    if (bf_is_zero(a) || a->exponent < 0)
        return 0;
    /* |a| = 0.m 2^e: the integer part is the top e bits of m, the half
       the bit below them. */
    magnitude = (uint16_t)(a->m[0] >> (16 - a->exponent - 1));
    magnitude = (uint16_t)((magnitude + 1) >> 1);
    return a->negative ? (int16_t)-magnitude : (int16_t)magnitude;
}

/* How many of a series' coefficients, its highest first, are not needed
   for an argument below 2^-e: the first term left out is then below 2^-50
   of the sum. */
static uint8_t unneeded(const uint8_t *from, uint8_t count, int16_t exponent)
{
    uint8_t k = 0;
    while (k < count && -exponent >= from[k])
        ++k;
    return k;
}

/* e^w - 1 for |w| <= ln 2 / 2: w halved until below 2^-4, the series,
   then e^2y - 1 = E (E + 2) for E = e^y - 1 back up. */
static void expm1_reduced(bfloat *result, const bfloat *w)
{
    bfloat x, sum, two;
    uint8_t k, halvings = 0;
    if (bf_is_zero(w)) {
        bf_zero(result);
        return;
    }
    if (bf_exponent(w) > -HALVED_EXPONENT)
        halvings = (uint8_t)(bf_exponent(w) + HALVED_EXPONENT);
    bf_scale(&x, w, (int16_t)-halvings);
    k = unneeded(exp_unneeded_from, EXP_TERMS - 1, bf_exponent(&x));
    sum = exp_coefficient[k];
    for (++k; k < EXP_TERMS; ++k) {
        bf_mul(&sum, &sum, &x);
        bf_add(&sum, &sum, &exp_coefficient[k]);
    }
    bf_mul(&sum, &sum, &x);
    bf_mul(&sum, &sum, &x);
    bf_add(result, &sum, &x);
    bf_add(&two, &bf_one, &bf_one);
    for (k = 0; k < halvings; ++k) {
        bf_add(&sum, result, &two);
        bf_mul(result, result, &sum);
    }
}

void bf_exp_parts(bfloat *power, bfloat *minus_one, const bfloat *x)
{
    bfloat w, t, limit;
    int16_t k;
    if (!bf_is_zero(x) && x->exponent > LARGEST_EXPONENT) {
        if (x->negative) {
            bf_zero(power);
            bf_from_int(minus_one, -1);
            return;
        }
        bf_scale(&limit, &bf_one, LARGEST_EXPONENT);
        x = &limit;
    }
    /* x = k ln 2 + w; k is 0 for |x| below 1/4 */
    k = 0;
    w = *x;
    if (!bf_is_zero(x) && bf_exponent(x) > -2) {
        bf_mul(&t, x, &one_over_ln2);
        k = nearest_integer(&t);
        bf_from_int(&t, k);
        bf_mul(&w, &t, &ln2_high);
        bf_sub(&w, x, &w);
        bf_mul(&t, &t, &ln2_low);
        bf_sub(&w, &w, &t);
    }
    expm1_reduced(&w, &w);
    /* e^x = 2^k (1 + E), e^x - 1 = 2^k E + (2^k - 1) */
    bf_add(power, &w, &bf_one);
    bf_scale(power, power, k);
    bf_scale(minus_one, &w, k);
    if (k != 0) {
        bf_scale(&t, &bf_one, k);
        bf_sub(&t, &t, &bf_one);
        bf_add(minus_one, minus_one, &t);
    }
}

/* 2 atanh(s) = ln((1 + s) / (1 - s)), for |s| <= 3 - 2 sqrt(2) */
static void ln_series(bfloat *result, const bfloat *s)
{
    bfloat z, sum;
    uint8_t k;
    bf_mul(&z, s, s);
    sum = bf_one;
    k = unneeded(ln_unneeded_from, LN_TERMS, bf_exponent(s));
    if (k < LN_TERMS) {
        sum = ln_coefficient[k];
        for (++k; k < LN_TERMS; ++k) {
            bf_mul(&sum, &sum, &z);
            bf_add(&sum, &sum, &ln_coefficient[k]);
        }
        bf_mul(&sum, &sum, &z);
        bf_add(&sum, &sum, &bf_one);
    }
    bf_mul(&sum, &sum, s);
    bf_scale(result, &sum, 1);
}

void bf_ln(bfloat *result, const bfloat *x)
{
    bfloat m, s;
    int16_t exponent;
    if (bf_is_zero(x) || x->negative) {
        bf_zero(result);
        return;
    }
    /* x = 2^exponent m, sqrt(1/2) <= m < sqrt(2) */
    m = *x;
    exponent = x->exponent;
    m.exponent = 0;
    if (m.m[0] < SQRT_HALF_TOP) {
        m.exponent = 1;
        --exponent;
    }
    bf_sub(&s, &m, &bf_one);
    bf_add(&m, &m, &bf_one);
    bf_div(&s, &s, &m);
    ln_series(result, &s);
    bf_from_int(&m, exponent);
    bf_mul(&m, &m, &ln2);
    bf_add(result, result, &m);
}

void bf_ln1p(bfloat *result, const bfloat *x)
{
    bfloat s;
    if (bf_is_zero(x) || bf_exponent(x) > NEAR_ONE_EXPONENT) {
        bf_add(&s, &bf_one, x);
        bf_ln(result, &s);
        return;
    }
    /* s = x / (2 + x), from x itself */
    bf_add(&s, &bf_one, &bf_one);
    bf_add(&s, &s, x);
    bf_div(&s, x, &s);
    ln_series(result, &s);
}
