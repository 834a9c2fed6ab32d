/* Cash flows. Flow j (amount a, repeated n times) comes at periods T to
   T + n - 1, where T is the sum of the repeats before it. The net present
   value is swept a flow at a time, whatever its repeat; the IRR is the
   rate solver's. */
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
    bf_from_decimal(&flows->amount[flows->count], amount);
    flows->repeat[flows->count] = 1;
    ++flows->count;
    return DEC_OK;
}

uint8_t cash_flows_set_repeat(CashFlows *flows, const decimal *repeat)
{
    return cash_flows_set_repeat_of(flows, (uint8_t)(flows->count - 1), repeat);
}

uint8_t cash_flows_set_repeat_of(CashFlows *flows, uint8_t j, const decimal *repeat)
{
    int16_t n;
    if (dec_status(repeat) != DEC_OK)
        return dec_status(repeat);
    if (j >= flows->count || !dec_to_int(repeat, &n) || n < 1 || n > CASH_FLOW_REPEAT_MAX)
        return DEC_INVALID;
    flows->repeat[j] = (uint8_t)n;
    return DEC_OK;
}

uint8_t cash_flows_replace(CashFlows *flows, uint8_t j, const decimal *amount)
{
    if (dec_status(amount) != DEC_OK)
        return dec_status(amount);
    if (j >= flows->count)
        return DEC_INVALID;
    bf_from_decimal(&flows->amount[j], amount);
    return DEC_OK;
}

void cash_flows_amount(decimal *amount, const CashFlows *flows, uint8_t j)
{
    bf_to_decimal(amount, &flows->amount[j]);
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
static void add_scaled(decimal *scaled, const bfloat *amount, const decimal *complement)
{
    decimal term;
    bf_to_decimal(&term, amount);
    dec_sub(&term, &term, scaled);
    dec_mul(&term, &term, complement);
    dec_add(scaled, scaled, &term);
}

/* Summed from the last flow back, with b = 1 / (1 + rate) and
   d = rate / (1 + rate): the value at the first period of flow j of flows
   j onwards, V_j = a_j (1 + b + ... + b^(n-1)) + b^n V_{j+1}, scaled by d. */
void cash_flows_npv(decimal *result, const CashFlows *flows, const decimal *rate)
{
    decimal d, scaled, term, amount;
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
            bf_to_decimal(&amount, &flows->amount[j]);
            dec_from_int(&term, flows->repeat[j]);
            dec_mul(&term, &term, &amount);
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

uint8_t cash_flows_irr(decimal *rate, const CashFlows *flows)
{
    RateProblem problem;
    problem.amount = flows->amount;
    problem.periods = flows->repeat;
    problem.count = flows->count;
    problem.long_group = flows->count;
    bf_zero(&problem.long_periods);
    return rate_solve(rate, &problem);
}
