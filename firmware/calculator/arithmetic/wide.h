/* Working numbers with 24 significant digits, twice a decimal's: the
   operations of decimal.c compute in them and round once, and the
   transcendental functions keep their guard digits in them.

   value = (-1)^negative * d0.d1...d23 * 10^exponent, d0 nonzero unless the
   value is zero (all digits zero). The exponent has the range of int16_t,
   so intermediate results may leave the decimal range. Results are
   truncated to 24 digits; sums and products of decimals are exact, which
   is what makes the rounded decimal results correct. */
#ifndef CALCULATOR_WIDE_H
#define CALCULATOR_WIDE_H

#include <stdint.h>

#define WIDE_DIGITS 24

typedef struct wide {
    uint8_t digit[WIDE_DIGITS];
    int16_t exponent;
    uint8_t negative;
} wide;

void wide_from_int(wide *result, int16_t value);
/* The number (-1)^negative * digits[0].digits[1]...digits[count-1] *
   10^exponent; leading zeros are skipped, digits past the 24th
   significant one dropped. */
void wide_from_digits(wide *result, const uint8_t *digits, uint8_t count, int16_t exponent,
                      uint8_t negative);
/* Keeps the first `kept` digits (0 to 23), rounding half away from zero. */
void wide_round(wide *a, uint8_t kept);

uint8_t wide_is_zero(const wide *a);
void wide_add(wide *result, const wide *a, const wide *b);
void wide_sub(wide *result, const wide *a, const wide *b);
void wide_mul(wide *result, const wide *a, const wide *b);
/* a / b to `digits` significant digits (at most 24), truncated; b nonzero. */
void wide_div(wide *result, const wide *a, const wide *b, uint8_t digits);
/* Compares magnitudes: -1, 0 or 1 as |a| < |b|, |a| = |b|, |a| > |b|. */
int8_t wide_compare_magnitude(const wide *a, const wide *b);
/* 1 and the value truncated towards zero in *value when |a| < 32768,
   otherwise 0. *fraction is set to 1 when digits were dropped. */
uint8_t wide_trunc(const wide *a, int16_t *value, uint8_t *fraction);

#endif
