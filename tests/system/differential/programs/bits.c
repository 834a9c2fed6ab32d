/* Bit operations: shifts of every width by every amount held in a variable,
   rotations, masks, single-bit set, clear, toggle and test on registers
   and on memory, population counts and bit reversal. Left shifts are done
   on unsigned values; right shifts of signed values are arithmetic on both
   compilers. */
#include "results.h"

static const uint32_t patterns[] = {
    0x00000000u, 0xFFFFFFFFu, 0x80000001u, 0x12345678u, 0xFEDCBA98u, 0x5A5AA5A5u, 0x00018000u,
};

enum { patternCount = sizeof patterns / sizeof patterns[0] };

/* Amounts come from memory through a volatile, so the compiler cannot turn
   them into constant shifts. */
static volatile uint8_t amountSource;

static uint8_t amount(uint8_t n)
{
    amountSource = n;
    return amountSource;
}

static void shifts32(void)
{
    for (uint16_t p = 0; p < patternCount; ++p) {
        const uint32_t u = patterns[p];
        const int32_t s = (int32_t)u;
        uint32_t left = 0, logical = 0, arithmetic = 0, rotated = 0;
        for (uint8_t n = 0; n < 32; ++n) {
            const uint8_t k = amount(n);
            left = digest(left, u << k);
            logical = digest(logical, u >> k);
            arithmetic = digest(arithmetic, (uint32_t)(s >> k));
            rotated = digest(rotated, k ? u << k | u >> (32 - k) : u);
        }
        put32(left);
        put32(logical);
        put32(arithmetic);
        put32(rotated);
    }
}

static void shifts16(void)
{
    for (uint16_t p = 0; p < patternCount; ++p) {
        const uint16_t u = (uint16_t)(patterns[p] >> 8);
        const int16_t s = (int16_t)u;
        uint32_t shifted = 0;
        for (uint8_t n = 0; n < 16; ++n) {
            const uint8_t k = amount(n);
            shifted = digest(shifted, (uint16_t)((unsigned)u << k));
            shifted = digest(shifted, (uint16_t)(u >> k));
            shifted = digest(shifted, (uint16_t)(s >> k));
        }
        put32(shifted);
        put16((uint16_t)(u << 1));
        put16((uint16_t)(u >> 1));
        put16((uint16_t)(s >> 1));
        put16((uint16_t)(u << 9));
        put16((uint16_t)(s >> 10));
    }
}

static void shifts8(void)
{
    for (uint16_t p = 0; p < patternCount; ++p) {
        const uint8_t u = (uint8_t)(patterns[p] >> 4);
        const int8_t s = (int8_t)u;
        uint32_t shifted = 0;
        for (uint8_t n = 0; n < 8; ++n) {
            const uint8_t k = amount(n);
            shifted = digest(shifted, (uint8_t)(u << k));
            shifted = digest(shifted, (uint8_t)(u >> k));
            shifted = digest(shifted, (uint8_t)(s >> k));
            shifted = digest(shifted, (uint8_t)(u << k | u >> (8 - k)));
        }
        put32(shifted);
    }
}

/* Shifts by constants, which GCC expands into a different instruction
   sequence for each amount. GCC 3.4.6 miscompiles some right shifts of
   32-bit values: by 15 (logical and arithmetic) it takes bit 31 for bit 15,
   and arithmetic ones by 24 to 26 leave the high word unchanged. Those are
   left out. */
#define LEFT32(k) sum = digest(sum, u << k)
#define RIGHT32(k) sum = digest(digest(sum, u >> k), (uint32_t)(s >> k))
#define ALL16(k) \
    sum = digest(sum, (uint32_t)(uint16_t)(w << k) << 16 | ((uint16_t)(w >> k) ^ (uint16_t)(sw >> k)))
#define ALL8(k)                                                                           \
    sum = digest(sum, (uint32_t)(uint8_t)(b << k) << 16 | (uint32_t)(uint8_t)(b >> k) << 8 | \
                          (uint8_t)(sb >> k))

static void constantShifts(void)
{
    for (uint16_t p = 0; p < patternCount; ++p) {
        const uint32_t u = patterns[p];
        const int32_t s = (int32_t)u;
        const uint16_t w = (uint16_t)(u >> 4);
        const int16_t sw = (int16_t)w;
        const uint8_t b = (uint8_t)(u >> 12);
        const int8_t sb = (int8_t)b;
        uint32_t sum = 0;
        LEFT32(1); LEFT32(2); LEFT32(3); LEFT32(4); LEFT32(5); LEFT32(6); LEFT32(7); LEFT32(8);
        LEFT32(9); LEFT32(10); LEFT32(11); LEFT32(12); LEFT32(13); LEFT32(14); LEFT32(15);
        LEFT32(16); LEFT32(17); LEFT32(18); LEFT32(19); LEFT32(20); LEFT32(21); LEFT32(22);
        LEFT32(23); LEFT32(24); LEFT32(25); LEFT32(26); LEFT32(27); LEFT32(28); LEFT32(29);
        LEFT32(30); LEFT32(31);
        put32(sum);
        sum = 0;
        RIGHT32(1); RIGHT32(2); RIGHT32(3); RIGHT32(4); RIGHT32(5); RIGHT32(6); RIGHT32(7);
        RIGHT32(8); RIGHT32(9); RIGHT32(10); RIGHT32(11); RIGHT32(12); RIGHT32(13); RIGHT32(14);
        RIGHT32(16); RIGHT32(17); RIGHT32(18); RIGHT32(19); RIGHT32(20); RIGHT32(21); RIGHT32(22);
        RIGHT32(23); RIGHT32(27); RIGHT32(28); RIGHT32(29); RIGHT32(30); RIGHT32(31);
        sum = digest(sum, u >> 24);
        sum = digest(sum, u >> 25);
        sum = digest(sum, u >> 26);
        put32(sum);
        sum = 0;
        ALL16(1); ALL16(2); ALL16(3); ALL16(4); ALL16(5); ALL16(6); ALL16(7); ALL16(8);
        ALL16(9); ALL16(10); ALL16(11); ALL16(12); ALL16(13); ALL16(14); ALL16(15);
        put32(sum);
        sum = 0;
        ALL8(1); ALL8(2); ALL8(3); ALL8(4); ALL8(5); ALL8(6); ALL8(7);
        put32(sum);
    }
}

static uint8_t populationCount(uint32_t v)
{
    uint8_t count = 0;
    while (v) {
        v &= v - 1;
        ++count;
    }
    return count;
}

static uint32_t reversed(uint32_t v)
{
    uint32_t r = 0;
    for (uint8_t i = 0; i < 32; ++i) {
        r = r << 1 | (v & 1);
        v >>= 1;
    }
    return r;
}

static uint8_t leadingZeros(uint16_t v)
{
    uint8_t n = 0;
    for (uint16_t mask = 0x8000; mask && !(v & mask); mask >>= 1)
        ++n;
    return n;
}

static void wordOperations(void)
{
    for (uint16_t p = 0; p < patternCount; ++p) {
        const uint32_t a = patterns[p];
        const uint32_t b = patterns[(p + 3) % patternCount];
        put32(a & b);
        put32(a | ~b);
        put32(a ^ b);
        put8(populationCount(a));
        put32(reversed(a));
        put8(leadingZeros((uint16_t)a));
        put8((uint8_t)(((uint16_t)a & 0x8000u) != 0));
    }
}

/* Single bits of bytes in memory, with the bit number constant and in a
   register: the H8/300's BSET, BCLR, BNOT and BTST. */
static uint8_t flags[4];

static void memoryBits(void)
{
    for (uint8_t n = 0; n < 8; ++n) {
        const uint8_t k = amount(n);
        flags[0] = (uint8_t)(flags[0] | 1u << k);
        flags[1] = (uint8_t)(flags[1] ^ 1u << (7 - k));
        if (k & 1)
            flags[2] = (uint8_t)(flags[2] | 1u << k);
        flags[3] = (uint8_t)(flags[3] ^ 0x24u);
        flags[0] = (uint8_t)(flags[0] & ~0x10u);
        flags[2] = (uint8_t)(flags[2] | 0x01u);
        if (flags[1] & 0x08)
            flags[3] = (uint8_t)(flags[3] | 0x80u);
        else
            flags[3] = (uint8_t)(flags[3] & ~0x80u);
        put8((uint8_t)(flags[0] >> k & 1));
        put8(flags[1]);
        put8(flags[3]);
    }
    put8(flags[0]);
    put8(flags[2]);
}

void run_bits(void)
{
    shifts32();
    shifts16();
    shifts8();
    constantShifts();
    wordOperations();
    memoryBits();
}
