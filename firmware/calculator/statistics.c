/* One-variable statistics from the count, the sum and the sum of squares. */
#include "statistics.h"

void statistics_clear(Statistics *data)
{
    dec_zero(&data->count);
    dec_zero(&data->sum);
    dec_zero(&data->sum_squares);
}

uint8_t statistics_held(const Statistics *data)
{
    return !dec_is_zero(&data->count);
}

void statistics_add(Statistics *data, const decimal *x, uint8_t remove, decimal *count)
{
    decimal one, square, sum, sum_squares;
    if (remove && !statistics_held(data)) {
        dec_make_error(count, DEC_INVALID);
        return;
    }
    dec_from_int(&one, 1);
    dec_mul(&square, x, x);
    if (remove) {
        dec_sub(count, &data->count, &one);
        dec_sub(&sum, &data->sum, x);
        dec_sub(&sum_squares, &data->sum_squares, &square);
    } else {
        dec_add(count, &data->count, &one);
        dec_add(&sum, &data->sum, x);
        dec_add(&sum_squares, &data->sum_squares, &square);
    }
    /* An error in the square is carried into the sum of squares. */
    if (dec_status(&sum) != DEC_OK) {
        *count = sum;
        return;
    }
    if (dec_status(&sum_squares) != DEC_OK) {
        *count = sum_squares;
        return;
    }
    data->count = *count;
    data->sum = sum;
    data->sum_squares = sum_squares;
}

void statistics_mean(const Statistics *data, decimal *mean)
{
    dec_div(mean, &data->sum, &data->count);
}

/* Sx = sqrt((Σx² - (Σx)²/n) / (n - 1)); rounding can leave the difference a
   little below zero when every value is the same. */
void statistics_deviation(const Statistics *data, decimal *deviation)
{
    decimal one, spread, degrees;
    dec_from_int(&one, 1);
    dec_mul(&spread, &data->sum, &data->sum);
    dec_div(&spread, &spread, &data->count);
    dec_sub(&spread, &data->sum_squares, &spread);
    if (dec_is_negative(&spread))
        dec_zero(&spread);
    dec_sub(&degrees, &data->count, &one);
    dec_div(deviation, &spread, &degrees);
    dec_sqrt(deviation, deviation);
}
