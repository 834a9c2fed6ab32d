/* Unsigned strings of decimal digits, one digit (0 to 9) a byte, most
   significant first: the arithmetic's innermost loops. Every operation
   works in place on its first string, over n digits (at most 255). */
#ifndef CALCULATOR_DIGITS_H
#define CALCULATOR_DIGITS_H

#include <stdint.h>

/* r += b; returns the carry out of the leading digit. */
uint8_t digits_add(uint8_t *r, const uint8_t *b, uint8_t n);
/* r -= b; returns the borrow out of the leading digit. */
uint8_t digits_sub(uint8_t *r, const uint8_t *b, uint8_t n);
/* r += b / 10^shift and r -= b / 10^shift (shift <= n): b's digits shifted
   past the end are dropped. b may be r itself. Return the carry or the
   borrow. */
uint8_t digits_add_shifted(uint8_t *r, const uint8_t *b, uint8_t shift, uint8_t n);
uint8_t digits_sub_shifted(uint8_t *r, const uint8_t *b, uint8_t shift, uint8_t n);
/* r += multiple * b, multiple from 0 to 9; returns the carry (0 to 9). */
uint8_t digits_add_multiple(uint8_t *r, const uint8_t *b, uint8_t multiple, uint8_t n);
/* Subtracts b (n digits) from the n + 1 digits at window if the difference
   is not negative and returns 1; otherwise leaves window as it was and
   returns 0. The step of long division and of the square root. */
uint8_t digits_sub_if_fits(uint8_t *window, const uint8_t *b, uint8_t n);
/* Number of digits up to the last nonzero one (0 when all are zero). */
uint8_t digits_length(const uint8_t *a, uint8_t n);
void digits_clear(uint8_t *r, uint8_t n);
void digits_copy(uint8_t *r, const uint8_t *a, uint8_t n);

#endif
