/* Unsigned strings of decimal digits, one digit (0 to 9) a byte, most
   significant first: the arithmetic's innermost loops. Lengths are at most
   255 digits; results may share storage with operands. */
#ifndef CALCULATOR_DIGITS_H
#define CALCULATOR_DIGITS_H

#include <stdint.h>

/* r = a + b over n digits; returns the carry out of the leading digit. */
uint8_t digits_add(uint8_t *r, const uint8_t *a, const uint8_t *b, uint8_t n);
/* r = a - b over n digits; returns the borrow out of the leading digit. */
uint8_t digits_sub(uint8_t *r, const uint8_t *a, const uint8_t *b, uint8_t n);
/* r += r / 10^shift over n digits, the digits shifted out dropped; r < 10^n
   must stay true. */
void digits_add_shifted(uint8_t *r, uint8_t shift, uint8_t n);
/* r = a - b / 10^shift over n digits; returns the borrow. */
uint8_t digits_sub_shifted(uint8_t *r, const uint8_t *a, const uint8_t *b, uint8_t shift, uint8_t n);
/* Subtracts b (n digits) from the n + 1 digits at window if the difference
   is not negative and returns 1; otherwise leaves window as it was and
   returns 0. The step of long division and of the square root. */
uint8_t digits_sub_if_fits(uint8_t *window, const uint8_t *b, uint8_t n);
/* Number of digits up to the last nonzero one (0 when all are zero). */
uint8_t digits_length(const uint8_t *a, uint8_t n);
void digits_clear(uint8_t *r, uint8_t n);

#endif
