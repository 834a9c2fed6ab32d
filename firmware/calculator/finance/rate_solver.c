/* The rate solver. Every value it needs comes from one sweep over the
   groups at a point u: what the amounts received and the amounts paid are
   worth there, and the sign changes of the running balance, taken in the
   order that bounds the rates farther from zero than that point. */
#include "rate_solver.h"

#include "arithmetic/bfloat_functions.h"

/* Powers of 2^k periods kept for k below this: groups of up to 127. */
#define TABLE_BITS 7
/* A side whose number of rates the bounds at zero leave open is scanned
   out from zero in steps of 2^SCAN_STEP_BITS in u (1 + rate times 1.28 or
   divided by it), for at most SCAN_POINTS points. */
#define SCAN_STEP_BITS (-2)
#define SCAN_POINTS 32
/* |u| stays below 64 = 2^(U_LIMIT_BITS - 1): rates up to 10^27 a period,
   and within 10^-27 of -1 (which shows as -1: no rate). */
#define U_LIMIT_BITS 7
/* The search for a bracket steps out by at least 2^GROWTH_MIN_BITS and at
   most 2^GROWTH_MAX_BITS times |u|, and multiplies u by 2^AWAY_GROWTH_BITS
   where F went away from zero. */
#define GROWTH_MIN_BITS (-6)
#define GROWTH_MAX_BITS 4
#define AWAY_GROWTH_BITS 2
/* The first probe beyond zero when the amounts give no estimate. */
#define FIRST_PROBE_BITS (-3)
/* Refinement ends when the bracket, or the interpolation's step, is below
   2^-CONVERGED_BITS of u (plus 2^NEGLIGIBLE_BITS), or when the step after
   the interpolation's would be below 2^-PREDICTED_BITS of that, or after
   this many steps. */
#define CONVERGED_BITS 40
/* Bisection halves the exponents' difference where the bracket's ends lie
   this many binary orders apart; it is taken after this many
   interpolations that did not halve F, until a step does. */
#define GEOMETRIC_BITS 3
#define SLOW_STEPS 2
#define PREDICTED_BITS 4
#define NEGLIGIBLE_BITS (-60)
#define REFINEMENT_STEPS 60
/* A rate is shown when ln(received / paid) there is below 2^-31: the
   balance is below 2^-32 of the amounts' size. */
#define BALANCE_BITS 31
/* ln(received / paid) where one of them is worth nothing there. */
#define NOTHING_BITS 16

static StopRequest stop_request;

void rate_solver_set_stop_request(StopRequest request)
{
    stop_request = request;
}

uint8_t rate_solver_asked_to_stop(void)
{
    return stop_request && stop_request();
}

/* ------------------------------------------------------------ the sweep */

/* b^n and 1 - b^n for b = e^-|u| and n periods: each kept with its own
   precision, as the other is 1 minus it only to 2^-48 of 1. */
typedef struct {
    bfloat power, complement;
} Powers;

/* The powers of 2^k periods, filled as far as needed. */
typedef struct {
    Powers doubled[TABLE_BITS];
    uint8_t known;
} PowerTable;

static uint8_t below_half(const bfloat *c)
{
    return bf_is_zero(c) || bf_exponent(c) < 0;
}

/* Once b^n is below 1/2 it is kept by products, and 1 - b^n (above 1/2)
   taken from it; before, the complement is kept, and b^n (above 1/4)
   taken from it. Either way each keeps its bits. */

/* b^2n = (b^n)^2, 1 - b^2n = c (2 - c) for c = 1 - b^n */
static void doubled(Powers *result, const Powers *n)
{
    if (below_half(&n->complement)) {
        bf_add(&result->complement, &bf_one, &bf_one);
        bf_sub(&result->complement, &result->complement, &n->complement);
        bf_mul(&result->complement, &result->complement, &n->complement);
        bf_sub(&result->power, &bf_one, &result->complement);
    } else {
        bf_mul(&result->power, &n->power, &n->power);
        bf_sub(&result->complement, &bf_one, &result->power);
    }
}

static const Powers *table_entry(PowerTable *t, uint8_t k)
{
    for (; t->known <= k; ++t->known)
        doubled(&t->doubled[t->known], &t->doubled[t->known - 1]);
    return &t->doubled[k];
}

/* The powers of n periods, 1 to 127: the table's entry when n is a power
   of two, else the entries for the bits of n joined in *joint. Only the
   kept one of the joint's two is worked out for each bit, the other once
   at the end: 1 - b^(j+k) = c_k + c_j b^k for an entry k while both
   are above 1/2, b^(j+k) = b^j b^k after. */
static const Powers *powers_of(Powers *joint, PowerTable *t, uint8_t n)
{
    const Powers *first = 0, *entry;
    bfloat term;
    uint8_t k, by_products = 0;
    for (k = 0; n != 0; ++k, n >>= 1) {
        if (!(n & 1))
            continue;
        entry = table_entry(t, k);
        if (!first) {
            first = entry;
            continue;
        }
        if (first != joint) {
            *joint = *first;
            first = joint;
            by_products = !below_half(&joint->complement);
        }
        if (!by_products && below_half(&entry->complement)) {
            bf_mul(&term, &joint->complement, &entry->power);
            bf_add(&joint->complement, &entry->complement, &term);
            if (below_half(&joint->complement))
                continue;
            bf_sub(&joint->power, &bf_one, &joint->complement);
        } else {
            if (!by_products)
                bf_sub(&joint->power, &bf_one, &joint->complement);
            bf_mul(&joint->power, &joint->power, &entry->power);
        }
        by_products = 1;
    }
    if (first == joint) {
        if (by_products)
            bf_sub(&joint->complement, &bf_one, &joint->power);
        else
            bf_sub(&joint->power, &bf_one, &joint->complement);
    }
    return first;
}

/* The powers of any number n of periods: b^n = e^-n|u|, 1 - b^n. */
static void long_powers(Powers *result, const bfloat *n, const bfloat *magnitude)
{
    bfloat x;
    bf_mul(&x, n, magnitude);
    bf_neg(&x, &x);
    bf_exp_parts(&result->power, &result->complement, &x);
    bf_neg(&result->complement, &result->complement);
}

typedef struct {
    bfloat received, paid;  /* the amounts of each sign, worth their value
                               at u (times 1 - b, but for u = 0) */
    uint8_t changes;        /* sign changes of the running balance */
} Sweep;

/* Notes the sign of the running balance. */
static void note_sign(Sweep *s, uint8_t *sign) __attribute__((noinline));
static void note_sign(Sweep *s, uint8_t *sign)
{
    bfloat balance;
    uint8_t now;
    bf_sub(&balance, &s->received, &s->paid);
    if (bf_is_zero(&balance))
        return;
    now = (uint8_t)(bf_is_negative(&balance) ? 2 : 1);
    if (*sign != 0 && *sign != now)
        ++s->changes;
    *sign = now;
}

/* What the amounts are worth at u. Outward above (u >= 0), they are
   discounted to period 0 with b = e^-u, first group first; outward below
   (u <= 0), compounded to the end with b = e^u, last group first. Either
   way b <= 1 and nothing overflows; the sums differ by a positive factor,
   which their ratio does not see. The sign changes of the running balance
   bound the number of rates farther from zero than u.

   A group of amount a and n periods whose first period has the weight
   w = b^t is worth a w (1 + b + ... + b^(n-1)) = a w (1 - b^n) / (1 - b):
   the sums are kept times 1 - b, and at u = 0, where 1 - b^n over 1 - b
   is n, as they are. */
static uint8_t sweep(Sweep *s, const RateProblem *p, const bfloat *u, uint8_t outward_below,
                     uint8_t counting)
{
    PowerTable table;
    Powers own;
    const Powers *n = &own;
    bfloat magnitude, weight, term;
    uint8_t j, i, sign = 0, periods = 0, flat = bf_is_zero(u);

    bf_zero(&s->received);
    bf_zero(&s->paid);
    s->changes = 0;
    bf_abs(&magnitude, u);
    if (!flat) {
        long_powers(&table.doubled[0], &bf_one, &magnitude);
        table.known = 1;
    }
    weight = bf_one;
    for (j = 0; j < p->count; ++j) {
        if (rate_solver_asked_to_stop())
            return DEC_STOPPED;
        i = (uint8_t)(outward_below ? p->count - 1 - j : j);
        /* n keeps the powers of the last group's periods when they came
           from the table */
        if (i == p->long_group || flat) {
            periods = 0;
            n = &own;
            own.power = bf_one;
            if (i != p->long_group)
                bf_from_int(&own.complement, p->periods[i]);
            else if (flat)
                own.complement = p->long_periods;
            else
                long_powers(&own, &p->long_periods, &magnitude);
        } else if (p->periods[i] == 0) {
            continue;
        } else if (p->periods[i] != periods) {
            periods = p->periods[i];
            n = powers_of(&own, &table, periods);
        }
        if (!bf_is_zero(&p->amount[i]) && !bf_is_zero(&n->complement)) {
            bf_mul(&term, &p->amount[i], &weight);
            bf_mul(&term, &term, &n->complement);
            if (bf_is_negative(&term))
                bf_sub(&s->paid, &s->paid, &term);
            else
                bf_add(&s->received, &s->received, &term);
            if (counting)
                note_sign(s, &sign);
        }
        if (!flat)
            bf_mul(&weight, &weight, &n->power);
    }
    return DEC_OK;
}

/* ------------------------------------------------------------ a point */

/* A point u and F(u) = ln(received / paid) there: zero where the amounts
   balance, of the balance's sign elsewhere. */
typedef struct {
    bfloat u, f;
} Point;

static void log_ratio(bfloat *f, const Sweep *s)
{
    if (bf_is_zero(&s->received) || bf_is_zero(&s->paid)) {
        bf_from_int(f, bf_is_zero(&s->paid) ? 1 : -1);
        bf_scale(f, f, NOTHING_BITS);
        return;
    }
    bf_div(f, &s->received, &s->paid);
    bf_ln(f, f);
}

/* F at x->u from the sweep outward on the given side; the sweep's sign
   changes into *changes unless it is 0. */
static uint8_t evaluate(Point *x, uint8_t *changes, const RateProblem *p, uint8_t outward_below)
{
    Sweep s;
    uint8_t status = sweep(&s, p, &x->u, outward_below, changes != 0);
    if (changes)
        *changes = s.changes;
    log_ratio(&x->f, &s);
    return status;
}

static uint8_t same_sign(const bfloat *a, const bfloat *b)
{
    return bf_is_negative(a) == bf_is_negative(b);
}

/* F is below 2^-BALANCE_BITS: the amounts balance to 2^-(BALANCE_BITS + 1)
   of their size. */
static uint8_t balanced(const bfloat *f)
{
    return bf_is_zero(f) || bf_exponent(f) <= -BALANCE_BITS;
}

/* ------------------------------------------------- how many rates, where */

/* A side of zero: the rates above it (u > 0) or below it (u < 0). */
typedef struct {
    uint8_t below;
    uint8_t end_negative;  /* F's sign at the side's far end */
} Side;

/* The number of rates beyond a point of the side where F has the sign
   `negative` and the running balance `changes` changes: settled (1) when
   the bound and the parity leave one answer, in *count. */
static uint8_t settled(uint8_t *count, const Side *side, uint8_t changes, uint8_t negative)
{
    uint8_t odd = negative != side->end_negative;
    *count = odd;
    return changes <= 1 || (changes == 2 && odd);
}

/* A bracket: F changes sign between inner and outer; an outer end that is
   not known yet is the side's far end. */
typedef struct {
    Point inner, outer;
    uint8_t outer_known;
} Bracket;

/* Notes a point of a scan: a change of sign since the last one is a rate
   (the first such bracket is kept in *found). A point where F is zero is
   a rate, past which F takes the other sign. */
static void scan_point(uint8_t *count, Bracket *found, Point *last, const Point *now)
{
    uint8_t was_negative = bf_is_negative(&last->f);
    if (bf_is_zero(&now->f) || !same_sign(&now->f, &last->f)) {
        if (*count == 0) {
            found->inner = *last;
            found->outer = *now;
            found->outer_known = 1;
        }
        ++*count;
    }
    *last = *now;
    if (bf_is_zero(&last->f)) {
        bf_from_int(&last->f, was_negative ? 1 : -1);
        bf_scale(&last->f, &last->f, NEGLIGIBLE_BITS);
    }
}

/* The slope of F at zero: minus the difference of the mean periods of
   the amounts received and paid, at face value, each group's periods
   start to start + n - 1 summing to n (2 start + n - 1) / 2. */
static uint8_t slope_at_zero(bfloat *slope, const RateProblem *p, const Sweep *at_zero)
    __attribute__((noinline));
static uint8_t slope_at_zero(bfloat *slope, const RateProblem *p, const Sweep *at_zero)
{
    bfloat moment_received, moment_paid, start, n, term;
    uint8_t i;
    bf_zero(&moment_received);
    bf_zero(&moment_paid);
    bf_zero(&start);
    for (i = 0; i < p->count; ++i) {
        if (rate_solver_asked_to_stop())
            return DEC_STOPPED;
        if (i == p->long_group)
            n = p->long_periods;
        else
            bf_from_int(&n, p->periods[i]);
        bf_add(&term, &start, &start);
        bf_add(&term, &term, &n);
        bf_sub(&term, &term, &bf_one);
        bf_mul(&term, &term, &n);
        bf_scale(&term, &term, -1);
        bf_add(&start, &start, &n);
        bf_mul(&term, &term, &p->amount[i]);
        if (bf_is_negative(&term))
            bf_sub(&moment_paid, &moment_paid, &term);
        else
            bf_add(&moment_received, &moment_received, &term);
    }
    bf_div(&moment_received, &moment_received, &at_zero->received);
    bf_div(&moment_paid, &moment_paid, &at_zero->paid);
    bf_sub(slope, &moment_paid, &moment_received);
    return DEC_OK;
}

/* Where F bends back towards zero within the step from last to now: the
   parabola A + B t + C t^2 through F1 = F(last) at t = 0 and F2 = F(now)
   at t = 1, and F0 = F(before) at t = -1 (on the first step, with F's slope
   at zero instead), has its vertex at t = -B / 2C between the two, with a
   value A - B^2 / 4C on the other side of zero or nearer to it than half
   of the nearer of F1 and F2. Then *u is the vertex. */
static uint8_t bends_back(bfloat *u, const bfloat *before, const Point *last, const Point *now,
                          const bfloat *step, const bfloat *slope) __attribute__((noinline));
static uint8_t bends_back(bfloat *u, const bfloat *before, const Point *last, const Point *now,
                          const bfloat *step, const bfloat *slope)
{
    bfloat B, C, t;
    if (before) {
        /* B = (F2 - F0) / 2, C = (F2 + F0) / 2 - F1 */
        bf_sub(&B, &now->f, before);
        bf_scale(&B, &B, -1);
        bf_add(&C, &now->f, before);
        bf_scale(&C, &C, -1);
        bf_sub(&C, &C, &last->f);
    } else {
        /* B = slope step, C = F2 - F1 - B */
        bf_mul(&B, slope, step);
        bf_sub(&C, &now->f, &last->f);
        bf_sub(&C, &C, &B);
    }
    if (bf_is_zero(&C) || same_sign(&B, &C))
        return 0;
    bf_div(&t, &B, &C);
    bf_scale(&t, &t, -1);
    bf_neg(&t, &t);
    if (bf_compare(&t, &bf_one) >= 0)
        return 0;
    /* the vertex's value A + B t / 2, measured from zero towards F's side */
    bf_mul(&B, &B, &t);
    bf_scale(&B, &B, -1);
    bf_add(&B, &last->f, &B);
    if (bf_is_negative(&last->f))
        bf_neg(&B, &B);
    C = bf_compare_magnitude(&last->f, &now->f) < 0 ? last->f : now->f;
    bf_abs(&C, &C);
    bf_scale(&C, &C, -1);
    if (bf_compare(&B, &C) >= 0)
        return 0;
    bf_mul(u, &t, step);
    bf_add(u, u, &last->u);
    return 1;
}

/* Scans a side whose count the bounds at zero leave open, outward from
   zero in even steps: every change of sign between two points is a rate,
   until the bound beyond a point settles the rest. Where the bounds leave
   room for two rates between two points of the same sign, F is looked at
   once more where a parabola through it bends back towards zero. Adds the
   side's rates to *count, and stops at two; the first rate's bracket goes
   into *found. */
static uint8_t scan(uint8_t *count, Bracket *found, const RateProblem *p, const Side *side,
                    const Point *zero, const bfloat *slope, uint8_t changes) __attribute__((noinline));
static uint8_t scan(uint8_t *count, Bracket *found, const RateProblem *p, const Side *side,
                    const Point *zero, const bfloat *slope, uint8_t changes)
{
    bfloat step, before;
    Point last, now, vertex;
    uint8_t k, bound, beyond = 0, status;

    bf_from_int(&step, side->below ? -1 : 1);
    bf_scale(&step, &step, SCAN_STEP_BITS);
    last = now = *zero;
    for (k = 0; k < SCAN_POINTS && *count < 2; ++k) {
        before = last.f;
        last = now;
        bound = changes;
        bf_add(&now.u, &now.u, &step);
        status = evaluate(&now, &changes, p, side->below);
        if (status != DEC_OK)
            return status;
        settled(&beyond, side, changes, bf_is_negative(&now.f));
        if (bound >= beyond + 2 && same_sign(&now.f, &last.f) &&
            bends_back(&vertex.u, k == 0 ? 0 : &before, &last, &now, &step, slope)) {
            status = evaluate(&vertex, 0, p, side->below);
            if (status != DEC_OK)
                return status;
            if (!same_sign(&vertex.f, &last.f))
                *count += 2;
        }
        scan_point(count, found, &last, &now);
        if (settled(&beyond, side, changes, bf_is_negative(&now.f)))
            break;
    }
    if (beyond && *count == 0) {
        found->inner = now;
        found->outer_known = 0;
    }
    *count += beyond;
    return DEC_OK;
}

/* The first point beyond zero: Newton's step on F from zero (exact for
   one amount each way). Off the side or beyond reach, 2^FIRST_PROBE_BITS
   instead. */
static void first_probe(bfloat *u, const Side *side, const Point *zero, const bfloat *slope)
{
    bf_zero(u);
    if (!bf_is_zero(slope)) {
        bf_div(u, &zero->f, slope);
        bf_neg(u, u);
    }
    if (bf_is_zero(u) || bf_is_negative(u) != side->below || bf_exponent(u) >= U_LIMIT_BITS) {
        bf_from_int(u, side->below ? -1 : 1);
        bf_scale(u, u, FIRST_PROBE_BITS);
    }
}

/* Moves the bracket's outer end out from its inner one, starting at
   `probe`, until F changes sign: the secant through the last two points,
   and half its step again, kept between 2^GROWTH_MIN_BITS and
   2^GROWTH_MAX_BITS times |u| further out, or u times 2^AWAY_GROWTH_BITS
   where F went away from zero; always within reach. */
static uint8_t find_outer(Bracket *b, const RateProblem *p, const Side *side, const bfloat *probe)
    __attribute__((noinline));
static uint8_t find_outer(Bracket *b, const RateProblem *p, const Side *side, const bfloat *probe)
{
    bfloat t, limit;
    uint8_t status;
    b->outer.u = *probe;
    for (;;) {
        status = evaluate(&b->outer, 0, p, side->below);
        if (status != DEC_OK)
            return status;
        if (bf_is_zero(&b->outer.f) || !same_sign(&b->outer.f, &b->inner.f))
            return DEC_OK;
        if (bf_exponent(&b->outer.u) >= U_LIMIT_BITS)
            return side->below ? DEC_NO_SOLUTION : DEC_OVERFLOW;
        if (bf_compare_magnitude(&b->outer.f, &b->inner.f) < 0) {
            /* u - 3/2 f (u - u_inner) / (f - f_inner) */
            bf_sub(&t, &b->outer.u, &b->inner.u);
            bf_sub(&limit, &b->outer.f, &b->inner.f);
            bf_div(&t, &t, &limit);
            bf_mul(&t, &t, &b->outer.f);
            bf_scale(&limit, &t, -1);
            bf_add(&t, &t, &limit);
            bf_sub(&t, &b->outer.u, &t);
            bf_scale(&limit, &b->outer.u, GROWTH_MIN_BITS);
            bf_add(&limit, &limit, &b->outer.u);
            if (bf_compare_magnitude(&t, &limit) < 0)
                t = limit;
            bf_scale(&limit, &b->outer.u, GROWTH_MAX_BITS);
            if (bf_compare_magnitude(&t, &limit) > 0)
                t = limit;
        } else {
            /* F goes away from zero: no secant to follow */
            bf_scale(&t, &b->outer.u, AWAY_GROWTH_BITS);
        }
        bf_from_int(&limit, side->below ? -1 : 1);
        bf_scale(&limit, &limit, U_LIMIT_BITS - 1);
        if (bf_compare_magnitude(&t, &limit) > 0)
            t = limit;
        b->inner = b->outer;
        b->outer.u = t;
    }
}

/* Brent's bisection step from b towards c: to the middle, or, where c and
   b lie a factor of 2^GEOMETRIC_BITS or more apart on one side of zero,
   to their geometric middle (halving the exponents' difference), as a
   rate may lie anywhere between 10^-12 and 10^27. */
static void bisection(bfloat *step, const bfloat *b, const bfloat *c, const bfloat *middle)
{
    int16_t apart;
    *step = *middle;
    if (bf_is_zero(b) || bf_is_zero(c) || !same_sign(b, c))
        return;
    apart = (int16_t)(bf_exponent(c) - bf_exponent(b));
    if (apart >= GEOMETRIC_BITS || apart <= -GEOMETRIC_BITS) {
        bf_scale(step, b, (int16_t)(apart / 2));
        bf_sub(step, step, b);
    }
}

/* Narrows a bracket to the part on one side of `u`, when u lies within. */
static uint8_t split(Bracket *b, const RateProblem *p, const bfloat *u, uint8_t below)
    __attribute__((noinline));
static uint8_t split(Bracket *b, const RateProblem *p, const bfloat *u, uint8_t below)
{
    Point middle;
    uint8_t status;
    if (bf_compare_magnitude(u, &b->outer.u) >= 0)
        return DEC_OK;
    middle.u = *u;
    status = evaluate(&middle, 0, p, below);
    if (same_sign(&middle.f, &b->inner.f) && !bf_is_zero(&middle.f))
        b->inner = middle;
    else
        b->outer = middle;
    return status;
}

/* ---------------------------------------------------------- refinement */

/* Brent's method: b is the best point, c the other end of the bracket, a
   the point before b. The step is inverse quadratic interpolation through
   a, b and c (the secant through a and b when a is c), unless it leaves
   the bracket's half next to b or does not shrink fast enough, or
   interpolations have crept along where F is flat (and no step has
   halved F since): then it is a bisection. An interpolation step below
   the tolerance ends the search without another evaluation: b plus that
   step is closer to the root than the tolerance; so does one whose
   successor, about step^2 over the step before it, would be. */
static uint8_t refine(Point *best, const Bracket *bracket, const RateProblem *p, uint8_t below)
    __attribute__((noinline));
static uint8_t refine(Point *best, const Bracket *bracket, const RateProblem *p, uint8_t below)
{
    Point a, b, c;
    bfloat step, previous_step, tolerance, middle, P, Q, R, S, t;
    uint8_t k, status, interpolated, slow = 0;

    status = DEC_OK;
    a = bracket->inner;
    b = bracket->outer;
    c = a;
    bf_sub(&step, &b.u, &a.u);
    previous_step = step;
    for (k = 0; k < REFINEMENT_STEPS; ++k) {
        if (!bf_is_zero(&b.f) && !bf_is_zero(&c.f) && same_sign(&b.f, &c.f)) {
            c = a;
            bf_sub(&step, &b.u, &a.u);
            previous_step = step;
        }
        if (bf_compare_magnitude(&c.f, &b.f) < 0) {
            a = b;
            b = c;
            c = a;
        }
        bf_abs(&tolerance, &b.u);
        bf_scale(&tolerance, &tolerance, -CONVERGED_BITS);
        bf_scale(&t, &bf_one, NEGLIGIBLE_BITS);
        bf_add(&tolerance, &tolerance, &t);
        bf_sub(&middle, &c.u, &b.u);
        bf_scale(&middle, &middle, -1);
        if (bf_is_zero(&b.f) || bf_compare_magnitude(&middle, &tolerance) <= 0)
            break;
        interpolated = 0;
        if (slow < SLOW_STEPS && bf_compare_magnitude(&previous_step, &tolerance) >= 0 &&
            bf_compare_magnitude(&a.f, &b.f) > 0) {
            bf_div(&S, &b.f, &a.f);
            if (bf_compare(&a.u, &c.u) == 0) {
                /* P / Q = 2 middle S / (1 - S) */
                bf_mul(&P, &middle, &S);
                bf_scale(&P, &P, 1);
                bf_sub(&Q, &bf_one, &S);
            } else {
                /* with Q = fa / fc, R = fb / fc:
                   P = S (2 middle Q (Q - R) - (b - a) (R - 1)),
                   Q = (Q - 1) (R - 1) (S - 1) */
                bf_div(&Q, &a.f, &c.f);
                bf_div(&R, &b.f, &c.f);
                bf_sub(&P, &Q, &R);
                bf_mul(&P, &P, &Q);
                bf_mul(&P, &P, &middle);
                bf_scale(&P, &P, 1);
                bf_sub(&R, &R, &bf_one);
                bf_sub(&Q, &Q, &bf_one);
                bf_sub(&t, &b.u, &a.u);
                bf_mul(&t, &t, &R);
                bf_sub(&P, &P, &t);
                bf_mul(&P, &P, &S);
                bf_sub(&S, &S, &bf_one);
                bf_mul(&Q, &Q, &R);
                bf_mul(&Q, &Q, &S);
            }
            if (!bf_is_zero(&P) && !bf_is_negative(&P))
                bf_neg(&Q, &Q);
            bf_abs(&P, &P);
            /* accepted when 2 P < min(3 middle Q - |tolerance Q|, |previous_step Q|) */
            bf_scale(&R, &P, 1);
            bf_mul(&t, &middle, &Q);
            bf_scale(&S, &t, 1);
            bf_add(&t, &t, &S);
            bf_mul(&S, &tolerance, &Q);
            bf_abs(&S, &S);
            bf_sub(&t, &t, &S);
            bf_mul(&S, &previous_step, &Q);
            bf_abs(&S, &S);
            if (bf_compare(&R, &t) < 0 && bf_compare(&R, &S) < 0) {
                previous_step = step;
                bf_div(&step, &P, &Q);
                interpolated = 1;
            }
        }
        if (!interpolated) {
            bisection(&step, &b.u, &c.u, &middle);
            previous_step = step;
        }
        if (interpolated) {
            /* the next step, about step^2 / previous_step while the steps
               shrink faster than linearly, below 2^-PREDICTED_BITS of the
               tolerance */
            bf_mul(&t, &step, &step);
            bf_mul(&S, &tolerance, &previous_step);
            bf_scale(&S, &S, -PREDICTED_BITS);
            if (bf_compare_magnitude(&step, &tolerance) <= 0 || bf_compare_magnitude(&t, &S) <= 0) {
                /* F is weighed where the rate is shown, unless it already
                   balances the amounts a step away */
                bf_add(&b.u, &b.u, &step);
                if (!balanced(&b.f))
                    status = evaluate(&b, 0, p, below);
                break;
            }
        } else if (bf_compare_magnitude(&step, &tolerance) <= 0) {
            step = tolerance;
            if (bf_is_negative(&middle))
                bf_neg(&step, &step);
        }
        a = b;
        bf_add(&b.u, &b.u, &step);
        status = evaluate(&b, 0, p, below);
        if (status != DEC_OK)
            return status;
        /* an interpolation that did not halve F counts as slow; only a
           step that halves it ends the bisections that slow ones call
           for, as interpolating from a point where F lies flat creeps */
        bf_scale(&t, &a.f, -1);
        if (bf_compare_magnitude(&b.f, &t) <= 0)
            slow = 0;
        else if (interpolated)
            ++slow;
    }
    *best = b;
    return status;
}

/* ------------------------------------------------------------- the whole */

/* F's sign at both far ends: that of the first group, and of the last,
   that counts (a group of a negative number of periods counts the other
   way). 0 when the amounts are all of one sign. */
static uint8_t find_ends(Side *above, Side *below, const RateProblem *p)
{
    uint8_t i, seen = 0, received = 0, paid = 0, negative;
    for (i = 0; i < p->count; ++i) {
        if (bf_is_zero(&p->amount[i]))
            continue;
        if (i == p->long_group) {
            if (bf_is_zero(&p->long_periods))
                continue;
            negative = bf_is_negative(&p->amount[i]) != bf_is_negative(&p->long_periods);
        } else {
            if (p->periods[i] == 0)
                continue;
            negative = bf_is_negative(&p->amount[i]);
        }
        if (!seen)
            above->end_negative = negative;
        below->end_negative = negative;
        seen = 1;
        if (negative)
            paid = 1;
        else
            received = 1;
    }
    above->below = 0;
    below->below = 1;
    return received && paid;
}

/* The rate of u = ln(1 + rate) as a decimal above -1. */
static uint8_t rate_of(decimal *rate, const bfloat *u) __attribute__((noinline));
static uint8_t rate_of(decimal *rate, const bfloat *u)
{
    bfloat power, minus_one;
    decimal result;
    bf_exp_parts(&power, &minus_one, u);
    bf_to_decimal(&result, &minus_one);
    if (dec_status(&result) != DEC_OK)
        return dec_status(&result);
    /* A rate within 10^-12 of -1 rounds to -1: not a rate. */
    dec_from_int(rate, -1);
    if (dec_compare(&result, rate) <= 0)
        return DEC_NO_SOLUTION;
    *rate = result;
    return DEC_OK;
}

/* Settles how many rates there are and brackets the one: F changes sign
   between the bracket's ends (or is zero at its outer end). Not inlined,
   so that its locals are off the stack during the refinement. */
static uint8_t bracket_the_rate(Bracket *bracket, uint8_t *below, const RateProblem *p)
    __attribute__((noinline));
static uint8_t bracket_the_rate(Bracket *bracket, uint8_t *below, const RateProblem *p)
{
    Side sides[2];
    Sweep at_zero;
    Point zero;
    bfloat slope, probe;
    uint8_t counts[2], open[2], changes[2], s, status, total = 0;

    if (!find_ends(&sides[0], &sides[1], p))
        return DEC_NO_SOLUTION;
    bf_zero(&zero.u);
    for (s = 2; s-- > 0;) {
        status = sweep(&at_zero, p, &zero.u, s, 1);
        if (status != DEC_OK)
            return status;
        changes[s] = at_zero.changes;
    }
    log_ratio(&zero.f, &at_zero);
    bracket->inner = bracket->outer = zero;
    bracket->outer_known = 1;
    *below = 0;
    if (bf_is_zero(&zero.f)) {
        /* Zero itself balances the amounts: the only rate when the running
           balance changes sign on neither side. */
        return changes[0] != 0 || changes[1] != 0 ? DEC_SEVERAL_RATES : DEC_OK;
    }
    for (s = 0; s < 2; ++s) {
        open[s] = !settled(&counts[s], &sides[s], changes[s], bf_is_negative(&zero.f));
        if (!open[s])
            total += counts[s];
    }
    if (total > 1)
        return DEC_SEVERAL_RATES;
    status = slope_at_zero(&slope, p, &at_zero);
    if (status != DEC_OK)
        return status;
    bracket->outer_known = 0;
    for (s = 0; s < 2; ++s) {
        if (!open[s])
            continue;
        counts[s] = 0;
        status = scan(&counts[s], bracket, p, &sides[s], &zero, &slope, changes[s]);
        if (status != DEC_OK)
            return status;
        total += counts[s];
        if (total > 1)
            return DEC_SEVERAL_RATES;
    }
    if (total == 0)
        return DEC_NO_SOLUTION;
    *below = s = (uint8_t)(counts[1] != 0);
    if (!bf_is_zero(&bracket->inner.u)) {
        if (bracket->outer_known)
            return DEC_OK;
        bf_scale(&probe, &bracket->inner.u, 1);
        return find_outer(bracket, p, &sides[s], &probe);
    }
    first_probe(&probe, &sides[s], &zero, &slope);
    if (!bracket->outer_known)
        return find_outer(bracket, p, &sides[s], &probe);
    /* a scan's first step: split there, where the rate nearest zero lies */
    return split(bracket, p, &probe, s);
}

uint8_t rate_solve(decimal *rate, const RateProblem *p)
{
    Bracket bracket;
    uint8_t below, status = bracket_the_rate(&bracket, &below, p);
    if (status == DEC_OK)
        status = refine(&bracket.outer, &bracket, p, below);
    if (status != DEC_OK)
        return status;
    /* Shown only where the amounts balance. */
    if (!balanced(&bracket.outer.f))
        return DEC_NO_SOLUTION;
    return rate_of(rate, &bracket.outer.u);
}
