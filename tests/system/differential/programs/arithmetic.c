/* Integer arithmetic of every width, signed and unsigned: the operations
   GCC hands to the runtime's helpers (multiply, divide, modulo) on chosen
   operands, then digests of a pseudo-random sweep that also covers addition,
   subtraction and comparisons. Products are taken unsigned and quotients
   avoid MIN / -1, so no case overflows in C on either machine. */
#include "results.h"

/* A divisor of -1 appears only with -1000000000, never with the minimum value, so every quotient
   here fits. 65535 * 65535 as an unsigned product is 0xFFFE0001. */
static const int32_t pairs32[][2] = {
    {7, 3},
    {-7, 3},
    {-7, -3},
    {100000, 7},
    {-2147483647 - 1, 3},
    {2147483647, -65536},
    {0x12345678, 0x1234},
    {-0x12345678, 0x89AB},
    {65535, 65535},
    {-1000000000, -1},
};

/* -32768 is paired only with 3 and 32767, never with -1. */
static const int16_t pairs16[][2] = {
    {7, 3},      {-7, 3},    {7, -3},   {-7, -3},       {32767, 2},   {-32768, 3},
    {-32768, 32767}, {1000, -7}, {12345, 123}, {-255, 255}, {0, -5},  {-1, 1},
};

static const int8_t pairs8[][2] = {
    {7, 3}, {-7, 3}, {7, -3}, {-7, -3}, {127, 2}, {-128, 3}, {-128, 127}, {100, -7}, {-1, 1}, {0, 9},
};

static void chosen32(void)
{
    for (uint16_t i = 0; i < sizeof pairs32 / sizeof pairs32[0]; ++i) {
        const int32_t a = pairs32[i][0];
        const int32_t b = pairs32[i][1];
        const uint32_t ua = (uint32_t)a;
        const uint32_t ub = (uint32_t)b;
        /* The unsigned product wraps modulo 2^32 without overflow in C. Signed division truncates
           toward zero, so -7 / 3 is -2 and -7 % 3 is -1. The unsigned division of the same pair
           divides 4294967289 by 3. */
        put32(ua * ub);
        put32((uint32_t)(a / b));
        put32((uint32_t)(a % b));
        put32(ua / ub);
        put32(ua % ub);
    }
}

static void chosen16(void)
{
    for (uint16_t i = 0; i < sizeof pairs16 / sizeof pairs16[0]; ++i) {
        const int16_t a = pairs16[i][0];
        const int16_t b = pairs16[i][1];
        const uint16_t ua = (uint16_t)a;
        const uint16_t ub = (uint16_t)b;
        /* The cast keeps the multiply in unsigned int. Where int is wider than 16 bits, two
           uint16_t operands would promote to int, and 65535 * 65535 would overflow it. */
        put16((uint16_t)(ua * (unsigned)ub));
        /* -32768 / 3 is -10922 with remainder -2. */
        put16((uint16_t)(a / b));
        put16((uint16_t)(a % b));
        put16((uint16_t)(ua / ub));
        put16((uint16_t)(ua % ub));
    }
}

static void chosen8(void)
{
    for (uint16_t i = 0; i < sizeof pairs8 / sizeof pairs8[0]; ++i) {
        const int8_t a = pairs8[i][0];
        const int8_t b = pairs8[i][1];
        const uint8_t ua = (uint8_t)a;
        const uint8_t ub = (uint8_t)b;
        /* A product of two bytes needs 16 bits (255 * 255 = 65025), so both the unsigned and the
           signed products are put as words. */
        put16((uint16_t)((unsigned)ua * ub));
        put16((uint16_t)(a * b));
        put8((uint8_t)(a / b));
        put8((uint8_t)(a % b));
        put8((uint8_t)(ua / ub));
        put8((uint8_t)(ua % ub));
    }
}

/* The state starts nonzero, and a xorshift step never turns a nonzero state into zero. All three
   sweeps draw from this one state in order, so each sweep's operands depend on how many values the
   sweeps before it took. */
static uint32_t randomState = 0x2545F491u;

/* Operands of every magnitude: a random word shifted right by a random
   amount, so small and large values are both frequent. */
static uint32_t nextOperand(void)
{
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    /* The low five bits pick a shift of 0 to 31. A state ending in 0x1F keeps only its top bit,
       giving 0 or 1. */
    return randomState >> (randomState & 31);
}

enum { sweepLength = 120 };

static void sweep32(void)
{
    uint32_t sums = 0, products = 0, quotients = 0, remainders = 0;
    uint32_t unsignedQuotients = 0, unsignedRemainders = 0, comparisons = 0;
    for (uint16_t i = 0; i < sweepLength; ++i) {
        /* Bits 0 and 1 of i complement one operand, the other, or both. Over each four iterations,
           small and large values, and positive and negative ones, meet in every combination. */
        const uint32_t ua = nextOperand() ^ (i & 1 ? 0xFFFFFFFFu : 0);
        const uint32_t ub = nextOperand() ^ (i & 2 ? 0xFFFFFFFFu : 0);
        const int32_t a = (int32_t)ua;
        const int32_t b = (int32_t)ub;
        sums = digest(sums, ua + ub);
        sums = digest(sums, ua - ub);
        products = digest(products, ua * ub);
        /* A zero divisor and MIN / -1 are skipped. Those iterations leave the two digests
           untouched on both machines. */
        if (b != 0 && !(a == -2147483647 - 1 && b == -1)) {
            quotients = digest(quotients, (uint32_t)(a / b));
            remainders = digest(remainders, (uint32_t)(a % b));
        }
        if (ub != 0) {
            unsignedQuotients = digest(unsignedQuotients, ua / ub);
            unsignedRemainders = digest(unsignedRemainders, ua % ub);
        }
        /* Seven comparison results are packed into bits 0 to 6. For a = -1, b = 1 the value is
           0x23: signed less and less-or-equal, unsigned greater. */
        comparisons = digest(comparisons, (uint32_t)((a < b) | (a <= b) << 1 | (a > b) << 2 |
                                                     (ua < ub) << 3 | (ua <= ub) << 4 |
                                                     (ua > ub) << 5 | (a == b) << 6));
    }
    put32(sums);
    put32(products);
    put32(quotients);
    put32(remainders);
    put32(unsignedQuotients);
    put32(unsignedRemainders);
    put32(comparisons);
}

static void sweep16(void)
{
    uint32_t sums = 0, products = 0, quotients = 0, remainders = 0;
    uint32_t unsignedQuotients = 0, unsignedRemainders = 0, comparisons = 0;
    for (uint16_t i = 0; i < sweepLength; ++i) {
        const uint16_t ua = (uint16_t)nextOperand();
        const uint16_t ub = (uint16_t)nextOperand();
        const int16_t a = (int16_t)ua;
        const int16_t b = (int16_t)ub;
        /* Each result is cut to 16 bits before the digest, so both machines digest the same value
           whatever their int width. */
        sums = digest(sums, (uint16_t)(ua + ub));
        sums = digest(sums, (uint16_t)(ua - ub));
        products = digest(products, (uint16_t)(ua * (unsigned)ub));
        /* The -32768 / -1 exclusion matters where int is 16 bits wide; a wider int holds 32768. */
        if (b != 0 && !(a == -32768 && b == -1)) {
            quotients = digest(quotients, (uint16_t)(a / b));
            remainders = digest(remainders, (uint16_t)(a % b));
        }
        if (ub != 0) {
            unsignedQuotients = digest(unsignedQuotients, (uint16_t)(ua / ub));
            unsignedRemainders = digest(unsignedRemainders, (uint16_t)(ua % ub));
        }
        comparisons = digest(comparisons, (uint32_t)((a < b) | (a <= b) << 1 | (a > b) << 2 |
                                                     (ua < ub) << 3 | (ua <= ub) << 4 |
                                                     (ua > ub) << 5 | (a == b) << 6));
    }
    put32(sums);
    put32(products);
    put32(quotients);
    put32(remainders);
    put32(unsignedQuotients);
    put32(unsignedRemainders);
    put32(comparisons);
}

static void sweep8(void)
{
    uint32_t sums = 0, products = 0, quotients = 0, remainders = 0, comparisons = 0;
    for (uint16_t i = 0; i < sweepLength; ++i) {
        const uint8_t ua = (uint8_t)nextOperand();
        const uint8_t ub = (uint8_t)nextOperand();
        const int8_t a = (int8_t)ua;
        const int8_t b = (int8_t)ub;
        sums = digest(sums, (uint8_t)(ua + ub));
        sums = digest(sums, (uint8_t)(ua - ub));
        /* The signed sum is taken in int and kept as 16 bits: -128 + -128 gives 0xFF00. */
        sums = digest(sums, (uint16_t)(a + b));
        products = digest(products, (uint16_t)((unsigned)ua * ub));
        products = digest(products, (uint16_t)(a * b));
        /* No MIN / -1 exclusion is needed here. int8_t operands promote to int, where -128 / -1 is
           128, which fits in any int. */
        if (b != 0) {
            quotients = digest(quotients, (uint16_t)(a / b));
            remainders = digest(remainders, (uint16_t)(a % b));
        }
        if (ub != 0) {
            /* The unsigned quotients and remainders go into the same digests as the signed ones. */
            quotients = digest(quotients, (uint8_t)(ua / ub));
            remainders = digest(remainders, (uint8_t)(ua % ub));
        }
        comparisons = digest(comparisons, (uint32_t)((a < b) | (a <= b) << 1 | (a > b) << 2 |
                                                     (ua < ub) << 3 | (ua <= ub) << 4 |
                                                     (ua > ub) << 5 | (a == b) << 6));
    }
    put32(sums);
    put32(products);
    put32(quotients);
    put32(remainders);
    put32(comparisons);
}

/* Values carried across widths: sign and zero extension, truncation. */
static void conversions(void)
{
    /* The values lie on and around the limits of each width. */
    static const int32_t values[] = {0, 1, -1, 127, 128, -128, -129, 255, 256, 32767, 32768, -32769,
                                     65535, 65536, -65536, 0x7FFFFFFF, -2147483647 - 1};
    for (uint16_t i = 0; i < sizeof values / sizeof values[0]; ++i) {
        const int32_t v = values[i];
        const int8_t s8 = (int8_t)v;
        const int16_t s16 = (int16_t)v;
        /* A value narrowed to int8_t and widened again keeps only its low byte's sign. Under GCC's
           modular conversion, 128 gives 0xFF80 and 255 gives 0xFFFF. */
        put16((uint16_t)(int16_t)s8);
        put32((uint32_t)(int32_t)s16);
        put8((uint8_t)v);
    }
}

/* The results buffer is filled in this order, and the sweeps share one random state, so reordering
   these calls changes every byte after the first moved call. */
void run_arithmetic(void)
{
    chosen32();
    chosen16();
    chosen8();
    sweep32();
    sweep16();
    sweep8();
    conversions();
}
