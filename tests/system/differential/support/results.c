#include "results.h"

uint8_t results[RESULTS_CAPACITY];
uint16_t results_length;

void put8(uint8_t value)
{
    if (results_length < RESULTS_CAPACITY)
        results[results_length] = value;
    ++results_length;
}

void put16(uint16_t value)
{
    put8((uint8_t)(value >> 8));
    put8((uint8_t)value);
}

void put32(uint32_t value)
{
    put16((uint16_t)(value >> 16));
    put16((uint16_t)value);
}

/* Rotate, add, xor: every changed input bit changes the digest, and no
   multiplication is involved, so a faulty multiply helper cannot hide. */
uint32_t digest(uint32_t digest, uint32_t value)
{
    digest = (digest << 5 | digest >> 27) + 0x9E3779B9u;
    return digest ^ value;
}
