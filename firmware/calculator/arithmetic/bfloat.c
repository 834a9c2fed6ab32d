/* Binary floating point: the operations work on four 16-bit limbs, the
   three of the mantissa and a guard limb below them, with the mantissa
   arithmetic of mantissa.h, and round the guard limb away once (half up). */
#include "bfloat.h"

#include "mantissa.h"

#define WORK_LIMBS (BFLOAT_LIMBS + 1)
#define LIMB_BITS 16
#define TOP_BIT 0x8000u
/* Results below 2^EXPONENT_MIN are zero (powers of a rate over a million
   periods come there), above 2^EXPONENT_MAX they stay there; the sum of
   two exponents stays within int16_t. */
#define EXPONENT_MIN (-16000)
#define EXPONENT_MAX 16000
/* An operand this many bits below the other one leaves it unchanged. */
#define ALIGNMENT_LIMIT (WORK_LIMBS * LIMB_BITS)

/* Powers of ten 10^(2^k) and 10^-(2^k), rounded to nearest: enough for
   decimal exponents up to 127 either way in one pass. */
#define POWERS_OF_TEN 7
#define POWER_OF_TEN_REACH 127
static const bfloat ten_to_the[POWERS_OF_TEN] = {
    {{0xA000, 0x0000, 0x0000}, 4, 0},    /* 10^1 */
    {{0xC800, 0x0000, 0x0000}, 7, 0},    /* 10^2 */
    {{0x9C40, 0x0000, 0x0000}, 14, 0},   /* 10^4 */
    {{0xBEBC, 0x2000, 0x0000}, 27, 0},   /* 10^8 */
    {{0x8E1B, 0xC9BF, 0x0400}, 54, 0},   /* 10^16 */
    {{0x9DC5, 0xADA8, 0x2B71}, 107, 0},  /* 10^32 */
    {{0xC278, 0x1F49, 0xFFD0}, 213, 0},  /* 10^64 */
};
static const bfloat ten_to_the_minus[POWERS_OF_TEN] = {
    {{0xCCCC, 0xCCCC, 0xCCCD}, -3, 0},   /* 10^-1 */
    {{0xA3D7, 0x0A3D, 0x70A4}, -6, 0},   /* 10^-2 */
    {{0xD1B7, 0x1758, 0xE219}, -13, 0},  /* 10^-4 */
    {{0xABCC, 0x7711, 0x8462}, -26, 0},  /* 10^-8 */
    {{0xE695, 0x94BE, 0xC44E}, -53, 0},  /* 10^-16 */
    {{0xCFB1, 0x1EAD, 0x453A}, -106, 0}, /* 10^-32 */
    {{0xA87F, 0xEA27, 0xA53A}, -212, 0}, /* 10^-64 */
};

/* Digits converted to a decimal: one more than it keeps, and one for a
   leading zero that the estimate of the decimal exponent may leave. */
#define DECIMAL_DIGITS_OUT (DEC_DIGITS + 2)
/* log10(2) as 1233 / 4096, for the decimal exponent of a binary one. */
#define LOG10_2_NUMERATOR 1233
#define LOG10_2_DENOMINATOR 4096
/* Beyond these binary exponents a decimal overflows or is zero. */
#define DECIMAL_EXPONENT_REACH 340

const bfloat bf_one = {{TOP_BIT, 0, 0}, 1, 0};

void bf_zero(bfloat *result)
{
    result->m[0] = result->m[1] = result->m[2] = 0;
    result->exponent = 0;
    result->negative = 0;
}

/* 0.w * 2^exponent, normalised and rounded to nearest into result. */
static void finish(bfloat *result, uint16_t *w, int16_t exponent, uint8_t negative)
{
    if (!(w[0] & TOP_BIT)) {
        if ((w[0] | w[1] | w[2] | w[3]) == 0) {
            bf_zero(result);
            return;
        }
        exponent -= mantissa_normalize(w);
    }
    if ((w[3] & TOP_BIT) && ++w[2] == 0 && ++w[1] == 0 && ++w[0] == 0) {
        w[0] = TOP_BIT;
        ++exponent;
    }
    if (exponent < EXPONENT_MIN) {
        bf_zero(result);
        return;
    }
    result->m[0] = w[0];
    result->m[1] = w[1];
    result->m[2] = w[2];
    result->exponent = exponent > EXPONENT_MAX ? EXPONENT_MAX : exponent;
    result->negative = negative;
}

static inline void load(uint16_t *w, const bfloat *a)
{
    w[0] = a->m[0];
    w[1] = a->m[1];
    w[2] = a->m[2];
    w[3] = 0;
}

void bf_from_int(bfloat *result, int16_t value)
{
    uint16_t w[WORK_LIMBS];
    w[0] = value < 0 ? (uint16_t)-(uint16_t)value : (uint16_t)value;
    w[1] = w[2] = w[3] = 0;
    finish(result, w, LIMB_BITS, value < 0);
}

int8_t bf_compare_magnitude(const bfloat *a, const bfloat *b)
{
    uint8_t i;
    if (bf_is_zero(a) || bf_is_zero(b))
        return (int8_t)(!bf_is_zero(a) - !bf_is_zero(b));
    if (a->exponent != b->exponent)
        return a->exponent > b->exponent ? 1 : -1;
    for (i = 0; i < BFLOAT_LIMBS; ++i)
        if (a->m[i] != b->m[i])
            return a->m[i] > b->m[i] ? 1 : -1;
    return 0;
}

int8_t bf_compare(const bfloat *a, const bfloat *b)
{
    int8_t magnitude;
    if (a->negative != b->negative && !(bf_is_zero(a) && bf_is_zero(b)))
        return bf_is_zero(a) ? (b->negative ? 1 : -1) : (a->negative ? -1 : 1);
    magnitude = bf_compare_magnitude(a, b);
    return a->negative ? (int8_t)-magnitude : magnitude;
}

void bf_neg(bfloat *result, const bfloat *a)
{
    *result = *a;
    result->negative = !a->negative && !bf_is_zero(a);
}

void bf_abs(bfloat *result, const bfloat *a)
{
    *result = *a;
    result->negative = 0;
}

void bf_scale(bfloat *result, const bfloat *a, int16_t n)
{
    *result = *a;
    if (!bf_is_zero(a))
        result->exponent += n;
}

/* bf_add, bf_sub and bf_mul: on the H8/300 in bfloat_operations.s, with
   the same steps. */
#ifndef __H8300__

/* a + b, with b's sign taken as b_negative. */
static void add_signed(bfloat *result, const bfloat *a, const bfloat *b, uint8_t b_negative)
{
    uint16_t big[WORK_LIMBS], small[WORK_LIMBS];
    const bfloat *larger = a, *smaller = b;
    uint8_t negative = a->negative, other = b_negative;
    int16_t difference;

    if (bf_compare_magnitude(a, b) < 0) {
        larger = b;
        smaller = a;
        negative = b_negative;
        other = a->negative;
    }
    difference = (int16_t)(larger->exponent - smaller->exponent);
    if (bf_is_zero(smaller) || difference >= ALIGNMENT_LIMIT) {
        *result = *larger;
        result->negative = bf_is_zero(larger) ? 0 : negative;
        return;
    }
    load(big, larger);
    load(small, smaller);
    mantissa_shift_right(small, (uint8_t)difference);
    difference = larger->exponent;
    if (negative != other) {
        mantissa_subtract(big, small);
    } else if (mantissa_add(big, small)) {
        mantissa_shift_right(big, 1);
        big[0] |= TOP_BIT;
        ++difference;
    }
    finish(result, big, difference, negative);
}

void bf_add(bfloat *result, const bfloat *a, const bfloat *b)
{
    add_signed(result, a, b, b->negative);
}

void bf_sub(bfloat *result, const bfloat *a, const bfloat *b)
{
    add_signed(result, a, b, (uint8_t)(!b->negative && !bf_is_zero(b)));
}

void bf_mul(bfloat *result, const bfloat *a, const bfloat *b)
{
    uint16_t product[2 * BFLOAT_LIMBS];
    if (bf_is_zero(a) || bf_is_zero(b)) {
        bf_zero(result);
        return;
    }
    mantissa_product(product, a->m, b->m);
    finish(result, product, (int16_t)(a->exponent + b->exponent), (uint8_t)(a->negative != b->negative));
}

#endif

void bf_div(bfloat *result, const bfloat *a, const bfloat *b)
{
    uint16_t quotient[WORK_LIMBS];
    if (bf_is_zero(a) || bf_is_zero(b)) {
        bf_zero(result);
        return;
    }
    mantissa_quotient(quotient, a->m, b->m);
    /* The quotient's top bit stands for 2^0: a / b lies between 1/2 and 2. */
    finish(result, quotient, (int16_t)(a->exponent - b->exponent + 1),
           (uint8_t)(a->negative != b->negative));
}

/* a * 10^power */
static void scale_decimal(bfloat *result, const bfloat *a, int16_t power)
{
    const bfloat *table = power < 0 ? ten_to_the_minus : ten_to_the;
    uint16_t left = (uint16_t)(power < 0 ? -power : power);
    uint8_t k;
    *result = *a;
    while (left > 0) {
        uint16_t step = left > POWER_OF_TEN_REACH ? POWER_OF_TEN_REACH : left;
        left -= step;
        for (k = 0; k < POWERS_OF_TEN; ++k)
            if (step & (1u << k))
                bf_mul(result, result, &table[k]);
    }
}

/* w = w * 10 + digit, on the integer held in the limbs (w[3] the lowest);
   returns what spills over the top limb. */
static uint16_t times_ten_plus(uint16_t *w, uint8_t digit)
{
    uint32_t t;
    uint16_t carry = digit;
    int8_t i;
    for (i = WORK_LIMBS - 1; i >= 0; --i) {
        t = ((uint32_t)w[i] << 3) + ((uint32_t)w[i] << 1) + carry;
        w[i] = (uint16_t)t;
        carry = (uint16_t)(t >> LIMB_BITS);
    }
    return carry;
}

void bf_from_decimal(bfloat *result, const decimal *a)
{
    uint16_t w[WORK_LIMBS] = {0, 0, 0, 0};
    bfloat integer;
    uint8_t i;
    if (dec_status(a) != DEC_OK || dec_is_zero(a)) {
        bf_zero(result);
        return;
    }
    for (i = 0; i < DEC_DIGITS; ++i)
        times_ten_plus(w, dec_digit(a, i));
    finish(&integer, w, WORK_LIMBS * LIMB_BITS, dec_is_negative(a));
    scale_decimal(result, &integer, (int16_t)(dec_exponent(a) - (DEC_DIGITS - 1)));
}

/* The digits of |a| = 0.d1d2... * 10^k, taken one at a time from the
   fraction by multiplying it by ten. */
void bf_to_decimal(decimal *result, const bfloat *a)
{
    uint8_t digits[DECIMAL_DIGITS_OUT];
    uint16_t fraction[WORK_LIMBS];
    bfloat y;
    int32_t scaled;
    int16_t k;
    uint8_t i;

    if (bf_is_zero(a) || a->exponent < -DECIMAL_EXPONENT_REACH) {
        dec_zero(result);
        return;
    }
    if (a->exponent > DECIMAL_EXPONENT_REACH) {
        dec_make_error(result, DEC_OVERFLOW);
        return;
    }
    /* k = floor(exponent log10 2) + 1, so that 10^(k-2) < |a| < 10^k. */
    scaled = (int32_t)a->exponent * LOG10_2_NUMERATOR;
    k = (int16_t)(scaled >= 0 ? scaled / LOG10_2_DENOMINATOR
                              : -((-scaled + LOG10_2_DENOMINATOR - 1) / LOG10_2_DENOMINATOR));
    ++k;
    bf_abs(&y, a);
    scale_decimal(&y, &y, (int16_t)-k);
    if (y.exponent > 0) {
        scale_decimal(&y, &y, -1);
        ++k;
    }
    load(fraction, &y);
    if (y.exponent < 0)
        mantissa_shift_right(fraction, (uint8_t)-y.exponent);
    for (i = 0; i < DECIMAL_DIGITS_OUT; ++i)
        digits[i] = (uint8_t)times_ten_plus(fraction, 0);
    dec_from_digits(result, digits, DECIMAL_DIGITS_OUT, (int16_t)(k - DECIMAL_DIGITS_OUT), a->negative);
}
