/* Keyed number entry. */
#include "number_entry.h"

void entry_start(NumberEntry *e)
{
    e->active = 1;
    e->count = 0;
    e->integer_digits = 0;
    e->has_point = 0;
    e->negative = 0;
    e->has_exponent = 0;
}

uint8_t entry_shown_digits(const NumberEntry *e)
{
    /* With no integer digit, the display still puts a 0 before the point: ".5" has count 1 but
       shows "0.5", two digits. */
    return e->integer_digits == 0 ? e->count + 1 : e->count;
}

void entry_add_digit(NumberEntry *e, uint8_t digit)
{
    if (e->has_exponent) {
        /* Only the last two exponent digits are kept: 2, 3, 4 gives 23 and then 3 * 10 + 4 = 34. */
        e->exponent = (uint8_t)(e->exponent % 10 * 10 + digit);
        return;
    }
    /* Leading zeros of the integer part are dropped, but zeros after the point are kept, so "0.50"
       stays as typed. */
    if (!e->has_point && e->count == 0 && digit == 0)
        return;
    /* A digit is ignored once storage is full or the display has no place left for it. */
    if (e->count == DEC_DIGITS || entry_shown_digits(e) == LCD_DIGITS)
        return;
    e->digit[e->count++] = digit;
    if (!e->has_point)
        ++e->integer_digits;
}

void entry_add_point(NumberEntry *e)
{
    if (!e->has_exponent)
        e->has_point = 1;
}

static uint8_t mantissa_is_zero(const NumberEntry *e)
{
    uint8_t i;
    for (i = 0; i < e->count; ++i)
        if (e->digit[i] != 0)
            return 0;
    return 1;
}

void entry_add_exponent(NumberEntry *e)
{
    if (e->has_exponent || entry_shown_digits(e) > MANTISSA_PLACES)
        return;
    /* An all-zero mantissa is reset and gets a 1; with count 0 and no point, the digit 1 passes
       the leading-zero test above. */
    if (mantissa_is_zero(e)) {
        e->count = 0;
        e->integer_digits = 0;
        e->has_point = 0;
        entry_add_digit(e, 1);
    }
    e->has_exponent = 1;
    e->exponent = 0;
    e->exponent_negative = 0;
}

void entry_change_sign(NumberEntry *e)
{
    if (e->has_exponent)
        e->exponent_negative = !e->exponent_negative;
    else
        e->negative = !e->negative;
}

void entry_backspace(NumberEntry *e)
{
    if (e->has_exponent) {
        if (e->exponent != 0)
            e->exponent /= 10;
        else
            e->has_exponent = 0;
        return;
    }
    /* A point with no digits after it goes first, before any digit. */
    if (e->has_point && e->count == e->integer_digits) {
        e->has_point = 0;
        return;
    }
    if (e->count == 0)
        return;
    --e->count;
    if (!e->has_point)
        --e->integer_digits;
}

void entry_value(const NumberEntry *e, decimal *value)
{
    /* "6.02 EEX 23" has count 3 and integer_digits 1, so the point gives -2; the exponent brings
       it to 21, and the digits 602 make 602E21. */
    int16_t exponent = e->has_point ? -(int16_t)(e->count - e->integer_digits) : 0;
    if (e->has_exponent)
        exponent += e->exponent_negative ? -(int16_t)e->exponent : (int16_t)e->exponent;
    dec_from_digits(value, e->digit, e->count, exponent, e->negative);
}
