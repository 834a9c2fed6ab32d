/* The calculator's number operations. Each converts its operands to
   working numbers (wide.h), computes at least 13 exact leading digits and
   rounds once. */
#include "decimal.h"

#include "digits.h"
#include "wide.h"

/* Digits of a quotient or root: the 12 kept and the one deciding the
   rounding; half away from zero looks no further. */
#define ROUNDING_DIGITS (DEC_DIGITS + 1)

/* Keyed exponents far beyond the range give overflow or zero all the same;
   clamping them keeps the arithmetic within int16_t. */
#define ENTRY_EXPONENT_LIMIT 1000

void dec_zero(decimal *result)
{
    digits_clear(result->digit, DEC_DIGITS);
    result->exponent = 0;
    result->negative = 0;
    result->status = DEC_OK;
}

void dec_make_error(decimal *result, uint8_t status)
{
    dec_zero(result);
    result->status = status;
}

uint8_t dec_take_error(decimal *result, const decimal *a, const decimal *b)
{
    if (a->status != DEC_OK) {
        dec_make_error(result, a->status);
        return 1;
    }
    if (b && b->status != DEC_OK) {
        dec_make_error(result, b->status);
        return 1;
    }
    return 0;
}

void dec_to_wide(wide *result, const decimal *a)
{
    wide_from_digits(result, a->digit, DEC_DIGITS, a->exponent, a->negative);
}

void dec_from_wide(decimal *result, const wide *a)
{
    wide rounded = *a;
    uint8_t i;
    wide_round(&rounded, DEC_DIGITS);
    if (wide_is_zero(&rounded) || rounded.exponent < DEC_EXPONENT_MIN) {
        dec_zero(result);
        return;
    }
    if (rounded.exponent > DEC_EXPONENT_MAX) {
        dec_make_error(result, DEC_OVERFLOW);
        return;
    }
    for (i = 0; i < DEC_DIGITS; ++i)
        result->digit[i] = rounded.digit[i];
    result->exponent = (int8_t)rounded.exponent;
    result->negative = rounded.negative;
    result->status = DEC_OK;
}

void dec_from_int(decimal *result, int16_t value)
{
    wide w;
    wide_from_int(&w, value);
    dec_from_wide(result, &w);
}

void dec_from_digits(decimal *result, const uint8_t *digits, uint8_t count, int16_t exponent,
                     uint8_t negative)
{
    wide w;
    uint8_t i;
    for (i = 0; i < count; ++i) {
        if (digits[i] > 9) {
            dec_make_error(result, DEC_INVALID);
            return;
        }
    }
    if (exponent > ENTRY_EXPONENT_LIMIT)
        exponent = ENTRY_EXPONENT_LIMIT;
    if (exponent < -ENTRY_EXPONENT_LIMIT)
        exponent = -ENTRY_EXPONENT_LIMIT;
    wide_from_digits(&w, digits, count, (int16_t)(exponent + count - 1), negative);
    dec_from_wide(result, &w);
}

/* The operations on two operands share their error handling and rounding. */
enum operation { ADD, SUBTRACT, MULTIPLY, DIVIDE };

static void operate(decimal *result, const decimal *a, const decimal *b, enum operation operation)
{
    wide x, y;
    if (dec_take_error(result, a, b))
        return;
    dec_to_wide(&x, a);
    dec_to_wide(&y, b);
    switch (operation) {
    case ADD:
        wide_add(&x, &x, &y);
        break;
    case SUBTRACT:
        wide_sub(&x, &x, &y);
        break;
    case MULTIPLY:
        wide_mul(&x, &x, &y);
        break;
    case DIVIDE:
        if (wide_is_zero(&y)) {
            dec_make_error(result, DEC_DIVIDE_BY_ZERO);
            return;
        }
        wide_div(&x, &x, &y, ROUNDING_DIGITS);
        break;
    }
    dec_from_wide(result, &x);
}

void dec_add(decimal *result, const decimal *a, const decimal *b)
{
    operate(result, a, b, ADD);
}

void dec_sub(decimal *result, const decimal *a, const decimal *b)
{
    operate(result, a, b, SUBTRACT);
}

void dec_mul(decimal *result, const decimal *a, const decimal *b)
{
    operate(result, a, b, MULTIPLY);
}

void dec_div(decimal *result, const decimal *a, const decimal *b)
{
    operate(result, a, b, DIVIDE);
}

void dec_neg(decimal *result, const decimal *a)
{
    *result = *a;
    result->negative = !a->negative && !dec_is_zero(a);
}

void dec_abs(decimal *result, const decimal *a)
{
    *result = *a;
    result->negative = 0;
}

void dec_sqrt(decimal *result, const decimal *a)
{
    /* Subtraction of odd numbers, one root digit a round (F. Jarvis,
       "Square roots by subtraction"): with r = 5a and s = 5, while r >= s
       take s from r and add 10 to s; then r *= 100 and s = 10 s - 45. The
       digits of s in front of its final 5 are the root's. Here r stays in
       place and s moves one digit further right each round instead. r has
       three integer digits (5a < 500 once the exponent is made even). */
    uint8_t r[2 * ROUNDING_DIGITS + 1];
    uint8_t s[ROUNDING_DIGITS + 2];
    int8_t odd = a->exponent & 1;
    uint8_t k;
    wide root;

    if (dec_take_error(result, a, 0))
        return;
    if (a->negative) {
        dec_make_error(result, DEC_INVALID);
        return;
    }
    digits_clear(r, sizeof r);
    r[1 - odd] = digits_add_multiple(r + 2 - odd, a->digit, 5, DEC_DIGITS);
    digits_clear(s, sizeof s);
    s[1] = 5;
    for (k = 0; k < ROUNDING_DIGITS; ++k) {
        while (digits_sub_if_fits(r + k, s, k + 2))
            ++s[k];
        s[k + 1] = 0;
        s[k + 2] = 5;
    }
    wide_from_digits(&root, s, ROUNDING_DIGITS, (int16_t)((a->exponent - odd) / 2), 0);
    dec_from_wide(result, &root);
}

void dec_round(decimal *result, const decimal *a, int8_t decimals)
{
    int kept = a->exponent + decimals + 1;
    wide w;
    if (dec_take_error(result, a, 0))
        return;
    if (kept >= DEC_DIGITS) {
        *result = *a;
        return;
    }
    if (kept < 0) {
        dec_zero(result);
        return;
    }
    dec_to_wide(&w, a);
    wide_round(&w, (uint8_t)kept);
    dec_from_wide(result, &w);
}

void dec_mul_round(decimal *result, const decimal *a, const decimal *b, int8_t decimals)
{
    wide x, y;
    int16_t kept;
    if (dec_take_error(result, a, b))
        return;
    dec_to_wide(&x, a);
    dec_to_wide(&y, b);
    wide_mul(&x, &x, &y);
    kept = (int16_t)(x.exponent + decimals + 1);
    if (kept < 0) {
        dec_zero(result);
        return;
    }
    if (kept < WIDE_DIGITS)
        wide_round(&x, (uint8_t)kept);
    dec_from_wide(result, &x);
}

void dec_int_part(decimal *result, const decimal *a)
{
    int kept = a->exponent + 1;
    if (dec_take_error(result, a, 0))
        return;
    if (kept <= 0) {
        dec_zero(result);
        return;
    }
    *result = *a;
    if (kept < DEC_DIGITS)
        digits_clear(result->digit + kept, (uint8_t)(DEC_DIGITS - kept));
}

void dec_frac_part(decimal *result, const decimal *a)
{
    decimal whole;
    dec_int_part(&whole, a);
    dec_sub(result, a, &whole);
}

int8_t dec_compare(const decimal *a, const decimal *b)
{
    /* The difference of working numbers is exact, where a decimal one
       would round differences below 1E-99 to zero. */
    wide x, y;
    wide_from_int(&x, 0);
    wide_from_int(&y, 0);
    if (a->status == DEC_OK)
        dec_to_wide(&x, a);
    if (b->status == DEC_OK)
        dec_to_wide(&y, b);
    wide_sub(&x, &x, &y);
    if (wide_is_zero(&x))
        return 0;
    return x.negative ? -1 : 1;
}

uint8_t dec_is_zero(const decimal *a)
{
    return a->digit[0] == 0;
}

uint8_t dec_is_negative(const decimal *a)
{
    return a->negative;
}

uint8_t dec_to_int(const decimal *a, int16_t *value)
{
    wide w;
    int16_t whole;
    uint8_t fraction;
    if (a->status != DEC_OK)
        return 0;
    dec_to_wide(&w, a);
    if (!wide_trunc(&w, &whole, &fraction) || fraction)
        return 0;
    *value = whole;
    return 1;
}

uint8_t dec_digit(const decimal *a, uint8_t i)
{
    return i < DEC_DIGITS ? a->digit[i] : 0;
}

int8_t dec_exponent(const decimal *a)
{
    return a->exponent;
}

uint8_t dec_status(const decimal *a)
{
    return a->status;
}
