/* Digit-string loops. A digit sum, difference or digit product plus carry
   stays within a byte, so every step is 8-bit arithmetic, which the H8/300
   does natively. The loops walk pointers down from the end: GCC keeps them
   in registers that way. */
#include "digits.h"

uint8_t digits_add(uint8_t *r, const uint8_t *b, uint8_t n)
{
    uint8_t carry = 0;
    r += n;
    b += n;
    while (n-- > 0) {
        uint8_t sum = (uint8_t)(*--r + *--b + carry);
        carry = sum >= 10;
        *r = carry ? sum - 10 : sum;
    }
    return carry;
}

uint8_t digits_sub(uint8_t *r, const uint8_t *b, uint8_t n)
{
    uint8_t borrow = 0;
    r += n;
    b += n;
    while (n-- > 0) {
        /* Below zero the byte wraps to 246 or more. */
        uint8_t difference = (uint8_t)(*--r - *--b - borrow);
        borrow = difference >= 10;
        *r = borrow ? difference + 10 : difference;
    }
    return borrow;
}

/* Adds a carry into r[0..n) at its last digit, or takes a borrow from it;
   returns what comes out of the leading digit. */
static uint8_t ripple_carry(uint8_t *r, uint8_t n, uint8_t carry)
{
    while (carry && n-- > 0) {
        carry = r[n] == 9;
        r[n] = carry ? 0 : r[n] + 1;
    }
    return carry;
}

static uint8_t ripple_borrow(uint8_t *r, uint8_t n, uint8_t borrow)
{
    while (borrow && n-- > 0) {
        borrow = r[n] == 0;
        r[n] = borrow ? 9 : r[n] - 1;
    }
    return borrow;
}

uint8_t digits_add_shifted(uint8_t *r, const uint8_t *b, uint8_t shift, uint8_t n)
{
    /* From the end down, b[i] is read before r[i] is written, so b may be
       r itself. */
    return ripple_carry(r, shift, digits_add(r + shift, b, n - shift));
}

uint8_t digits_sub_shifted(uint8_t *r, const uint8_t *b, uint8_t shift, uint8_t n)
{
    return ripple_borrow(r, shift, digits_sub(r + shift, b, n - shift));
}

uint8_t digits_add_multiple(uint8_t *r, const uint8_t *b, uint8_t multiple, uint8_t n)
{
    uint8_t carry = 0;
    r += n;
    b += n;
    while (n-- > 0) {
        uint8_t sum = (uint8_t)(*--r + *--b * multiple + carry);
        carry = sum / 10;
        *r = (uint8_t)(sum - carry * 10);
    }
    return carry;
}

uint8_t digits_sub_if_fits(uint8_t *window, const uint8_t *b, uint8_t n)
{
    if (!digits_sub(window + 1, b, n))
        return 1;
    if (window[0] > 0) {
        --window[0];
        return 1;
    }
    digits_add(window + 1, b, n);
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

void digits_copy(uint8_t *r, const uint8_t *a, uint8_t n)
{
    while (n-- > 0)
        r[n] = a[n];
}
