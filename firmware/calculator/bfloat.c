/* Binary floating point: the operations work on four 16-bit limbs, the
   three of the mantissa and a guard limb below them, and round the guard
   limb away once (half up). */
#include "bfloat.h"

#define WORK_LIMBS (BFLOAT_LIMBS + 1)
#define LIMB_BITS 16
#define TOP_BIT 0x8000u
/* Products and quotients below 2^EXPONENT_MIN are zero (powers of a
   rate over a million periods come there), above 2^EXPONENT_MAX they
   stay there: far from where the exponent would wrap. */
#define EXPONENT_MIN (-30000)
#define EXPONENT_MAX 30000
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

void bf_zero(bfloat *result)
{
    result->m[0] = result->m[1] = result->m[2] = 0;
    result->exponent = 0;
    result->negative = 0;
}

uint8_t bf_is_zero(const bfloat *a)
{
    return a->m[0] == 0;
}

uint8_t bf_is_negative(const bfloat *a)
{
    return a->negative;
}

int16_t bf_exponent(const bfloat *a)
{
    return a->exponent;
}

static void shift_left_one(uint16_t *w)
{
    uint8_t i;
    for (i = 0; i < WORK_LIMBS - 1; ++i)
        w[i] = (uint16_t)((w[i] << 1) | ((w[i + 1] & TOP_BIT) ? 1 : 0));
    w[WORK_LIMBS - 1] <<= 1;
}

/* Right by any number of bits below ALIGNMENT_LIMIT; what leaves the
   guard limb is dropped. */
static void shift_right(uint16_t *w, uint8_t bits)
{
    uint8_t i;
    for (; bits >= LIMB_BITS; bits -= LIMB_BITS) {
        for (i = WORK_LIMBS - 1; i > 0; --i)
            w[i] = w[i - 1];
        w[0] = 0;
    }
    if (bits == 0)
        return;
    for (i = WORK_LIMBS - 1; i > 0; --i)
        w[i] = (uint16_t)((w[i] >> bits) | (w[i - 1] << (LIMB_BITS - bits)));
    w[0] >>= bits;
}

/* 0.w * 2^exponent, normalised and rounded to nearest into result. */
static void finish(bfloat *result, uint16_t *w, int16_t exponent, uint8_t negative)
{
    uint8_t i;
    while (w[0] == 0) {
        if (w[1] == 0 && w[2] == 0 && w[3] == 0) {
            bf_zero(result);
            return;
        }
        for (i = 0; i < WORK_LIMBS - 1; ++i)
            w[i] = w[i + 1];
        w[WORK_LIMBS - 1] = 0;
        exponent -= LIMB_BITS;
    }
    while (!(w[0] & TOP_BIT)) {
        shift_left_one(w);
        --exponent;
    }
    if ((w[3] & TOP_BIT) && ++w[2] == 0 && ++w[1] == 0 && ++w[0] == 0) {
        w[0] = TOP_BIT;
        ++exponent;
    }
    for (i = 0; i < BFLOAT_LIMBS; ++i)
        result->m[i] = w[i];
    result->exponent = exponent;
    result->negative = negative;
}

static void load(uint16_t *w, const bfloat *a)
{
    uint8_t i;
    for (i = 0; i < BFLOAT_LIMBS; ++i)
        w[i] = a->m[i];
    w[BFLOAT_LIMBS] = 0;
}

void bf_from_int(bfloat *result, int16_t value)
{
    uint16_t w[WORK_LIMBS] = {0, 0, 0, 0};
    w[0] = value < 0 ? (uint16_t)-(uint16_t)value : (uint16_t)value;
    finish(result, w, LIMB_BITS, value < 0);
}

void bf_from_uint32(bfloat *result, uint32_t value)
{
    uint16_t w[WORK_LIMBS] = {0, 0, 0, 0};
    w[0] = (uint16_t)(value >> LIMB_BITS);
    w[1] = (uint16_t)value;
    finish(result, w, 2 * LIMB_BITS, 0);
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

/* a + b, with b's sign taken as b_negative. */
static void add_signed(bfloat *result, const bfloat *a, const bfloat *b, uint8_t b_negative)
{
    uint16_t big[WORK_LIMBS], small[WORK_LIMBS];
    const bfloat *larger = a, *smaller = b;
    uint8_t negative = a->negative, other = b_negative;
    uint16_t carry = 0, sum;
    int16_t exponent, difference;
    int8_t i;

    if (bf_compare_magnitude(a, b) < 0) {
        larger = b;
        smaller = a;
        negative = b_negative;
        other = a->negative;
    }
    exponent = larger->exponent;
    difference = (int16_t)(exponent - smaller->exponent);
    if (bf_is_zero(smaller) || difference >= ALIGNMENT_LIMIT) {
        *result = *larger;
        result->negative = bf_is_zero(larger) ? 0 : negative;
        return;
    }
    load(big, larger);
    load(small, smaller);
    shift_right(small, (uint8_t)difference);
    if (negative == other) {
        for (i = WORK_LIMBS - 1; i >= 0; --i) {
            sum = (uint16_t)(big[i] + small[i]);
            big[i] = (uint16_t)(sum + carry);
            carry = (uint16_t)(sum < small[i] || big[i] < sum);
        }
        if (carry) {
            shift_right(big, 1);
            big[0] |= TOP_BIT;
            ++exponent;
        }
    } else {
        for (i = WORK_LIMBS - 1; i >= 0; --i) {
            sum = (uint16_t)(big[i] - small[i] - carry);
            carry = (uint16_t)(big[i] < small[i] || (big[i] == small[i] && carry));
            big[i] = sum;
        }
    }
    finish(result, big, exponent, negative);
}

void bf_add(bfloat *result, const bfloat *a, const bfloat *b)
{
    add_signed(result, a, b, b->negative);
}

void bf_sub(bfloat *result, const bfloat *a, const bfloat *b)
{
    add_signed(result, a, b, (uint8_t)(!b->negative && !bf_is_zero(b)));
}

/* Adds value to the product's limb k and carries on towards limb 0. */
static void add_at(uint16_t *product, int8_t k, uint16_t value)
{
    uint16_t sum;
    while (value && k >= 0) {
        sum = (uint16_t)(product[k] + value);
        value = (uint16_t)(sum < value);
        product[k] = sum;
        --k;
    }
}

/* The exponent of a product or quotient, kept within int16_t. */
static int16_t product_exponent(int32_t exponent)
{
    if (exponent < EXPONENT_MIN - LIMB_BITS)
        return EXPONENT_MIN - LIMB_BITS;
    if (exponent > EXPONENT_MAX)
        return EXPONENT_MAX;
    return (int16_t)exponent;
}

void bf_mul(bfloat *result, const bfloat *a, const bfloat *b)
{
    uint16_t product[2 * BFLOAT_LIMBS] = {0, 0, 0, 0, 0, 0};
    uint32_t term;
    int8_t i, j;
    if (bf_is_zero(a) || bf_is_zero(b)) {
        bf_zero(result);
        return;
    }
    for (i = BFLOAT_LIMBS - 1; i >= 0; --i)
        for (j = BFLOAT_LIMBS - 1; j >= 0; --j) {
            term = (uint32_t)a->m[i] * b->m[j];
            add_at(product, (int8_t)(i + j + 1), (uint16_t)term);
            add_at(product, (int8_t)(i + j), (uint16_t)(term >> LIMB_BITS));
        }
    finish(result, product, product_exponent((int32_t)a->exponent + b->exponent),
           (uint8_t)(a->negative != b->negative));
    if (result->exponent < EXPONENT_MIN)
        bf_zero(result);
}

static uint8_t at_least(const uint16_t *a, const uint16_t *b)
{
    uint8_t i;
    for (i = 0; i < WORK_LIMBS; ++i)
        if (a[i] != b[i])
            return a[i] > b[i];
    return 1;
}

/* Long division, one quotient bit a round: the remainder, one bit wider
   than the divisor, is kept in WORK_LIMBS limbs shifted right by one. */
void bf_div(bfloat *result, const bfloat *a, const bfloat *b)
{
    uint16_t remainder[WORK_LIMBS], divisor[WORK_LIMBS], quotient[WORK_LIMBS] = {0, 0, 0, 0};
    uint16_t borrow, difference;
    uint8_t bit;
    int8_t i;
    if (bf_is_zero(a) || bf_is_zero(b)) {
        bf_zero(result);
        return;
    }
    load(remainder, a);
    load(divisor, b);
    shift_right(remainder, 1);
    shift_right(divisor, 1);
    for (bit = 0; bit < WORK_LIMBS * LIMB_BITS; ++bit) {
        shift_left_one(quotient);
        if (at_least(remainder, divisor)) {
            borrow = 0;
            for (i = WORK_LIMBS - 1; i >= 0; --i) {
                difference = (uint16_t)(remainder[i] - divisor[i] - borrow);
                borrow = (uint16_t)(remainder[i] < divisor[i] || (remainder[i] == divisor[i] && borrow));
                remainder[i] = difference;
            }
            quotient[WORK_LIMBS - 1] |= 1;
        }
        shift_left_one(remainder);
    }
    /* The first quotient bit stands for 2^0: a / b lies between 1/2 and 2. */
    finish(result, quotient, product_exponent((int32_t)a->exponent - b->exponent + 1),
           (uint8_t)(a->negative != b->negative));
    if (result->exponent < EXPONENT_MIN)
        bf_zero(result);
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
        shift_right(fraction, (uint8_t)-y.exponent);
    for (i = 0; i < DECIMAL_DIGITS_OUT; ++i)
        digits[i] = (uint8_t)times_ten_plus(fraction, 0);
    dec_from_digits(result, digits, DECIMAL_DIGITS_OUT, (int16_t)(k - DECIMAL_DIGITS_OUT), a->negative);
}
