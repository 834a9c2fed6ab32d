/* The number being typed, kept as its keys until it is finished, so that it
   shows exactly as typed ("0.50" stays "0.50" while typing) and ← can take
   back the last key. */
#ifndef CALCULATOR_NUMBER_ENTRY_H
#define CALCULATOR_NUMBER_ENTRY_H

#include <stdint.h>

#include "arithmetic/decimal.h"

typedef struct {
    uint8_t active;            /* a number is being typed */
    uint8_t digit[DEC_DIGITS]; /* the digits typed, leading zeros of the integer part left out */
    uint8_t count;
    uint8_t integer_digits;    /* how many of them come before the point */
    uint8_t has_point;
    uint8_t negative;
} NumberEntry;

/* A new, empty number: it shows as 0. */
void entry_start(NumberEntry *e);
/* Digits beyond what the display can show are ignored, as is a second point. */
void entry_add_digit(NumberEntry *e, uint8_t digit);
void entry_add_point(NumberEntry *e);
/* Takes back the last digit or point typed. */
void entry_backspace(NumberEntry *e);
/* Digits the display needs: those typed, and the 0 before the point of ".5". */
uint8_t entry_shown_digits(const NumberEntry *e);
void entry_value(const NumberEntry *e, decimal *value);

#endif
