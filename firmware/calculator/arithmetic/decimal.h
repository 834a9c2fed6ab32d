/* Decimal floating point, the calculator's number type.

   A `decimal` holds a sign, 12 significant decimal digits and a decimal
   exponent from -99 to 99:

       value = (-1)^sign * d0.d1d2...d11 * 10^exponent

   with d0 nonzero, so 1E-99 <= |value| <= 9.99999999999E99, or the value is
   zero (always positive, exponent 0). Every operation rounds its exact
   result to 12 significant digits, half away from zero. A rounded result
   whose magnitude reaches 1E100 is an overflow; one below 1E-99 becomes 0.

   A result also carries a status. DEC_OK is an ordinary number; any other
   status is an error, and the value of an
   error result is zero. An operation given an error operand returns that
   error unchanged, so a chain of operations reports its first fault.
   The calculator shows an error as `Error n`, n its status.

   Results are written through the first pointer and may be the same object
   as an operand. Use only these functions: the fields of the structure are
   private to the arithmetic (decimal.c, wide.c, transcendental.c). */
#ifndef CALCULATOR_DECIMAL_H
#define CALCULATOR_DECIMAL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define DEC_DIGITS 12
#define DEC_EXPONENT_MIN (-99)
#define DEC_EXPONENT_MAX 99

/* Statuses a result can carry. */
#define DEC_OK 0
#define DEC_OVERFLOW 1        /* magnitude 1E100 or more */
#define DEC_DIVIDE_BY_ZERO 2
#define DEC_INVALID 3         /* argument outside the function's domain */
/* Statuses of the calculator's own functions, carried the same way. */
#define DEC_NO_SOLUTION 4     /* no value balances the problem (the TVM sign convention, no rate) */
#define DEC_SEVERAL_RATES 5   /* the cash flows have more than one rate of return */
#define DEC_FULL 6            /* no room for another cash flow */
#define DEC_STOPPED 7         /* a search stopped by ON/C: never shown, the value before stays */
#define DEC_TOO_FEW_VALUES 8  /* statistics of fewer values than the statistic needs */

typedef struct {
    uint8_t digit[DEC_DIGITS]; /* one decimal digit a byte, most significant first */
    int8_t exponent;
    uint8_t negative;
    uint8_t status;
} decimal;

/* Construction. */
void dec_zero(decimal *result);
void dec_from_int(decimal *result, int16_t value);
/* The value (-1)^negative * D * 10^exponent, where D is the integer whose
   decimal digits (values 0 to 9, most significant first) are digits[0] to
   digits[count - 1]; leading zeros are allowed and digits beyond the 12th
   significant one are rounded. A digit above 9 gives DEC_INVALID. Keyed
   entry: "123.45" is digits 1 2 3 4 5 with exponent -2, "1.5E-7" is digits
   1 5 with exponent -8. */
void dec_from_digits(decimal *result, const uint8_t *digits, uint8_t count, int16_t exponent,
                     uint8_t negative);
/* An error result with the given status (any but DEC_OK). */
void dec_make_error(decimal *result, uint8_t status);

/* The four operations, correctly rounded. */
void dec_add(decimal *result, const decimal *a, const decimal *b);
void dec_sub(decimal *result, const decimal *a, const decimal *b);
void dec_mul(decimal *result, const decimal *a, const decimal *b);
void dec_div(decimal *result, const decimal *a, const decimal *b);

void dec_neg(decimal *result, const decimal *a);
void dec_abs(decimal *result, const decimal *a);
/* Square root, correctly rounded; DEC_INVALID for a negative argument. */
void dec_sqrt(decimal *result, const decimal *a);

/* Rounded to `decimals` digits after the point (may be negative: -2
   rounds to hundreds), half away from zero: RND and the FIX display. */
void dec_round(decimal *result, const decimal *a, int8_t decimals);
/* a * b rounded once, from the exact product, to `decimals` digits after
   the point (and to 12 significant digits): interest on a balance as a
   lender charges it. */
void dec_mul_round(decimal *result, const decimal *a, const decimal *b, int8_t decimals);
/* The integer part (towards zero) and what remains, with the sign of a:
   a = int part + fraction part. */
void dec_int_part(decimal *result, const decimal *a);
void dec_frac_part(decimal *result, const decimal *a);

/* -1, 0 or 1 as a < b, a = b or a > b. Error operands compare as zero. */
int8_t dec_compare(const decimal *a, const decimal *b);
uint8_t dec_is_zero(const decimal *a);
uint8_t dec_is_negative(const decimal *a);
/* 1 and the value in *value when a is an integer from -32767 to 32767,
   otherwise 0 (and *value untouched). */
uint8_t dec_to_int(const decimal *a, int16_t *value);

/* For display formatting: significant digit i (0 to 11, 0 the leading one,
   nonzero unless the value is zero; 0 for i beyond) and the exponent of the
   leading digit, so that |value| = d0.d1...d11 * 10^exponent. */
uint8_t dec_digit(const decimal *a, uint8_t i);
int8_t dec_exponent(const decimal *a);

/* DEC_OK or the error the value carries. */
uint8_t dec_status(const decimal *a);
/* For functions built on these: when a or b (b may be null) is an error,
   sets result to that error (a's first) and returns 1; otherwise returns
   0 and leaves result alone. */
uint8_t dec_take_error(decimal *result, const decimal *a, const decimal *b);

/* For the arithmetic's own functions, which compute in working numbers of
   24 digits (wide.h): a decimal as one, exactly; and one rounded to 12
   digits, half away from zero, then range-checked: overflow from 1E100,
   zero below 1E-99. */
struct wide;
void dec_to_wide(struct wide *result, const decimal *a);
void dec_from_wide(decimal *result, const struct wide *a);

#ifdef __cplusplus
}
#endif

#endif
