/* Keyed number entry. */
#include "number_entry.h"

#include "lcd_layout.h"

void entry_start(NumberEntry *e)
{
    e->active = 1;
    e->count = 0;
    e->integer_digits = 0;
    e->has_point = 0;
    e->negative = 0;
}

uint8_t entry_shown_digits(const NumberEntry *e)
{
    return e->integer_digits == 0 ? e->count + 1 : e->count;
}

void entry_add_digit(NumberEntry *e, uint8_t digit)
{
    if (!e->has_point && e->count == 0 && digit == 0)
        return;
    if (e->count == DEC_DIGITS || entry_shown_digits(e) == LCD_DIGITS)
        return;
    e->digit[e->count++] = digit;
    if (!e->has_point)
        ++e->integer_digits;
}

void entry_add_point(NumberEntry *e)
{
    e->has_point = 1;
}

void entry_backspace(NumberEntry *e)
{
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
    int16_t exponent = e->has_point ? -(int16_t)(e->count - e->integer_digits) : 0;
    dec_from_digits(value, e->digit, e->count, exponent, e->negative);
}
