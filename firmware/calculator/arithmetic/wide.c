/* Working numbers of 24 digits: alignment, normalisation and the four
   operations. */
#include "wide.h"

#include "digits.h"

/* Decimal digits of an int16_t. */
#define INT_DIGITS 5

/* Digits kept of a product: the tens, 24 digits and two guard digits. */
#define PRODUCT_DIGITS (WIDE_DIGITS + 3)

/* Room for a carry digit in front of a sum of two aligned operands. */
#define SUM_DIGITS (WIDE_DIGITS + 1)

static void set_zero(wide *result)
{
    digits_clear(result->digit, WIDE_DIGITS);
    result->exponent = 0;
    result->negative = 0;
}

void wide_from_digits(wide *result, const uint8_t *digits, uint8_t count, int16_t exponent,
                      uint8_t negative)
{
    uint8_t i = 0;
    while (i < count && digits[i] == 0)
        ++i;
    if (i == count) {
        set_zero(result);
        return;
    }
    result->exponent = (int16_t)(exponent - i);
    result->negative = negative;
    count -= i;
    if (count > WIDE_DIGITS)
        count = WIDE_DIGITS;
    digits_copy(result->digit, digits + i, count);
    digits_clear(result->digit + count, (uint8_t)(WIDE_DIGITS - count));
}

void wide_from_int(wide *result, int16_t value)
{
    /* By subtraction: the H8/300 divides 16-bit numbers only in a slow
       library routine. */
    static const uint16_t powers[INT_DIGITS] = {10000, 1000, 100, 10, 1};
    uint8_t digits[INT_DIGITS];
    uint16_t magnitude = value < 0 ? -(uint16_t)value : (uint16_t)value;
    uint8_t i;
    for (i = 0; i < INT_DIGITS; ++i) {
        digits[i] = 0;
        for (; magnitude >= powers[i]; magnitude -= powers[i])
            ++digits[i];
    }
    wide_from_digits(result, digits, INT_DIGITS, INT_DIGITS - 1, value < 0);
}

uint8_t wide_is_zero(const wide *a)
{
    return a->digit[0] == 0;
}

void wide_round(wide *a, uint8_t kept)
{
    uint8_t up = a->digit[kept] >= 5;
    digits_clear(a->digit + kept, WIDE_DIGITS - kept);
    if (!up)
        return;
    while (kept-- > 0) {
        if (++a->digit[kept] < 10)
            return;
        a->digit[kept] = 0;
    }
    /* All kept digits were nines (or none were kept): 10^(exponent + 1). */
    a->digit[0] = 1;
    ++a->exponent;
}

int8_t wide_compare_magnitude(const wide *a, const wide *b)
{
    uint8_t i;
    if (wide_is_zero(a) || wide_is_zero(b))
        return (int8_t)(!wide_is_zero(a) - !wide_is_zero(b));
    if (a->exponent != b->exponent)
        return a->exponent > b->exponent ? 1 : -1;
    for (i = 0; i < WIDE_DIGITS; ++i)
        if (a->digit[i] != b->digit[i])
            return a->digit[i] > b->digit[i] ? 1 : -1;
    return 0;
}

/* a + b, with b's sign taken as b_negative. The larger magnitude is placed
   behind a carry digit, the smaller shifted right under it; digits shifted
   past the end are dropped, which changes a decimal result by far less
   than its rounding can see. */
static void add_signed(wide *result, const wide *a, const wide *b, uint8_t b_negative)
{
    uint8_t big[SUM_DIGITS];
    uint8_t small[SUM_DIGITS];
    const wide *larger = a;
    const wide *smaller = b;
    uint8_t negative = a->negative;
    int16_t exponent;
    uint16_t shift;
    uint8_t i;

    if (wide_compare_magnitude(a, b) < 0) {
        larger = b;
        smaller = a;
        negative = b_negative;
    }
    if (wide_is_zero(smaller)) {
        *result = *larger;
        result->negative = wide_is_zero(larger) ? 0 : negative;
        return;
    }
    exponent = larger->exponent;
    shift = (uint16_t)(exponent - smaller->exponent);
    big[0] = 0;
    small[0] = 0;
    for (i = 0; i < WIDE_DIGITS; ++i)
        big[i + 1] = larger->digit[i];
    for (i = 1; i < SUM_DIGITS; ++i)
        small[i] = i > shift ? smaller->digit[i - 1 - shift] : 0;
    if (a->negative == b_negative)
        digits_add(big, small, SUM_DIGITS);
    else
        digits_sub(big, small, SUM_DIGITS);
    wide_from_digits(result, big, SUM_DIGITS, exponent + 1, negative);
}

void wide_add(wide *result, const wide *a, const wide *b)
{
    add_signed(result, a, b, b->negative);
}

void wide_sub(wide *result, const wide *a, const wide *b)
{
    add_signed(result, a, b, !b->negative);
}

void wide_mul(wide *result, const wide *a, const wide *b)
{
    /* Schoolbook rows, one for each digit of b; the digit under a0 * b0 is
       product[1], so product[0] takes the tens. A row's digits past the end
       of product are dropped, which costs less than a unit in its last
       digit; products of decimals fit whole. */
    uint8_t product[PRODUCT_DIGITS];
    uint8_t a_length = digits_length(a->digit, WIDE_DIGITS);
    uint8_t j = digits_length(b->digit, WIDE_DIGITS);

    if (a_length == 0 || j == 0) {
        set_zero(result);
        return;
    }
    digits_clear(product, PRODUCT_DIGITS);
    while (j-- > 0) {
        uint8_t row_length = a_length;
        if (row_length > PRODUCT_DIGITS - 1 - j)
            row_length = (uint8_t)(PRODUCT_DIGITS - 1 - j);
        if (b->digit[j] != 0)
            product[j] = digits_add_multiple(product + j + 1, a->digit, b->digit[j], row_length);
    }
    wide_from_digits(result, product, PRODUCT_DIGITS, (int16_t)(a->exponent + b->exponent + 1),
                     a->negative != b->negative);
}

void wide_div(wide *result, const wide *a, const wide *b, uint8_t digits)
{
    /* Long division: quotient digit k counts how often the divisor fits
       under the remainder's window at k. The first quotient digit may be 0,
       hence one digit more than asked. */
    uint8_t remainder[2 * WIDE_DIGITS + 2];
    uint8_t quotient[WIDE_DIGITS + 1];
    uint8_t divisor_length = digits_length(b->digit, WIDE_DIGITS);
    uint8_t i, k;

    if (wide_is_zero(a)) {
        set_zero(result);
        return;
    }
    digits_clear(remainder, sizeof remainder);
    for (i = 0; i < WIDE_DIGITS; ++i)
        remainder[i + 1] = a->digit[i];
    for (k = 0; k <= digits; ++k) {
        uint8_t count = 0;
        while (digits_sub_if_fits(remainder + k, b->digit, divisor_length))
            ++count;
        quotient[k] = count;
    }
    wide_from_digits(result, quotient, digits + 1, a->exponent - b->exponent,
                     a->negative != b->negative);
}

uint8_t wide_trunc(const wide *a, int16_t *value, uint8_t *fraction)
{
    uint16_t magnitude = 0;
    uint8_t i;
    if (wide_is_zero(a) || a->exponent < 0) {
        *value = 0;
        *fraction = !wide_is_zero(a);
        return 1;
    }
    if (a->exponent >= INT_DIGITS)
        return 0;
    for (i = 0; i <= a->exponent; ++i) {
        if (magnitude > INT16_MAX / 10)
            return 0;
        magnitude = (uint16_t)(magnitude * 10 + a->digit[i]);
    }
    if (magnitude > INT16_MAX)
        return 0;
    *value = a->negative ? -(int16_t)magnitude : (int16_t)magnitude;
    *fraction = digits_length(a->digit + i, WIDE_DIGITS - i) != 0;
    return 1;
}
