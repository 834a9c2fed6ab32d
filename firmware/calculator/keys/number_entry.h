/* The number being typed, kept as its keys until it is finished, so that it
   shows exactly as typed ("0.50" stays "0.50" while typing) and ← can take
   back the last key. After EEX the digits go to a power of ten: "6.02 EEX
   23" is 6.02E23. */
#ifndef CALCULATOR_NUMBER_ENTRY_H
#define CALCULATOR_NUMBER_ENTRY_H

#include <stdint.h>

#include "arithmetic/decimal.h"
#include "lcd_layout.h"

/* A number with an exponent, shown or typed, leaves the mantissa all but
   the three rightmost digits, which hold the exponent: its minus, if any,
   and two digits. */
#define EXPONENT_PLACES 3
#define MANTISSA_PLACES (LCD_DIGITS - EXPONENT_PLACES)

typedef struct {
    uint8_t active;            /* a number is being typed */
    uint8_t digit[DEC_DIGITS]; /* the digits typed, leading zeros of the integer part left out */
    uint8_t count;
    uint8_t integer_digits;    /* how many of them come before the point */
    uint8_t has_point;
    uint8_t negative;
    uint8_t has_exponent;      /* EEX pressed: digits and ± go to the exponent */
    uint8_t exponent;          /* its last two digits typed, 0 to 99 */
    uint8_t exponent_negative;
} NumberEntry;

/* A new, empty number: it shows as 0. */
void entry_start(NumberEntry *e);
/* Digits beyond what the display can show are ignored, as is a second
   point; after EEX a third exponent digit pushes out the first. */
void entry_add_digit(NumberEntry *e, uint8_t digit);
void entry_add_point(NumberEntry *e);
/* EEX: an exponent follows, 00 until typed. A mantissa with no digit but
   0 becomes 1 (EEX 3 is 1E3). Ignored after EEX, and after a mantissa too
   long for the places beside the exponent. */
void entry_add_exponent(NumberEntry *e);
/* ±: the exponent's sign after EEX, otherwise the number's. */
void entry_change_sign(NumberEntry *e);
/* Takes back the last exponent digit, the exponent (once it is 00), then
   the last digit or point typed. */
void entry_backspace(NumberEntry *e);
/* Digits the display needs: those typed, and the 0 before the point of ".5". */
uint8_t entry_shown_digits(const NumberEntry *e);
/* The value typed; beyond the range of decimal.h it is its error (a
   mantissa and exponent of 1E100 or more) or 0 (below 1E-99). */
void entry_value(const NumberEntry *e, decimal *value);

#endif
