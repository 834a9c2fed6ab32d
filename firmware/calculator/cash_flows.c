/* Cash flows. Flow j (amount c, repeated n times) comes at periods T to
   T + n - 1, where T is the sum of the repeats before it. Both the net
   present value and the balance of the account they feed are sums of
   geometric series, summed a flow at a time in about 2 log2(n) steps. */
#include "cash_flows.h"

#include "rate_solver.h"

void cash_flows_clear(CashFlows *flows)
{
    flows->count = 0;
}

uint8_t cash_flows_add(CashFlows *flows, const decimal *amount)
{
    if (dec_status(amount) != DEC_OK)
        return dec_status(amount);
    if (flows->count == CASH_FLOWS_MAX)
        return DEC_INVALID;
    flows->amount[flows->count] = *amount;
    flows->repeat[flows->count] = 1;
    ++flows->count;
    return DEC_OK;
}

uint8_t cash_flows_set_repeat(CashFlows *flows, const decimal *repeat)
{
    int16_t n;
    if (dec_status(repeat) != DEC_OK)
        return dec_status(repeat);
    if (flows->count == 0 || !dec_to_int(repeat, &n) || n < 1 || n > CASH_FLOW_REPEAT_MAX)
        return DEC_INVALID;
    flows->repeat[flows->count - 1] = (uint8_t)n;
    return DEC_OK;
}

/* The geometric series of a flow repeated n times, for a base b given as
   its complement d = 1 - b: the complement of b^n, 1 - b^n, and the sum
   1 + b + ... + b^(n-1). Complements keep the 12 digits where b is near 1:
   b itself rounded to 12 digits and raised to the power n would be off by
   n units in the 12th digit. Doubling k takes 1 - b^2k = c (2 - c) with
   c = 1 - b^k; one more takes 1 - b^(k+1) = c + d (1 - c). */
typedef struct {
    uint8_t n;              /* 0 until computed */
    decimal complement;     /* 1 - b^n */
    decimal sum;
} Series;

static void series_for(Series *s, const decimal *d, uint8_t n)
{
    uint8_t bit = 64;   /* n is at most 99 */
    decimal term, one;

    if (s->n == n)
        return;
    s->n = n;
    dec_from_int(&one, 1);
    if (dec_is_zero(d)) {
        dec_zero(&s->complement);
        dec_from_int(&s->sum, n);
        return;
    }
    while (!(n & bit))
        bit >>= 1;
    s->complement = *d;
    for (bit >>= 1; bit; bit >>= 1) {
        dec_add(&term, &one, &one);
        dec_sub(&term, &term, &s->complement);
        dec_mul(&s->complement, &s->complement, &term);
        if (n & bit) {
            dec_sub(&term, &one, &s->complement);
            dec_mul(&term, &term, d);
            dec_add(&s->complement, &s->complement, &term);
        }
    }
    dec_div(&s->sum, &s->complement, d);
}

/* value b^n, as value - value (1 - b^n). */
static void scale_by_power(decimal *value, const Series *s)
{
    decimal part;
    dec_mul(&part, value, &s->complement);
    dec_sub(value, value, &part);
}

/* Summed from the last flow back: the value, at the first period of flow
   j, of flows j onwards is c_j (1 + v + ... + v^(n-1)) plus v^n times that
   of the flows after it, with v = 1 / (1 + rate), whose complement is
   rate / (1 + rate). */
void cash_flows_npv(decimal *result, const CashFlows *flows, const decimal *rate)
{
    decimal complement, term;
    Series series;
    uint8_t j = flows->count;

    dec_from_int(&term, 1);
    dec_add(&term, &term, rate);
    dec_div(&complement, rate, &term);
    if (dec_status(&complement) != DEC_OK) {
        *result = complement;
        return;
    }
    series.n = 0;
    dec_zero(result);
    while (j-- > 0) {
        series_for(&series, &complement, flows->repeat[j]);
        scale_by_power(result, &series);
        dec_mul(&term, &flows->amount[j], &series.sum);
        dec_add(result, result, &term);
    }
}

static void npv_at(decimal *value, const decimal *rate, const void *flows)
{
    cash_flows_npv(value, flows, rate);
}

/* Sign changes along the flows, zero amounts left out. */
static uint8_t sign_changes(const CashFlows *flows)
{
    uint8_t j, changes = 0, seen = 0, negative = 0;
    for (j = 0; j < flows->count; ++j) {
        if (dec_is_zero(&flows->amount[j]))
            continue;
        if (seen && dec_is_negative(&flows->amount[j]) != negative)
            ++changes;
        seen = 1;
        negative = dec_is_negative(&flows->amount[j]);
    }
    return changes;
}

/* A rate at which the balance of the account that the flows feed, growing
   by the rate each period, keeps one sign until the last flow settles it
   is the only rate of return (a pure investment or a pure loan). The
   balance moves monotonically across a flow's repeats, so it is enough to
   look after the first and the last of them. */
static uint8_t balance_keeps_its_sign(const CashFlows *flows, const decimal *rate)
{
    decimal complement, balance, after_first, term;
    Series series;
    uint8_t j, seen = 0, negative = 0, last;

    /* The base is 1 + rate, its complement -rate. */
    dec_neg(&complement, rate);
    series.n = 0;
    dec_zero(&balance);
    for (j = 0; j < flows->count; ++j) {
        last = j == flows->count - 1;
        series_for(&series, &complement, flows->repeat[j]);
        dec_mul(&after_first, &balance, rate);
        dec_add(&after_first, &after_first, &balance);
        dec_add(&after_first, &after_first, &flows->amount[j]);
        scale_by_power(&balance, &series);
        dec_mul(&term, &flows->amount[j], &series.sum);
        dec_add(&balance, &balance, &term);
        /* The settled balance at the very end is zero, give or take rounding. */
        if (last && flows->repeat[j] == 1)
            break;
        if (!dec_is_zero(&after_first)) {
            if (seen && dec_is_negative(&after_first) != negative)
                return 0;
            seen = 1;
            negative = dec_is_negative(&after_first);
        }
        if (last)
            break;
        if (!dec_is_zero(&balance) && seen && dec_is_negative(&balance) != negative)
            return 0;
    }
    return 1;
}

/* The start value, in a function of its own so that the estimate's sums
   are off the stack while the solver runs. */
static uint8_t estimate_rate(decimal *rate, const CashFlows *flows)
{
    RateEstimate e;
    decimal first, repeat;
    uint8_t j;
    int16_t period = 0;

    rate_estimate_start(&e);
    for (j = 0; j < flows->count; ++j) {
        dec_from_int(&first, period);
        dec_from_int(&repeat, flows->repeat[j]);
        rate_estimate_add(&e, &flows->amount[j], &repeat, &first);
        period += flows->repeat[j];
    }
    return rate_estimate_result(&e, rate);
}

uint8_t cash_flows_irr(decimal *rate, const CashFlows *flows)
{
    decimal found;
    uint8_t status = estimate_rate(&found, flows);
    if (status == DEC_OK)
        status = rate_solve(&found, npv_at, flows);
    /* One sign change makes the rate unique; with more, the flows may
       have several rates of return. */
    if (status == DEC_OK && sign_changes(flows) > 1 && !balance_keeps_its_sign(flows, &found))
        status = DEC_INVALID;
    if (status == DEC_OK)
        *rate = found;
    return status;
}
