/* Cash flows. Flow j (amount a, repeated n times) comes at periods T to
   T + n - 1, where T is the sum of the repeats before it. Both the net
   present value and the balance of the account the flows feed are swept a
   flow at a time, whatever its repeat. */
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
        return DEC_FULL;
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

/* A flow repeated n times is a geometric series in the base b of the sweep
   (1 / (1 + rate) for the present value, 1 + rate for the balance), and
   every sum below is kept scaled by d = 1 - b, with the powers of b as
   their complements 1 - b^n. Then a flow of amount a repeated n times
   turns the scaled value S of what lies beyond it into
   S + (a - S) (1 - b^n), and the complements keep their 12 digits where b
   is near 1: b rounded to 12 digits and raised to the power n would be off
   by n units in the 12th digit. */
#define REPEAT_BITS 7        /* CASH_FLOW_REPEAT_MAX < 2^7 */
/* Complements of repeats other than powers of two kept for reuse, the
   oldest replaced: a few, as they take the stack while the solver runs. */
#define REMEMBERED_REPEATS 4

typedef struct {
    decimal doubled[REPEAT_BITS];                /* 1 - b^(2^k) */
    decimal complement[REMEMBERED_REPEATS];      /* 1 - b^n for n = repeat[m] */
    uint8_t repeat[REMEMBERED_REPEATS];          /* 0 for an empty entry */
    uint8_t oldest;
} Powers;

/* 1 - b^2k = c (2 - c) for c = 1 - b^k, up to the largest repeat. */
static void powers_start(Powers *p, const decimal *d, const CashFlows *flows)
{
    uint8_t j, largest = 1, k;
    decimal two, factor;
    for (j = 0; j < flows->count; ++j)
        if (flows->repeat[j] > largest)
            largest = flows->repeat[j];
    dec_from_int(&two, 2);
    p->doubled[0] = *d;
    for (k = 1; (1 << k) <= largest; ++k) {
        dec_sub(&factor, &two, &p->doubled[k - 1]);
        dec_mul(&p->doubled[k], &p->doubled[k - 1], &factor);
    }
    for (k = 0; k < REMEMBERED_REPEATS; ++k)
        p->repeat[k] = 0;
    p->oldest = 0;
}

/* 1 - b^n from the binary digits of n, 1 - b^(j+k) = c_j + c_k (1 - c_j). */
static const decimal *powers_complement(Powers *p, uint8_t n)
{
    uint8_t k = REPEAT_BITS - 1, m;
    decimal factor, one, *complement;
    while (!(n & (1 << k)))
        --k;
    if (n == 1 << k)
        return &p->doubled[k];
    for (m = 0; m < REMEMBERED_REPEATS; ++m)
        if (p->repeat[m] == n)
            return &p->complement[m];
    m = p->oldest;
    p->oldest = (uint8_t)((m + 1) % REMEMBERED_REPEATS);
    p->repeat[m] = n;
    complement = &p->complement[m];

    *complement = p->doubled[k];
    dec_from_int(&one, 1);
    while (k-- > 0) {
        if (!(n & (1 << k)))
            continue;
        dec_sub(&factor, &one, complement);
        dec_mul(&factor, &factor, &p->doubled[k]);
        dec_add(complement, complement, &factor);
    }
    return complement;
}

/* S + (a - S) (1 - b^n) */
static void add_scaled(decimal *scaled, const decimal *amount, const decimal *complement)
{
    decimal term;
    dec_sub(&term, amount, scaled);
    dec_mul(&term, &term, complement);
    dec_add(scaled, scaled, &term);
}

/* Summed from the last flow back, with b = 1 / (1 + rate) and
   d = rate / (1 + rate): the value at the first period of flow j of flows
   j onwards, V_j = a_j (1 + b + ... + b^(n-1)) + b^n V_{j+1}, scaled by d. */
void cash_flows_npv(decimal *result, const CashFlows *flows, const decimal *rate)
{
    decimal d, scaled, term;
    Powers powers;
    uint8_t j = flows->count;

    dec_from_int(&term, 1);
    dec_add(&term, &term, rate);
    dec_div(&d, rate, &term);
    dec_zero(result);
    if (dec_status(&d) != DEC_OK) {
        *result = d;
        return;
    }
    if (dec_is_zero(&d)) {
        while (j-- > 0) {
            dec_from_int(&term, flows->repeat[j]);
            dec_mul(&term, &term, &flows->amount[j]);
            dec_add(result, result, &term);
        }
        return;
    }
    powers_start(&powers, &d, flows);
    dec_zero(&scaled);
    while (j-- > 0)
        add_scaled(&scaled, &flows->amount[j], powers_complement(&powers, flows->repeat[j]));
    dec_div(result, &scaled, &d);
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
   look after the first and the last of them. The sweep's base is
   1 + rate, d = -rate, and the scaled balance has a fixed sign against the
   balance itself. At a rate of zero there is nothing to scale by: the
   search found the rate zero itself, and it stands. */
static uint8_t balance_keeps_its_sign(const CashFlows *flows, const decimal *rate)
    __attribute__((noinline));
static uint8_t balance_keeps_its_sign(const CashFlows *flows, const decimal *rate)
{
    decimal d, balance, after_first;
    Powers powers;
    uint8_t j, seen = 0, negative = 0, last;

    dec_neg(&d, rate);
    if (dec_is_zero(&d))
        return 1;
    powers_start(&powers, &d, flows);
    dec_zero(&balance);
    for (j = 0; j < flows->count; ++j) {
        last = j == flows->count - 1;
        after_first = balance;
        add_scaled(&after_first, &flows->amount[j], &d);
        add_scaled(&balance, &flows->amount[j], powers_complement(&powers, flows->repeat[j]));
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

/* The start. The estimate's sums, like the powers of the check above, are
   kept off the stack while the solver runs: neither function is inlined. */
static uint8_t estimate_rate(RateStart *start, const CashFlows *flows) __attribute__((noinline));
static uint8_t estimate_rate(RateStart *start, const CashFlows *flows)
{
    RateEstimate e;
    decimal total, doubled_mean;
    uint8_t j;
    int16_t period = 0;

    rate_estimate_start(&e);
    for (j = 0; j < flows->count; period += flows->repeat[j], ++j) {
        if (dec_is_zero(&flows->amount[j]))
            continue;
        total = flows->amount[j];
        if (flows->repeat[j] > 1) {
            dec_from_int(&doubled_mean, flows->repeat[j]);
            dec_mul(&total, &total, &doubled_mean);
        }
        dec_from_int(&doubled_mean, (int16_t)(2 * period + flows->repeat[j] - 1));
        rate_estimate_add(&e, &total, &doubled_mean);
    }
    return rate_estimate_result(&e, start);
}

uint8_t cash_flows_irr(decimal *rate, const CashFlows *flows)
{
    RateStart start;
    uint8_t status = estimate_rate(&start, flows);
    if (status == DEC_OK)
        status = rate_solve(&start.rate, &start, npv_at, flows);
    /* One sign change makes the rate unique; with more, the flows may
       have several rates of return. */
    if (status == DEC_OK && sign_changes(flows) > 1 && !balance_keeps_its_sign(flows, &start.rate))
        status = DEC_SEVERAL_RATES;
    if (status == DEC_OK)
        *rate = start.rate;
    return status;
}
