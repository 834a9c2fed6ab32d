/* The rate solver. Every value it needs comes from one sweep over the
   groups (sweep below): the balance at a rate and the sign changes of its
   running sums, taken in the order that bounds the rates farther from zero
   than that rate. */
#include "rate_solver.h"

#include "transcendental.h"

/* Complements 1 - b^(2^k) kept for k below this: repeats of cash flows
   (up to 99) need no more; longer groups double the last one. */
#define TABLE_BITS 8
/* Scans of a side whose number of rates the bounds at zero leave open:
   1 + rate is multiplied by 5/4 (above zero) or 4/5 (below) from one
   point to the next, for at most this many points; a step that may hide
   two rates is looked at again in this many parts. */
#define SCAN_POINTS 32
#define SCAN_DIVISIONS 8
/* The search for a bracket multiplies or divides 1 + rate by 4 a step,
   and gives up beyond 2^40 either way (rates above 10^12 a period, or
   within 10^-12 of -1: not to be told from -1 in 12 digits). */
#define BRACKET_GROWTH_BITS 2
#define RATE_REACH_BITS 40
/* Refinement ends when the bracket is below 2^-44 of the rate (plus
   2^-90), or after this many steps. */
#define CONVERGED_BITS 44
#define NEGLIGIBLE_BITS (-90)
#define REFINEMENT_STEPS 80
/* A rate is shown when the balance there is below 2^-32 of the sum of
   the amounts' magnitudes: far above the rounding of the sums (2^-48 a
   step), far below any balance that a rate off the root leaves. */
#define BALANCE_BITS 32

static StopRequest stop_request;

void rate_solver_set_stop_request(StopRequest request)
{
    stop_request = request;
}

/* ------------------------------------------------------------ the sweep */

/* b^n and 1 - b^n, for the base b of a sweep and n periods: each kept
   with its own precision, as the other is 1 minus it only to 2^-48 of 1. */
typedef struct {
    bfloat power, complement;
} Powers;

typedef struct {
    Powers doubled[TABLE_BITS]; /* of 2^k periods */
    uint8_t known;              /* entries filled, from the first */
    Powers fraction;            /* of the problem's fraction of a period, when it has one */
} PowerTable;

/* b^2k = (b^k)^2, 1 - b^2k = c (2 - c) for c = 1 - b^k */
static void doubled(Powers *result, const Powers *k)
{
    bfloat factor;
    bf_from_int(&factor, 2);
    bf_sub(&factor, &factor, &k->complement);
    bf_mul(&result->complement, &k->complement, &factor);
    bf_mul(&result->power, &k->power, &k->power);
}

/* b^(j+k) = b^j b^k, 1 - b^(j+k) = c_j + c_k (1 - c_j) = c_j + c_k b^j */
static void joined(Powers *result, const Powers *j, const Powers *k)
{
    bfloat term;
    bf_mul(&term, &k->complement, &j->power);
    bf_add(&result->complement, &j->complement, &term);
    bf_mul(&result->power, &j->power, &k->power);
}

static const Powers *table_entry(PowerTable *t, uint8_t k)
{
    for (; t->known <= k; ++t->known)
        doubled(&t->doubled[t->known], &t->doubled[t->known - 1]);
    return &t->doubled[k];
}

/* Into result, which holds the powers of m periods (`have` set) or
   nothing, those of m and k's periods. */
static void join_into(Powers *result, uint8_t *have, const Powers *k)
{
    if (*have)
        joined(result, result, k);
    else
        *result = *k;
    *have = 1;
}

/* The powers of n >= 1 periods: the low bits from the table; above them,
   the largest entry doubled, then doubled again for every further bit of
   n and joined where the bit is set. */
static void powers_of(Powers *result, PowerTable *t, uint32_t n)
{
    uint8_t k, have = 0, low = (uint8_t)(n & ((1u << TABLE_BITS) - 1));
    uint32_t high = n >> TABLE_BITS, bit = 1;
    Powers unit, power;
    for (k = 0; k < TABLE_BITS; ++k)
        if (low & (1u << k))
            join_into(result, &have, table_entry(t, k));
    if (high == 0)
        return;
    doubled(&unit, table_entry(t, TABLE_BITS - 1));
    while (bit <= high / 2)
        bit <<= 1;
    power = unit;
    for (bit >>= 1; bit != 0; bit >>= 1) {
        doubled(&power, &power);
        if (high & bit)
            joined(&power, &power, &unit);
    }
    join_into(result, &have, &power);
}

/* The powers of the problem's fraction of a period, b = (1 + rate)^direction:
   in decimals, as no other power needs a logarithm. */
static void fraction_powers(Powers *result, const RateProblem *p, const bfloat *rate,
                            int8_t direction) __attribute__((noinline));
static void fraction_powers(Powers *result, const RateProblem *p, const bfloat *rate,
                            int8_t direction)
{
    decimal i, n, value;
    bf_to_decimal(&i, rate);
    n = p->fraction;
    if (direction < 0)
        dec_neg(&n, &n);
    dec_compound(&value, &i, &n);
    bf_from_decimal(&result->power, &value);
    dec_compound_m1(&value, &i, &n);
    dec_neg(&value, &value);
    bf_from_decimal(&result->complement, &value);
}

typedef struct {
    bfloat value;     /* the balance: zero where the amounts balance */
    bfloat size;      /* the same sum of the amounts' magnitudes */
    uint8_t changes;  /* sign changes of the running sums */
} Sweep;

/* Notes the sign of a running sum. */
static void note_sign(Sweep *s, uint8_t *sign, const bfloat *sum)
{
    uint8_t now;
    if (bf_is_zero(sum))
        return;
    now = (uint8_t)(bf_is_negative(sum) ? 2 : 1);
    if (*sign != 0 && *sign != now)
        ++s->changes;
    *sign = now;
}

/* The balance at `rate`. Outward above (rate >= 0), the amounts are
   discounted to period 0 with b = 1 / (1 + rate), first group first;
   outward below (rate <= 0), compounded to the end with b = 1 + rate,
   last group first. Either way b <= 1, nothing overflows, and the balance
   has the sign of the net present value. The sign changes of the running
   sums bound the number of rates farther from zero than `rate`.

   Every sum is kept scaled by d = 1 - b: a group of amount a, n periods,
   whose first period has weight w = b^t, adds a w (1 - b^n); its running
   sums move one way, so the sum after its first period and after its
   last show any change of sign. At a rate of zero, d = 1 and n stands for
   1 - b^n. */
static uint8_t sweep(Sweep *s, const RateProblem *p, const bfloat *rate, uint8_t outward_below)
{
    PowerTable table;
    Powers n;
    bfloat one, weight, term, part;
    const bfloat *d = &table.doubled[0].complement;
    const RateGroup *g;
    uint8_t j, i, sign = 0, flat;

    bf_from_int(&one, 1);
    if (outward_below) {
        bf_add(&table.doubled[0].power, &one, rate);
        bf_neg(&table.doubled[0].complement, rate);
    } else {
        bf_add(&part, &one, rate);
        bf_div(&table.doubled[0].power, &one, &part);
        bf_mul(&table.doubled[0].complement, rate, &table.doubled[0].power);
    }
    table.known = 1;
    flat = bf_is_zero(d);
    if (!flat && p->fractional < p->count)
        fraction_powers(&table.fraction, p, rate, (int8_t)(outward_below ? 1 : -1));
    weight = one;
    bf_zero(&s->value);
    bf_zero(&s->size);
    s->changes = 0;
    for (j = 0; j < p->count; ++j) {
        if (stop_request && stop_request())
            return DEC_STOPPED;
        i = (uint8_t)(outward_below ? p->count - 1 - j : j);
        g = &p->group[i];
        if (g->periods == 0 && i != p->fractional)
            continue;
        bf_mul(&term, &g->amount, &weight);
        if (flat) {
            bf_from_uint32(&n.complement, g->periods);
            if (i == p->fractional) {
                bf_from_decimal(&part, &p->fraction);
                bf_add(&n.complement, &n.complement, &part);
            }
        } else {
            uint8_t have = 0;
            if (g->periods != 0) {
                powers_of(&n, &table, g->periods);
                have = 1;
            }
            if (i == p->fractional)
                join_into(&n, &have, &table.fraction);
        }
        if (bf_is_zero(&s->value) || bf_is_negative(&s->value) != bf_is_negative(&term)) {
            bf_mul(&part, &term, flat ? &one : d);
            bf_add(&part, &part, &s->value);
            note_sign(s, &sign, &part);
        }
        bf_mul(&part, &term, &n.complement);
        bf_add(&s->value, &s->value, &part);
        note_sign(s, &sign, &s->value);
        bf_abs(&part, &part);
        bf_add(&s->size, &s->size, &part);
        if (!flat)
            bf_mul(&weight, &weight, &n.power);
    }
    if (!flat) {
        bf_div(&s->value, &s->value, d);
        bf_div(&s->size, &s->size, d);
    }
    return DEC_OK;
}

/* The sweep of a rate's own side. */
static uint8_t evaluate(Sweep *s, const RateProblem *p, const bfloat *rate)
{
    return sweep(s, p, rate, bf_is_negative(rate));
}

/* ------------------------------------------------- how many rates, where */

/* A side of zero: the rates above it (outward to +infinity) or below it
   (outward to -1). */
typedef struct {
    uint8_t below;
    uint8_t end_negative;  /* the balance's sign at the far end: that of the
                              first amount above, of the last one below */
} Side;

/* The number of rates beyond a point of the side where the balance has
   the sign `negative` and the running sums `changes` changes: settled
   (1) when the bound and the parity leave one answer, in *count. */
static uint8_t settled(uint8_t *count, const Side *side, uint8_t changes, uint8_t negative)
{
    uint8_t odd = negative != side->end_negative;
    *count = odd;
    return changes <= 1 || (changes == 2 && odd);
}

/* A rate and what the sweep found there. */
typedef struct {
    bfloat rate;
    Sweep at;
} Point;

/* A bracket: the balance changes sign between inner and outer; an outer
   end that is not known yet is the side's far end. */
typedef struct {
    bfloat inner, outer;
    Sweep at_inner, at_outer;
    uint8_t outer_known;
} Bracket;

/* 1 + rate multiplied by 2^bits (bits < 0 divides). */
static void grow(bfloat *rate, int16_t bits)
{
    bfloat one;
    bf_from_int(&one, 1);
    bf_add(rate, rate, &one);
    bf_scale(rate, rate, bits);
    bf_sub(rate, rate, &one);
}

/* Notes a point of a scan: a change of sign since the last one is a
   rate (the first such bracket is kept in *found). */
static void scan_point(uint8_t *count, Bracket *found, Point *last, const Point *now)
{
    if (!bf_is_zero(&now->at.value) &&
        bf_is_negative(&now->at.value) != bf_is_negative(&last->at.value)) {
        if (*count == 0) {
            found->inner = last->rate;
            found->at_inner = last->at;
            found->outer = now->rate;
            found->at_outer = now->at;
            found->outer_known = 1;
        }
        ++*count;
    }
    *last = *now;
}

/* Scans a side whose count the bounds at zero leave open, outward from
   zero: every change of sign between two points is a rate, until the
   bound beyond a point settles the rest. Where the bounds leave room for
   two rates between two points of the same sign, the step is looked at
   again in SCAN_DIVISIONS parts. Adds the side's rates to *count, and
   stops at two. */
static uint8_t scan(uint8_t *count, Bracket *found, const RateProblem *p, const Side *side,
                    const Sweep *at_zero)
{
    bfloat factor, one, step;
    Point last, now, part;
    uint8_t k, j, beyond, status, bound;

    bf_from_int(&one, 1);
    bf_from_int(&factor, side->below ? 4 : 5);
    bf_from_int(&step, side->below ? 5 : 4);
    bf_div(&factor, &factor, &step);
    bf_zero(&now.rate);
    now.at = *at_zero;
    for (k = 0; k < SCAN_POINTS && *count < 2; ++k) {
        last = now;
        bound = last.at.changes;
        bf_add(&now.rate, &now.rate, &one);
        bf_mul(&now.rate, &now.rate, &factor);
        bf_sub(&now.rate, &now.rate, &one);
        status = sweep(&now.at, p, &now.rate, side->below);
        if (status != DEC_OK)
            return status;
        settled(&beyond, side, now.at.changes, bf_is_negative(&now.at.value));
        if (bound >= beyond + 2 && bf_is_negative(&now.at.value) == bf_is_negative(&last.at.value)) {
            bf_sub(&step, &now.rate, &last.rate);
            bf_from_int(&part.rate, SCAN_DIVISIONS);
            bf_div(&step, &step, &part.rate);
            part.rate = last.rate;
            for (j = 1; j < SCAN_DIVISIONS; ++j) {
                bf_add(&part.rate, &part.rate, &step);
                status = sweep(&part.at, p, &part.rate, side->below);
                if (status != DEC_OK)
                    return status;
                scan_point(count, found, &last, &part);
            }
        }
        scan_point(count, found, &last, &now);
        if (settled(&beyond, side, now.at.changes, bf_is_negative(&now.at.value)))
            break;
    }
    if (beyond && *count == 0) {
        found->inner = now.rate;
        found->at_inner = now.at;
        found->outer_known = 0;
    }
    *count += beyond;
    return DEC_OK;
}

/* The first point beyond zero: Newton's step from zero, where the slope
   of the net present value is minus the sum of each amount times its
   period, when it lands on the side within a factor of 16 of 1 + rate =
   1; else 1 + rate halved or doubled. */
static void first_probe(bfloat *rate, const RateProblem *p, const Side *side, const Sweep *at_zero)
{
    bfloat moment, term, start, n, one;
    uint8_t i;
    bf_zero(&moment);
    bf_zero(&start);
    bf_from_int(&one, 1);
    for (i = 0; i < p->count; ++i) {
        /* periods start to start + n - 1: n (2 start + n - 1) / 2 */
        bf_from_uint32(&n, p->group[i].periods);
        bf_add(&term, &start, &start);
        bf_add(&term, &term, &n);
        bf_sub(&term, &term, &one);
        bf_mul(&term, &term, &n);
        bf_scale(&term, &term, -1);
        bf_mul(&term, &term, &p->group[i].amount);
        bf_add(&moment, &moment, &term);
        bf_add(&start, &start, &n);
    }
    bf_zero(rate);
    if (!bf_is_zero(&moment))
        bf_div(rate, &at_zero->value, &moment);
    bf_add(&term, &one, rate);
    if (bf_is_zero(rate) || bf_is_negative(rate) != side->below || bf_is_negative(&term) ||
        bf_is_zero(&term) || bf_exponent(&term) > 4 || bf_exponent(&term) < -3) {
        bf_zero(rate);
        grow(rate, side->below ? -1 : 1);
    }
}

/* Moves the bracket's outer end out from its inner one until the balance
   changes sign. */
static uint8_t find_outer(Bracket *b, const RateProblem *p, const Side *side, uint8_t from_zero)
{
    bfloat reach;
    uint8_t status;
    if (from_zero) {
        first_probe(&b->outer, p, side, &b->at_inner);
    } else {
        b->outer = b->inner;
        grow(&b->outer, side->below ? -BRACKET_GROWTH_BITS : BRACKET_GROWTH_BITS);
    }
    for (;;) {
        bf_from_int(&reach, 1);
        bf_add(&reach, &reach, &b->outer);
        if (bf_exponent(&reach) > RATE_REACH_BITS)
            return DEC_OVERFLOW;
        if (bf_exponent(&reach) < -RATE_REACH_BITS)
            return DEC_NO_SOLUTION;
        status = sweep(&b->at_outer, p, &b->outer, side->below);
        if (status != DEC_OK)
            return status;
        if (bf_is_zero(&b->at_outer.value) ||
            bf_is_negative(&b->at_outer.value) != bf_is_negative(&b->at_inner.value))
            return DEC_OK;
        b->inner = b->outer;
        b->at_inner = b->at_outer;
        grow(&b->outer, side->below ? -BRACKET_GROWTH_BITS : BRACKET_GROWTH_BITS);
    }
}

/* ---------------------------------------------------------- refinement */

/* Brent's method with secant steps: b is the best point, c the other end
   of the bracket, a the point before b; a step that leaves the bracket's
   half next to b, or does not shrink fast enough, is a bisection. */

static uint8_t refine(Point *best, const Bracket *bracket, const RateProblem *p)
{
    Point a, b, c;
    bfloat middle, step, previous_step, tolerance, q, s, t, limit;
    uint8_t k, status;

    a.rate = bracket->inner;
    a.at = bracket->at_inner;
    b.rate = bracket->outer;
    b.at = bracket->at_outer;
    c = a;
    bf_sub(&step, &b.rate, &a.rate);
    previous_step = step;
    for (k = 0; k < REFINEMENT_STEPS; ++k) {
        if (!bf_is_zero(&b.at.value) && !bf_is_zero(&c.at.value) &&
            bf_is_negative(&b.at.value) == bf_is_negative(&c.at.value)) {
            c = a;
            bf_sub(&step, &b.rate, &a.rate);
            previous_step = step;
        }
        if (bf_compare_magnitude(&c.at.value, &b.at.value) < 0) {
            a = b;
            b = c;
            c = a;
        }
        bf_abs(&tolerance, &b.rate);
        bf_scale(&tolerance, &tolerance, -CONVERGED_BITS);
        bf_from_int(&t, 1);
        bf_scale(&t, &t, NEGLIGIBLE_BITS);
        bf_add(&tolerance, &tolerance, &t);
        bf_sub(&middle, &c.rate, &b.rate);
        bf_scale(&middle, &middle, -1);
        if (bf_is_zero(&b.at.value) || bf_compare_magnitude(&middle, &tolerance) <= 0)
            break;
        if (bf_compare_magnitude(&previous_step, &tolerance) >= 0 &&
            bf_compare_magnitude(&a.at.value, &b.at.value) > 0) {
            /* The secant through a and b: step = -f(b) (b - a) / (f(b) - f(a)),
               taken when it lands short of 3/4 of the way to c and is less
               than half the step before last. */
            bf_div(&s, &b.at.value, &a.at.value);
            bf_from_int(&q, 1);
            bf_sub(&q, &q, &s);
            bf_sub(&t, &b.rate, &a.rate);
            bf_mul(&s, &s, &t);
            bf_div(&t, &s, &q);
            bf_from_int(&limit, 3);
            bf_mul(&limit, &limit, &middle);
            bf_scale(&limit, &limit, -1);
            bf_abs(&s, &previous_step);
            bf_scale(&s, &s, -1);
            bf_abs(&q, &limit);
            if (bf_is_negative(&t) == bf_is_negative(&middle) &&
                bf_compare_magnitude(&t, &q) < 0 && bf_compare_magnitude(&t, &s) < 0) {
                previous_step = step;
                step = t;
            } else {
                step = middle;
                previous_step = step;
            }
        } else {
            step = middle;
            previous_step = step;
        }
        a = b;
        if (bf_compare_magnitude(&step, &tolerance) <= 0) {
            step = tolerance;
            step.negative = middle.negative;
        }
        bf_add(&b.rate, &b.rate, &step);
        status = evaluate(&b.at, p, &b.rate);
        if (status != DEC_OK)
            return status;
    }
    *best = b;
    return DEC_OK;
}

/* ------------------------------------------------------------- the whole */

/* The signs of the balance at both ends: the first and the last amount. */
static uint8_t find_ends(Side *above, Side *below, const RateProblem *p)
{
    uint8_t i, seen = 0, received = 0, paid = 0;
    for (i = 0; i < p->count; ++i) {
        const bfloat *amount = &p->group[i].amount;
        if (bf_is_zero(amount) || (p->group[i].periods == 0 && i != p->fractional))
            continue;
        if (!seen)
            above->end_negative = bf_is_negative(amount);
        below->end_negative = bf_is_negative(amount);
        seen = 1;
        if (bf_is_negative(amount))
            paid = 1;
        else
            received = 1;
    }
    above->below = 0;
    below->below = 1;
    return received && paid;
}

uint8_t rate_solve(decimal *rate, const RateProblem *p)
{
    Side sides[2];
    Sweep at_zero[2];
    Bracket bracket;
    Point root;
    uint8_t counts[2], open[2], s, status, total = 0;
    decimal result, minus_one;

    if (!find_ends(&sides[0], &sides[1], p))
        return DEC_NO_SOLUTION;
    bf_zero(&bracket.inner);
    for (s = 0; s < 2; ++s) {
        status = sweep(&at_zero[s], p, &bracket.inner, s);
        if (status != DEC_OK)
            return status;
    }
    if (bf_is_zero(&at_zero[0].value)) {
        /* Zero itself balances the amounts: the only rate when no sum
           changes sign on either side. */
        if (at_zero[0].changes != 0 || at_zero[1].changes != 0)
            return DEC_SEVERAL_RATES;
        dec_zero(rate);
        return DEC_OK;
    }
    for (s = 0; s < 2; ++s) {
        open[s] = !settled(&counts[s], &sides[s], at_zero[s].changes, bf_is_negative(&at_zero[s].value));
        if (!open[s])
            total += counts[s];
    }
    if (total > 1)
        return DEC_SEVERAL_RATES;
    bracket.outer_known = 0;
    bracket.at_inner = at_zero[0];
    for (s = 0; s < 2; ++s) {
        if (open[s]) {
            Bracket found;
            counts[s] = 0;
            status = scan(&counts[s], &found, p, &sides[s], &at_zero[s]);
            if (status != DEC_OK)
                return status;
            total += counts[s];
            if (total > 1)
                return DEC_SEVERAL_RATES;
            if (counts[s])
                bracket = found;
        } else if (counts[s]) {
            bf_zero(&bracket.inner);
            bracket.at_inner = at_zero[s];
            bracket.outer_known = 0;
        }
    }
    if (total == 0)
        return DEC_NO_SOLUTION;
    s = (uint8_t)(counts[1] != 0);
    if (!bracket.outer_known) {
        status = find_outer(&bracket, p, &sides[s], bf_is_zero(&bracket.inner));
        if (status != DEC_OK)
            return status;
    }
    status = refine(&root, &bracket, p);
    if (status != DEC_OK)
        return status;

    /* Shown only where the amounts balance. */
    bf_scale(&root.at.size, &root.at.size, -BALANCE_BITS);
    if (bf_compare_magnitude(&root.at.value, &root.at.size) > 0)
        return DEC_NO_SOLUTION;
    bf_to_decimal(&result, &root.rate);
    if (dec_status(&result) != DEC_OK)
        return dec_status(&result);
    /* A rate within 10^-12 of -1 rounds to -1: not a rate. */
    dec_from_int(&minus_one, -1);
    if (dec_compare(&result, &minus_one) <= 0)
        return DEC_NO_SOLUTION;
    *rate = result;
    return DEC_OK;
}
