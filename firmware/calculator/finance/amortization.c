/* Amortization, one payment at a time in decimal arithmetic, each
   period's interest rounded once from its exact value, as the lender's. */
#include "amortization.h"

static StopRequest stop_request;

void amortization_set_stop_request(StopRequest request)
{
    stop_request = request;
}

static void rounded(decimal *result, const decimal *value, int8_t places)
{
    if (places == AMORTIZATION_UNROUNDED)
        *result = *value;
    else
        dec_round(result, value, places);
}

/* A whole number of payments within 1 to N, `first` not after `last`. */
static uint8_t valid_range(const TvmRegisters *t, int16_t first, int16_t last)
{
    decimal periods;
    dec_from_int(&periods, last);
    return first >= 1 && first <= last && dec_compare(&periods, &t->value[TVM_N]) <= 0;
}

uint8_t amortize(Amortization *result, const TvmRegisters *t, int16_t first, int16_t last, int8_t places)
{
    decimal rate, payment, balance, interest, accrued, limit;
    int16_t k;

    tvm_periodic_rate(&rate, t, &t->value[TVM_I_YR]);
    rounded(&payment, &t->value[TVM_PMT], places);
    rounded(&balance, &t->value[TVM_PV], places);
    dec_from_int(&limit, -1);
    if (!valid_range(t, first, last) || dec_is_zero(&payment) || dec_compare(&rate, &limit) <= 0)
        return DEC_INVALID;
    dec_zero(&interest);
    for (k = 1; k <= last; ++k) {
        if (stop_request && stop_request())
            return DEC_STOPPED;
        if (k > 1 || !t->begin) {
            if (places == AMORTIZATION_UNROUNDED)
                dec_mul(&accrued, &balance, &rate);
            else
                dec_mul_round(&accrued, &balance, &rate, places);
            dec_add(&balance, &balance, &accrued);
            if (k >= first)
                dec_add(&interest, &interest, &accrued);
        }
        dec_add(&balance, &balance, &payment);
    }
    /* Interest is paid as it accrues; the rest of the payments repays principal. */
    dec_from_int(&limit, (int16_t)(last - first + 1));
    dec_mul(&payment, &payment, &limit);
    dec_add(&payment, &payment, &interest);
    if (dec_take_error(&limit, &balance, &payment))
        return dec_status(&limit);
    dec_neg(&result->interest, &interest);
    result->principal = payment;
    result->balance = balance;
    return DEC_OK;
}
