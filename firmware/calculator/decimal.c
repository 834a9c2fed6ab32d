/* Decimal arithmetic: not written yet, every operation gives 0. */
#include "decimal.h"

/* Sets every one of the DEC_DIGITS digits to 0, with exponent 0, a positive sign and DEC_OK: the
   zero that each function below hands back as its result. */
void dec_zero(decimal *result)
{
    uint8_t i;
    for (i = 0; i < DEC_DIGITS; ++i)
        result->digit[i] = 0;
    result->exponent = 0;
    result->negative = 0;
    result->status = DEC_OK;
}

void dec_from_int(decimal *result, int16_t value) { (void)value; dec_zero(result); }
void dec_from_digits(decimal *result, const uint8_t *digits, uint8_t count, int16_t exponent,
                     uint8_t negative)
{
    (void)digits; (void)count; (void)exponent; (void)negative;
    dec_zero(result);
}
/* The status is set after the clear, so the error stays while the value reads as zero; dec_status
   then reports it, as cash_flows_add does with an amount that is not DEC_OK. */
void dec_make_error(decimal *result, uint8_t status) { dec_zero(result); result->status = status; }
void dec_add(decimal *result, const decimal *a, const decimal *b) { (void)a; (void)b; dec_zero(result); }
void dec_sub(decimal *result, const decimal *a, const decimal *b) { (void)a; (void)b; dec_zero(result); }
void dec_mul(decimal *result, const decimal *a, const decimal *b) { (void)a; (void)b; dec_zero(result); }
void dec_div(decimal *result, const decimal *a, const decimal *b) { (void)a; (void)b; dec_zero(result); }
void dec_neg(decimal *result, const decimal *a) { (void)a; dec_zero(result); }
void dec_abs(decimal *result, const decimal *a) { (void)a; dec_zero(result); }
void dec_sqrt(decimal *result, const decimal *a) { (void)a; dec_zero(result); }
void dec_round(decimal *result, const decimal *a, int8_t decimals) { (void)a; (void)decimals; dec_zero(result); }
void dec_int_part(decimal *result, const decimal *a) { (void)a; dec_zero(result); }
void dec_frac_part(decimal *result, const decimal *a) { (void)a; dec_zero(result); }
int8_t dec_compare(const decimal *a, const decimal *b) { (void)a; (void)b; return 0; }
uint8_t dec_is_zero(const decimal *a) { (void)a; return 1; }
uint8_t dec_is_negative(const decimal *a) { (void)a; return 0; }
/* Stores 0 through value before returning 1, so value must point to writable storage;
   cash_flows_set_repeat reads n only after this returns 1. */
uint8_t dec_to_int(const decimal *a, int16_t *value) { (void)a; *value = 0; return 1; }
/* Reads digit i with no range check: i must be below DEC_DIGITS. */
uint8_t dec_digit(const decimal *a, uint8_t i) { return a->digit[i]; }
int8_t dec_exponent(const decimal *a) { return a->exponent; }
uint8_t dec_status(const decimal *a) { return a->status; }
