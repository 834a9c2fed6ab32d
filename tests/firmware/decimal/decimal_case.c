/* Reads and runs the cases of the decimal reference table. */
#include "decimal_case.h"

#include "arithmetic/transcendental.h"

typedef void (*unary_function)(decimal *result, const decimal *a);
typedef void (*binary_function)(decimal *result, const decimal *a, const decimal *b);

/* Operations with an integer second operand or a comparison result. */
enum special { NONE, ROUND, COMPARE, ENTRY };

/* Exactly one of unary, binary or a special kind applies to each entry. compute dispatches on
   special first. parse reads a second number whenever unary is null and the kind is not ROUND or
   ENTRY, so COMPARE reads one too. The entry's index into operations is what decimal_case stores. */
struct operation {
    const char *name;
    unary_function unary;
    binary_function binary;
    enum special special;
};

static const struct operation operations[] = {
    {"add", 0, dec_add, NONE},
    {"sub", 0, dec_sub, NONE},
    {"mul", 0, dec_mul, NONE},
    {"div", 0, dec_div, NONE},
    {"sqrt", dec_sqrt, 0, NONE},
    {"int", dec_int_part, 0, NONE},
    {"frac", dec_frac_part, 0, NONE},
    {"round", 0, 0, ROUND},
    {"compare", 0, 0, COMPARE},
    {"entry", 0, 0, ENTRY},
    {"ln", dec_ln, 0, NONE},
    {"log", dec_log10, 0, NONE},
    {"exp", dec_exp, 0, NONE},
    {"exp10", dec_exp10, 0, NONE},
    {"pow", 0, dec_pow, NONE},
    {"ln1p", dec_ln1p, 0, NONE},
    {"expm1", dec_expm1, 0, NONE},
    {"compound", 0, dec_compound, NONE},
    {"compound_m1", 0, dec_compound_m1, NONE},
    {"effective_rate", 0, dec_effective_rate, NONE},
    {"nominal_rate", 0, dec_nominal_rate, NONE},
};

#define OPERATION_COUNT (sizeof operations / sizeof operations[0])
#define MAXIMUM_ENTRY_DIGITS 40

/* Skips only the space character. */
static const char *skip_spaces(const char *text)
{
    while (*text == ' ')
        ++text;
    return text;
}

/* The word at text equals name. */
static uint8_t is_word(const char *text, const char *name)
{
    /* True only when the whole name matched and the word in text ends there. So text "exp10" does
       not match "exp", and "compound_m1" does not match "compound". */
    while (*name && *text == *name) {
        ++text;
        ++name;
    }
    return *name == 0 && (*text == ' ' || *text == 0);
}

/* An optionally signed integer; returns the text after it, or 0. */
static const char *read_integer(const char *text, int16_t *value)
{
    /* No spaces are skipped, and a lone "-" reads as nothing. */
    uint8_t negative = *text == '-';
    int16_t magnitude = 0;
    if (negative)
        ++text;
    if (*text < '0' || *text > '9')
        return 0;
    while (*text >= '0' && *text <= '9')
        magnitude = (int16_t)(magnitude * 10 + (*text++ - '0'));
    *value = negative ? (int16_t)-magnitude : magnitude;
    return text;
}

/* A number as written: sign, digits with an optional point, an optional E
   and exponent. Returns the text after it, or 0. */
struct number_text {
    uint8_t digits[MAXIMUM_ENTRY_DIGITS];
    uint8_t count;
    uint8_t negative;
    int16_t exponent; /* of the last digit */
};

/* The exponent kept is that of the last digit: each digit after the point lowers it by one, then E
   adds its value. "1.5E-7" gives digits 1 5 and exponent -1-7 = -8. Leading zeros stay as digits,
   so "0.25" gives 0 2 5 with exponent -2. */
static const char *read_number_text(const char *text, struct number_text *number)
{
    uint8_t point = 0;
    int16_t exponent = 0;
    number->count = 0;
    number->exponent = 0;
    text = skip_spaces(text);
    number->negative = *text == '-';
    if (number->negative)
        ++text;
    for (;; ++text) {
        if (*text >= '0' && *text <= '9' && number->count < MAXIMUM_ENTRY_DIGITS) {
            number->digits[number->count++] = (uint8_t)(*text - '0');
            number->exponent = (int16_t)(number->exponent - point);
        } else if (*text == '.' && !point) {
            point = 1;
        } else {
            break;
        }
    }
    /* With no digit ("-", "." or an E alone) nothing is read. An E not followed by an integer also
       fails. */
    if (number->count == 0)
        return 0;
    if (*text == 'E' && !(text = read_integer(text + 1, &exponent)))
        return 0;
    number->exponent = (int16_t)(number->exponent + exponent);
    return text;
}

/* scale shifts the exponent of the last digit; only "entry" uses it. */
static void make_number(decimal *value, const struct number_text *number, int16_t scale)
{
    dec_from_digits(value, number->digits, number->count, (int16_t)(number->exponent + scale),
                    number->negative);
}

uint8_t decimal_case_read(const char *text, decimal *value)
{
    struct number_text number;
    if (!read_number_text(text, &number))
        return 0;
    make_number(value, &number, 0);
    return 1;
}

/* Names are tried in table order. After the operation word come the first number and then,
   depending on the kind, an integer, a second number or nothing. Any text after that, such as " :
   results", is ignored. b stays unset for unary operations, round and entry. */
uint8_t decimal_case_parse(const char *text, decimal_case *parsed)
{
    const struct operation *operation = operations;
    struct number_text number;
    parsed->integer = 0;
    text = skip_spaces(text);
    while (!is_word(text, operation->name))
        if (++operation == operations + OPERATION_COUNT)
            return 0;
    parsed->operation = (uint8_t)(operation - operations);
    while (*text && *text != ' ')
        ++text;
    if (!(text = read_number_text(text, &number)))
        return 0;
    /* The integer is read before a is built because, for "entry", it scales a's exponent. "entry
       -0012 5" has digits 0012 with exponent 0, so scale 5 gives -12E5. */
    if (operation->special == ROUND || operation->special == ENTRY) {
        if (!read_integer(skip_spaces(text), &parsed->integer))
            return 0;
    } else if (!operation->unary) {
        struct number_text second;
        if (!read_number_text(text, &second))
            return 0;
        make_number(&parsed->b, &second, 0);
    }
    /* A keyed entry: digits and a decimal exponent, "entry -0012 5" is -12E5. */
    make_number(&parsed->a, &number, operation->special == ENTRY ? parsed->integer : 0);
    return 1;
}

/* A comparison's -1, 0 or 1 becomes a decimal through dec_from_int. */
void decimal_case_compute(const decimal_case *parsed, decimal *result)
{
    const struct operation *operation = &operations[parsed->operation];
    switch (operation->special) {
    case ROUND:
        dec_round(result, &parsed->a, (int8_t)parsed->integer);
        break;
    case COMPARE:
        dec_from_int(result, dec_compare(&parsed->a, &parsed->b));
        break;
    case ENTRY:
        *result = parsed->a;
        break;
    case NONE:
        if (operation->unary)
            operation->unary(result, &parsed->a);
        else
            operation->binary(result, &parsed->a, &parsed->b);
        break;
    }
}

uint8_t decimal_case_run(const char *text, decimal *result)
{
    decimal_case parsed;
    if (!decimal_case_parse(text, &parsed))
        return 0;
    decimal_case_compute(&parsed, result);
    return 1;
}

/* Writes the error name, "0", or the sign, first digit, point, the remaining digits, E and a
   signed decimal exponent. -1234.56789 becomes "-1.23456789000E3", with an exponent of one digit
   because it is below 10. */
void decimal_case_format(const decimal *value, char *text)
{
    static const char *const errors[] = {"",           "overflow",      "divide_by_zero", "invalid",
                                         "no_solution", "several_rates", "full",           "stopped"};
    int16_t exponent = dec_exponent(value);
    uint8_t i;
    char *end = text;
    if (dec_status(value) != DEC_OK) {
        const char *name = errors[dec_status(value) & 7];
        while ((*end++ = *name++) != 0)
            ;
        return;
    }
    if (dec_is_zero(value)) {
        text[0] = '0';
        text[1] = 0;
        return;
    }
    if (dec_is_negative(value))
        *end++ = '-';
    for (i = 0; i < DEC_DIGITS; ++i) {
        *end++ = (char)('0' + dec_digit(value, i));
        if (i == 0)
            *end++ = '.';
    }
    *end++ = 'E';
    if (exponent < 0) {
        *end++ = '-';
        exponent = (int16_t)-exponent;
    }
    if (exponent >= 10)
        *end++ = (char)('0' + exponent / 10);
    *end++ = (char)('0' + exponent % 10);
    *end = 0;
}

/* Fletcher-style sums modulo 255 over status, sign, the low byte of the exponent, then each digit.
   sum goes in the low byte and sum_of_sums in the high byte. Earlier bytes weigh more in
   sum_of_sums, so digits that are merely swapped still change the checksum. */
uint16_t decimal_case_checksum(const decimal *value)
{
    uint8_t sum = 0;
    uint8_t sum_of_sums = 0;
    uint8_t i;
    uint8_t bytes[3];
    bytes[0] = dec_status(value);
    bytes[1] = dec_is_negative(value);
    bytes[2] = (uint8_t)dec_exponent(value);
    for (i = 0; i < 3 + DEC_DIGITS; ++i) {
        sum = (uint8_t)((sum + (i < 3 ? bytes[i] : dec_digit(value, (uint8_t)(i - 3)))) % 255);
        sum_of_sums = (uint8_t)((sum_of_sums + sum) % 255);
    }
    return (uint16_t)(sum_of_sums << 8 | sum);
}
