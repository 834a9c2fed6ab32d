/* The mantissa arithmetic in C, for the host; the H8/300 runs mantissa.s. */
#include "mantissa.h"

#ifndef __H8300__

#define LIMB_BITS 16

/* Each 16 x 16-bit product is split into halves, the high one added to column i + j and the low
   one to column i + j + 1. Columns are 32-bit, so they collect these halves without overflow.
   Carries then run from column 5 up to column 0. */
void mantissa_product(uint16_t product[6], const uint16_t a[3], const uint16_t b[3])
{
    uint32_t column[6] = {0, 0, 0, 0, 0, 0};
    uint32_t carry = 0;
    int i, j;
    for (i = 0; i < 3; ++i)
        for (j = 0; j < 3; ++j) {
            uint32_t term = (uint32_t)a[i] * b[j];
            /* i + j == 4 only for a[2] * b[2], the lowest-limb product the result leaves out. */
            if (i + j == 4)
                continue;
            column[i + j + 1] += term & 0xFFFF;
            column[i + j] += term >> LIMB_BITS;
        }
    for (i = 5; i >= 0; --i) {
        carry += column[i];
        product[i] = (uint16_t)carry;
        carry >>= LIMB_BITS;
    }
}

static uint64_t join(const uint16_t *w, int limbs)
{
    uint64_t value = 0;
    int i;
    for (i = 0; i < limbs; ++i)
        value = value << LIMB_BITS | w[i];
    return value;
}

static void split(uint16_t *w, uint64_t value)
{
    int i;
    for (i = 3; i >= 0; --i) {
        w[i] = (uint16_t)value;
        value >>= LIMB_BITS;
    }
}

/* Restoring binary division: each of the 64 steps gives one quotient bit, the first one weighing
   2^63. The remainder stays below twice the divisor, under 2^49, so shifting it left never
   overflows. */
void mantissa_quotient(uint16_t quotient[4], const uint16_t a[3], const uint16_t b[3])
{
    uint64_t remainder = join(a, 3), divisor = join(b, 3), q = 0;
    int bit;
    for (bit = 0; bit < 64; ++bit) {
        q <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            q |= 1;
        }
        remainder <<= 1;
    }
    split(quotient, q);
}

uint8_t mantissa_add(uint16_t w[4], const uint16_t v[4])
{
    uint64_t x = join(w, 4), sum = x + join(v, 4);
    split(w, sum);
    /* Unsigned addition wraps modulo 2^64, so the sum comes out smaller than x exactly when there
       was a carry. */
    return sum < x;
}

void mantissa_subtract(uint16_t w[4], const uint16_t v[4])
{
    split(w, join(w, 4) - join(v, 4));
}

void mantissa_shift_right(uint16_t w[4], uint8_t bits)
{
    split(w, bits >= 64 ? 0 : join(w, 4) >> bits);
}

uint8_t mantissa_normalize(uint16_t w[4])
{
    uint64_t x = join(w, 4);
    uint8_t bits = 0;
    /* A zero w would keep this loop going forever; it needs a nonzero w. */
    while (!(x >> 63)) {
        x <<= 1;
        ++bits;
    }
    split(w, x);
    return bits;
}

#endif
