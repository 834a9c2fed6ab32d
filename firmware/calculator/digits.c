/* Digit-string loops. Sums and differences of two digits stay within a byte,
   so every step is 8-bit arithmetic, which the H8/300 does natively. */
#include "digits.h"

uint8_t digits_add(uint8_t *r, const uint8_t *a, const uint8_t *b, uint8_t n)
{
    uint8_t carry = 0;
    while (n-- > 0) {
        uint8_t sum = a[n] + b[n] + carry;
        carry = sum >= 10;
        r[n] = carry ? sum - 10 : sum;
    }
    return carry;
}

uint8_t digits_sub(uint8_t *r, const uint8_t *a, const uint8_t *b, uint8_t n)
{
    uint8_t borrow = 0;
    while (n-- > 0) {
        uint8_t subtrahend = b[n] + borrow;
        borrow = a[n] < subtrahend;
        r[n] = borrow ? a[n] + 10 - subtrahend : a[n] - subtrahend;
    }
    return borrow;
}

void digits_add_shifted(uint8_t *r, uint8_t shift, uint8_t n)
{
    /* From the least significant digit up, each r[i - shift] is read before
       it is changed. */
    uint8_t carry = 0;
    while (n-- > 0) {
        uint8_t sum = (n >= shift ? r[n - shift] : 0) + r[n] + carry;
        carry = sum >= 10;
        r[n] = carry ? sum - 10 : sum;
    }
}

uint8_t digits_sub_shifted(uint8_t *r, const uint8_t *a, const uint8_t *b, uint8_t shift, uint8_t n)
{
    uint8_t borrow = 0;
    while (n-- > 0) {
        uint8_t subtrahend = (n >= shift ? b[n - shift] : 0) + borrow;
        borrow = a[n] < subtrahend;
        r[n] = borrow ? a[n] + 10 - subtrahend : a[n] - subtrahend;
    }
    return borrow;
}

uint8_t digits_sub_if_fits(uint8_t *window, const uint8_t *b, uint8_t n)
{
    if (!digits_sub(window + 1, window + 1, b, n))
        return 1;
    if (window[0] > 0) {
        --window[0];
        return 1;
    }
    digits_add(window + 1, window + 1, b, n);
    return 0;
}

uint8_t digits_length(const uint8_t *a, uint8_t n)
{
    while (n > 0 && a[n - 1] == 0)
        --n;
    return n;
}

void digits_clear(uint8_t *r, uint8_t n)
{
    while (n-- > 0)
        r[n] = 0;
}
