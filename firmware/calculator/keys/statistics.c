/* One-variable statistics from the count and the sums of deviations from a
   reference value. */
#include "statistics.h"

void statistics_clear(Statistics *data)
{
    dec_zero(&data->count);
    dec_zero(&data->reference);
    dec_zero(&data->sum_deviations);
    dec_zero(&data->sum_squared_deviations);
}

uint8_t statistics_held(const Statistics *data)
{
    return !dec_is_zero(&data->count);
}

void statistics_add(Statistics *data, const decimal *x, uint8_t remove, decimal *count)
{
    decimal one, deviation, square, sum, sum_squares;
    decimal reference = statistics_held(data) ? data->reference : *x;
    if (remove && !statistics_held(data)) {
        dec_make_error(count, DEC_TOO_FEW_VALUES);
        return;
    }
    dec_from_int(&one, 1);
    dec_sub(&deviation, x, &reference);
    dec_mul(&square, &deviation, &deviation);
    if (remove) {
        dec_sub(count, &data->count, &one);
        dec_sub(&sum, &data->sum_deviations, &deviation);
        dec_sub(&sum_squares, &data->sum_squared_deviations, &square);
    } else {
        dec_add(count, &data->count, &one);
        dec_add(&sum, &data->sum_deviations, &deviation);
        dec_add(&sum_squares, &data->sum_squared_deviations, &square);
    }
    /* An error in the deviation or its square is carried into the sums. */
    if (dec_status(&sum) != DEC_OK) {
        *count = sum;
        return;
    }
    if (dec_status(&sum_squares) != DEC_OK) {
        *count = sum_squares;
        return;
    }
    /* Emptied, the data takes its next value as its reference. */
    if (dec_is_zero(count)) {
        statistics_clear(data);
        return;
    }
    data->count = *count;
    data->reference = reference;
    data->sum_deviations = sum;
    data->sum_squared_deviations = sum_squares;
}

void statistics_mean(const Statistics *data, decimal *mean)
{
    if (!statistics_held(data)) {
        dec_make_error(mean, DEC_TOO_FEW_VALUES);
        return;
    }
    dec_div(mean, &data->sum_deviations, &data->count);
    dec_add(mean, mean, &data->reference);
}

/* With d = x - reference, Sx = sqrt((Σd² - (Σd)²/n) / (n - 1)); rounding
   can leave the difference a little below zero when every value is the
   same. */
void statistics_deviation(const Statistics *data, decimal *deviation)
{
    decimal one, spread, degrees;
    dec_from_int(&one, 1);
    dec_sub(&degrees, &data->count, &one);
    if (dec_compare(&degrees, &one) < 0) {
        dec_make_error(deviation, DEC_TOO_FEW_VALUES);
        return;
    }
    dec_mul(&spread, &data->sum_deviations, &data->sum_deviations);
    dec_div(&spread, &spread, &data->count);
    dec_sub(&spread, &data->sum_squared_deviations, &spread);
    if (dec_is_negative(&spread))
        dec_zero(&spread);
    dec_div(deviation, &spread, &degrees);
    dec_sqrt(deviation, deviation);
}
