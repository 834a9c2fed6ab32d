/* The display image: the number right-aligned in the twelve digits, with its
   point, group commas and minus, and the annunciators. */
#include "display.h"

#include "lcd_layout.h"

/* Seven-segment patterns: bit 0 segment a (top) ... bit 6 segment g (middle). */
enum Glyph {
    GLYPH_MINUS = 10, GLYPH_CAPITAL_A, GLYPH_CAPITAL_C, GLYPH_CAPITAL_E, GLYPH_CAPITAL_L,
    GLYPH_SMALL_O, GLYPH_SMALL_R
};
static const uint8_t glyph_segments[] = {
    0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, /* 0 to 9 */
    0x40, 0x77, 0x39, 0x79, 0x38, 0x5C, 0x50                    /* - A C E L o r */
};
/* An error shows as `Error n`, n its status (decimal.h), in the last digit. */
static const uint8_t error_text[] = { GLYPH_CAPITAL_E, GLYPH_SMALL_R, GLYPH_SMALL_R, GLYPH_SMALL_O,
                                      GLYPH_SMALL_R };
static const uint8_t cleared_text[] = { GLYPH_CAPITAL_C, GLYPH_CAPITAL_L, GLYPH_CAPITAL_E, GLYPH_CAPITAL_A,
                                        GLYPH_SMALL_R };

/* A glyph's segments, a to g. */
#define GLYPH_SEGMENTS (LCD_PART_G - LCD_PART_A + 1)

/* The exponent's places follow the mantissa's (number_entry.h). */
#define EXPONENT_POSITION MANTISSA_PLACES

static void light(uint8_t *image, uint8_t segment)
{
    image[segment / 8] |= (uint8_t)(1 << (segment % 8));
}

/* `segments` a seven-segment pattern, bit 0 segment a ... bit 6 segment g. */
static void put_segments(uint8_t *image, uint8_t position, uint8_t segments)
{
    uint8_t bit;
    for (bit = 0; bit < GLYPH_SEGMENTS; ++bit)
        if (segments & (1 << bit))
            light(image, lcd_digit_segments[position][LCD_PART_A + bit]);
}

static void put_glyph(uint8_t *image, uint8_t position, uint8_t glyph)
{
    put_segments(image, position, glyph_segments[glyph]);
}

/* `count` digits, most significant first, the last of them at `last_position`;
   the point after the units digit, commas between groups of three. */
static void put_number(uint8_t *image, const uint8_t *digits, uint8_t count, uint8_t decimals,
                       uint8_t last_position)
{
    uint8_t position = (uint8_t)(last_position + 1 - count);
    uint8_t i;
    for (i = 0; i < count; ++i, ++position) {
        int8_t power = (int8_t)(count - decimals - 1 - i);
        put_glyph(image, position, digits[i]);
        if (power == 0)
            light(image, lcd_digit_segments[position][LCD_PART_POINT]);
        else if (power > 0 && power % 3 == 0) {
            light(image, lcd_digit_segments[position][LCD_PART_POINT]);
            light(image, lcd_digit_segments[position][LCD_PART_COMMA]);
        }
    }
}

/* `count` glyphs, the last of them at `last_position`. */
static void put_text(uint8_t *image, const uint8_t *text, uint8_t count, uint8_t last_position)
{
    uint8_t i;
    for (i = 0; i < count; ++i)
        put_glyph(image, (uint8_t)(last_position + 1 - count + i), text[i]);
}

/* The exponent in its places: its minus, if any, and two digits. */
static void put_exponent(uint8_t *image, uint8_t magnitude, uint8_t negative)
{
    if (negative)
        put_glyph(image, EXPONENT_POSITION, GLYPH_MINUS);
    put_glyph(image, EXPONENT_POSITION + 1, (uint8_t)(magnitude / 10));
    put_glyph(image, EXPONENT_POSITION + 2, (uint8_t)(magnitude % 10));
}

/* After EEX the mantissa moves left of the exponent being typed. */
static void put_entry(uint8_t *image, const NumberEntry *e)
{
    uint8_t digits[LCD_DIGITS];
    uint8_t count = 0;
    uint8_t i;
    if (e->integer_digits == 0)
        digits[count++] = 0;
    for (i = 0; i < e->count; ++i)
        digits[count++] = e->digit[i];
    put_number(image, digits, count, e->count - e->integer_digits,
               e->has_exponent ? EXPONENT_POSITION - 1 : LCD_DIGITS - 1);
    if (e->has_exponent)
        put_exponent(image, e->exponent, e->exponent_negative);
    if (e->negative)
        light(image, LCD_MINUS);
}

/* The digit of `value` worth 10^power. */
static uint8_t digit_at(const decimal *value, int8_t power)
{
    int8_t i = dec_exponent(value) - power;
    return i >= 0 && i < DEC_DIGITS ? dec_digit(value, (uint8_t)i) : 0;
}

static int8_t integer_digits(const decimal *value)
{
    int8_t exponent = dec_exponent(value);
    return exponent >= 0 ? exponent + 1 : 1;
}

static void put_fixed(uint8_t *image, const ValueLayout *layout)
{
    uint8_t digits[LCD_DIGITS];
    uint8_t count = 0;
    int8_t power;
    for (power = integer_digits(&layout->shown) - 1; power >= -(int8_t)layout->decimals; --power)
        digits[count++] = digit_at(&layout->shown, power);
    put_number(image, digits, count, layout->decimals, LCD_DIGITS - 1);
}

static void put_scientific(uint8_t *image, const ValueLayout *layout)
{
    uint8_t digits[MANTISSA_PLACES];
    uint8_t count = layout->decimals + 1;
    int8_t exponent = dec_exponent(&layout->shown);
    uint8_t i;
    for (i = 0; i < count; ++i)
        digits[i] = dec_digit(&layout->shown, i);
    put_number(image, digits, count, layout->decimals, EXPONENT_POSITION - 1);
    put_exponent(image, (uint8_t)(exponent < 0 ? -exponent : exponent), exponent < 0);
}

/* The names of the financial values that have one, as seven-segment
   patterns: AMORT's figures (`Int`, `Prn`, `bAL`), and a cash flow's
   amount or Nj by its number (`CF3`, `n3`). */
#define LABEL_MAX 4
static const uint8_t amortization_words[3][3] = {
    { 0x30, 0x54, 0x78 },   /* I n t */
    { 0x73, 0x50, 0x54 },   /* P r n */
    { 0x7C, 0x77, 0x38 }    /* b A L */
};
static const uint8_t flow_word[] = { 0x39, 0x71 };   /* C F */
static const uint8_t repeat_word[] = { 0x54 };       /* n */

/* The label of the value shown, and its width; 0 for none. */
static uint8_t label_of(const FinanceState *f, uint8_t label[LABEL_MAX])
{
    uint8_t width = 0, i;
    switch (f->shown) {
    case FINANCE_SHOWN_INTEREST:
    case FINANCE_SHOWN_PRINCIPAL:
    case FINANCE_SHOWN_BALANCE:
        for (i = 0; i < 3; ++i)
            label[i] = amortization_words[f->shown - FINANCE_SHOWN_INTEREST][i];
        return 3;
    case FINANCE_SHOWN_CASH_FLOW:
        label[width++] = flow_word[0];
        label[width++] = flow_word[1];
        break;
    case FINANCE_SHOWN_REPEAT:
        label[width++] = repeat_word[0];
        break;
    default:
        return 0;
    }
    if (f->flow >= 10)
        label[width++] = glyph_segments[f->flow / 10];
    label[width++] = glyph_segments[f->flow % 10];
    return width;
}

/* The label in the leftmost digits when the fixed form leaves a column
   after it, which takes the value's minus; returns whether it is shown. */
static uint8_t put_label(uint8_t *image, const FinanceState *f, const ValueLayout *layout)
{
    uint8_t label[LABEL_MAX];
    uint8_t width = label_of(f, label);
    uint8_t digits = (uint8_t)(integer_digits(&layout->shown) + layout->decimals);
    uint8_t i;
    if (width == 0 || layout->scientific || width + 1 + digits > LCD_DIGITS)
        return 0;
    for (i = 0; i < width; ++i)
        put_segments(image, i, label[i]);
    if (dec_is_negative(&layout->shown))
        put_glyph(image, (uint8_t)(LCD_DIGITS - 1 - digits), GLYPH_MINUS);
    return 1;
}

static void layout_scientific(const decimal *value, ValueLayout *layout)
{
    uint8_t decimals = MANTISSA_PLACES - 1;
    dec_round(&layout->shown, value, (int8_t)(decimals - dec_exponent(value)));
    /* Just below 1E100 the rounded mantissa would reach 10: show the digits as they are. */
    if (dec_status(&layout->shown) != DEC_OK)
        layout->shown = *value;
    while (decimals > 0 && dec_digit(&layout->shown, decimals) == 0)
        --decimals;
    layout->scientific = 1;
    layout->decimals = decimals;
}

void display_layout(const CalculatorState *s, const decimal *value, ValueLayout *layout)
{
    int8_t decimals = (int8_t)s->user.decimals;
    if (!s->user.scientific) {
        for (;;) {
            int8_t digits;
            dec_round(&layout->shown, value, decimals);
            digits = integer_digits(&layout->shown);
            if (digits > LCD_DIGITS)
                break;
            if (digits + decimals <= LCD_DIGITS) {
                layout->scientific = 0;
                layout->decimals = (uint8_t)decimals;
                return;
            }
            decimals = LCD_DIGITS - digits;
        }
    }
    layout_scientific(value, layout);
}

/* Returns whether the value is shown in the scientific form. */
static uint8_t put_value(const CalculatorState *s, uint8_t *image)
{
    ValueLayout layout;
    if (s->entry.active) {
        put_entry(image, &s->entry);
        return s->entry.has_exponent;
    }
    if (s->error != DEC_OK) {
        put_text(image, error_text, sizeof error_text, LCD_DIGITS - 3);
        put_glyph(image, LCD_DIGITS - 1, s->error);
        return 0;
    }
    if (s->cleared) {
        put_text(image, cleared_text, sizeof cleared_text, LCD_DIGITS - 1);
        return 0;
    }
    display_layout(s, &s->x, &layout);
    if (layout.scientific)
        put_scientific(image, &layout);
    else
        put_fixed(image, &layout);
    if (put_label(image, &s->finance, &layout))
        return 0;
    if (dec_is_negative(&layout.shown))
        light(image, LCD_MINUS);
    return layout.scientific;
}

void calculator_display(const CalculatorState *s, uint8_t image[LCD_BYTES])
{
    uint8_t i;
    for (i = 0; i < LCD_BYTES; ++i)
        image[i] = 0;
    if (put_value(s, image) || s->user.scientific)
        light(image, LCD_SCI);
    if (s->shift)
        light(image, LCD_SHIFT);
    if (!dec_is_zero(&s->user.memory))
        light(image, LCD_M);
    if (s->awaiting == AWAIT_STORE)
        light(image, LCD_STO);
    if (s->awaiting == AWAIT_RECALL)
        light(image, LCD_RCL);
    if (s->input_held)
        light(image, LCD_INPUT);
    if (s->error != DEC_OK)
        light(image, LCD_ERROR);
    if (statistics_held(&s->user.statistics))
        light(image, LCD_STAT);
    if (s->user.tvm.begin)
        light(image, LCD_BEGIN);
    if (s->finance.shown != FINANCE_NOTHING_SHOWN)
        light(image, finance_annunciator(&s->finance));
}
