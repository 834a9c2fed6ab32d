/* The results a differential program produces: bytes appended in order,
   multi-byte values big-endian, so that the host and the H8/300 write the
   same bytes whatever their byte order and the width of their int. */
#ifndef DIFFERENTIAL_RESULTS_H
#define DIFFERENTIAL_RESULTS_H

#include <stdint.h>

#include "completion.h"

extern uint8_t results[RESULTS_CAPACITY];
/* Bytes appended so far; beyond the capacity they are counted, not stored. */
extern uint16_t results_length;

void put8(uint8_t value);
void put16(uint16_t value);
void put32(uint32_t value);

/* A running digest for long sweeps whose every value would not fit. */
uint32_t digest(uint32_t digest, uint32_t value);

#endif
