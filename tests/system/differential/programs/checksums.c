/* Checksums over a message: bitwise CRC-8, CRC-16/CCITT and CRC-32, a
   table-driven CRC-16 whose table is built in RAM, Fletcher-16 and
   Adler-32. The message starts as initialised data (copied to RAM at
   start-up) and is then filled from a linear congruential generator. */
#include "results.h"

static uint8_t message[192] = "The quick brown fox jumps over the lazy dog";

enum { textLength = 43 };

/* Bitwise CRC-8, most significant bit first, with polynomial 0x07, a zero start value and no final
   XOR. Each byte is XORed into the register, and then eight shifts follow. A shift brings in the
   polynomial whenever the bit shifted out was set. Empty input returns 0. */
static uint8_t crc8(const uint8_t *data, uint16_t length)
{
    uint8_t crc = 0;
    while (length--) {
        crc ^= *data++;
        for (uint8_t bit = 0; bit < 8; ++bit)
            crc = (uint8_t)(crc & 0x80 ? crc << 1 ^ 0x07 : crc << 1);
    }
    return crc;
}

/* Works like crc8 on 16 bits. The register starts at 0xFFFF and each byte enters its top eight
   bits. The (uint16_t) cast drops the bit shifted out of the top. Empty input returns 0xFFFF. */
static uint16_t crc16(const uint8_t *data, uint16_t length)
{
    uint16_t crc = 0xFFFF;
    while (length--) {
        crc ^= (uint16_t)((unsigned)*data++ << 8);
        for (uint8_t bit = 0; bit < 8; ++bit)
            crc = (uint16_t)(crc & 0x8000 ? (unsigned)crc << 1 ^ 0x1021 : (unsigned)crc << 1);
    }
    return crc;
}

/* Reflected CRC-32: bits go least significant first, so the register shifts right and the reversed
   polynomial is used. It starts at all ones and is complemented at the end, so empty input returns
   0. */
static uint32_t crc32(const uint8_t *data, uint16_t length)
{
    uint32_t crc = 0xFFFFFFFFu;
    while (length--) {
        crc ^= *data++;
        for (uint8_t bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? crc >> 1 ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

static uint16_t crc16Table[256];

/* Entry i is the register left after eight bit steps on i<<8, which is the effect of one whole
   byte. This must run before crc16ByTable, which otherwise reads an all-zero table. */
static void buildCrc16Table(void)
{
    for (uint16_t i = 0; i < 256; ++i) {
        uint16_t crc = (uint16_t)(i << 8);
        for (uint8_t bit = 0; bit < 8; ++bit)
            crc = (uint16_t)(crc & 0x8000 ? (unsigned)crc << 1 ^ 0x1021 : (unsigned)crc << 1);
        crc16Table[i] = crc;
    }
}

static uint16_t crc16ByTable(const uint8_t *data, uint16_t length)
{
    uint16_t crc = 0xFFFF;
    while (length--)
        crc = (uint16_t)((unsigned)crc << 8 ^ crc16Table[(crc >> 8 ^ *data++) & 0xFF]);
    return crc;
}

static uint16_t fletcher16(const uint8_t *data, uint16_t length)
{
    uint16_t sum1 = 0, sum2 = 0;
    while (length--) {
        /* Both sums are reduced mod 255 at every step, so they stay below 255 and sum2 << 8 fits.
           For bytes 1 and 2, sum1 goes 1 then 3 and sum2 goes 1 then 4, giving 0x0403. */
        sum1 = (uint16_t)((sum1 + *data++) % 255);
        sum2 = (uint16_t)((sum2 + sum1) % 255);
    }
    return (uint16_t)(sum2 << 8 | sum1);
}

static uint32_t adler32(const uint8_t *data, uint16_t length)
{
    /* a starts at 1, so empty input returns 1. Each step reduces a and b mod 65521, which keeps
       them below 2^16 so the packing cannot overlap. */
    uint32_t a = 1, b = 0;
    while (length--) {
        a = (a + *data++) % 65521u;
        b = (b + a) % 65521u;
    }
    return b << 16 | a;
}

static void putChecksums(const uint8_t *data, uint16_t length)
{
    put8(crc8(data, length));
    put16(crc16(data, length));
    put16(crc16ByTable(data, length));
    put32(crc32(data, length));
    put16(fletcher16(data, length));
    put32(adler32(data, length));
}

static void fillMessage(uint32_t seed)
{
    for (uint16_t i = 0; i < sizeof message; ++i) {
        /* Linear congruential step wrapping mod 2^32. Each byte is taken from bits 16 to 23 of the
           state, since the low bits of such a generator cycle quickly. */
        seed = seed * 1103515245u + 12345u;
        message[i] = (uint8_t)(seed >> 16);
    }
}

void run_checksums(void)
{
    buildCrc16Table();
    put16(crc16Table[1]);
    put16(crc16Table[128]);
    put16(crc16Table[255]);

    putChecksums(message, textLength);
    /* Changing only the first byte, from 'T' to 't', must change every checksum of the text. */
    message[0] = 't';
    putChecksums(message, textLength);

    fillMessage(1);
    putChecksums(message, sizeof message);
    /* The lengths run 1, 4, 13, 40 and 121, and the next, 364, stops the loop. The starts length/2
       are 0, 2, 6, 20 and 60, so the last window ends at byte 181, inside the 192-byte buffer. */
    for (uint16_t length = 1; length < sizeof message; length = (uint16_t)(length * 3 + 1))
        putChecksums(message + length / 2, length);
    fillMessage(0xDEADBEEFu);
    putChecksums(message, sizeof message);
}
