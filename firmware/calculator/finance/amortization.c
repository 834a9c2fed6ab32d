/* Amortization, one payment at a time, each period's interest rounded
   once from its exact value, as the lender's.

   Rounded to n places, every amount is a whole number of units of 10^-n:
   the schedule then runs in integers (64-bit two's complement on the
   limbs of mantissa.h), and a decimal operation would cost ten to fifty
   times as much. Only the interest, balance * rate, is inexact there: the
   rate is a 48-bit binary fraction, and the interest is rounded to whole
   units in binary when its fraction lies clearly off one half, and
   otherwise (and when it is very large) worked out in decimal. A schedule
   whose amounts reach 2^39 units, and an unrounded one, run in decimal
   throughout. */
#include "amortization.h"

#include "arithmetic/bfloat.h"
#include "arithmetic/mantissa.h"
#include "rate_solver.h"

/* Whole units below 2^39 (under 10^12) go into a decimal and back exactly. */
#define LARGEST_UNITS_EXPONENT 39
/* Interest below 2^36 units is off by less than 2^-10 units in binary,
   when at least 12 bits of the product lie below the units. */
#define LARGEST_INTEREST_EXPONENT 36
#define FEWEST_FRACTION_BITS 12
/* The bits below the units that tell a fraction within 2^-8 of one half. */
#define NEAR_HALF_BITS 8
/* 1.5 * 2^47: added to a number below 2^46, it leaves whole units only. */
static const bfloat rounding_constant = {{0xC000, 0x0000, 0x0000}, 48, 0};

#define UNITS_LIMBS 4

/* A whole number of units: 64-bit two's complement, 16-bit limbs, the
   most significant first. */
typedef struct {
    uint16_t limb[UNITS_LIMBS];
} Units;

/* A period's rate in binary: |rate| = mantissa * 2^-(48 + fraction_bits - 32),
   so that the top four limbs of balance * mantissa hold the interest
   with `fraction_bits` bits below the units. */
typedef struct {
    uint16_t mantissa[BFLOAT_LIMBS];
    uint8_t negative;
    uint8_t zero;
    uint8_t fraction_bits;
    Units half;   /* one half unit */
} BinaryRate;

/* The range and the loan, as amortize takes them. */
typedef struct {
    int16_t first, last;
    uint8_t begin;
    int8_t places;
    decimal rate;      /* a period's */
    decimal payment;   /* rounded */
} Loan;

/* What both ways of working out the schedule give. */
typedef struct {
    decimal balance;   /* PV rounded before, the balance after the range */
    decimal interest;  /* accrued over the range */
} Schedule;

#define SCHEDULE_TOO_LARGE 0xFF

static uint8_t accrues(const Loan *loan, int16_t k)
{
    return k > 1 || !loan->begin;
}

static void rounded(decimal *result, const decimal *value, int8_t places)
{
    if (places == AMORTIZATION_UNROUNDED)
        *result = *value;
    else
        dec_round(result, value, places);
}

/* The nearest whole number, of x below 2^46. */
static void whole(bfloat *result, const bfloat *x)
{
    bf_add(result, x, &rounding_constant);
    bf_sub(result, result, &rounding_constant);
}

static uint8_t units_negative(const Units *a)
{
    return (a->limb[0] & 0x8000u) != 0;
}

/* Without a struct copy, which costs a call of memcpy on the chip. */
static void units_clear(Units *a)
{
    a->limb[0] = a->limb[1] = a->limb[2] = a->limb[3] = 0;
}

static void units_negate(Units *a)
{
    Units negative;
    units_clear(&negative);
    mantissa_subtract(negative.limb, a->limb);
    units_clear(a);
    mantissa_add(a->limb, negative.limb);
}

/* |a| of a below 2^63. */
static void units_magnitude(Units *result, const Units *a)
{
    units_clear(result);
    if (units_negative(a))
        mantissa_subtract(result->limb, a->limb);
    else
        mantissa_add(result->limb, a->limb);
}

/* A magnitude below top * 2^(16 (UNITS_LIMBS - 1 - limbs_above)). */
static uint8_t magnitude_below(const Units *a, uint8_t limbs_above, uint16_t top)
{
    uint8_t i;
    for (i = 0; i < limbs_above; ++i)
        if (a->limb[i] != 0)
            return 0;
    return a->limb[limbs_above] < top;
}

static uint8_t units_fit(const Units *magnitude)
{
    return magnitude_below(magnitude, 1, 1u << (LARGEST_UNITS_EXPONENT - 32));
}

/* A whole bfloat in units; 0 when it reaches 2^39. */
static uint8_t units_from_bfloat(Units *result, const bfloat *x)
{
    uint8_t i;
    for (i = 0; i < UNITS_LIMBS; ++i)
        result->limb[i] = i < BFLOAT_LIMBS && !bf_is_zero(x) ? x->m[i] : 0;
    if (bf_is_zero(x))
        return 1;
    if (bf_exponent(x) > LARGEST_UNITS_EXPONENT)
        return 0;
    mantissa_shift_right(result->limb, (uint8_t)(16 * UNITS_LIMBS - bf_exponent(x)));
    if (bf_is_negative(x))
        units_negate(result);
    return 1;
}

/* Exact for units below 2^48. */
static void units_to_bfloat(bfloat *result, const Units *a)
{
    Units magnitude;
    uint8_t i;
    units_magnitude(&magnitude, a);
    if (magnitude_below(&magnitude, UNITS_LIMBS - 1, 1)) {
        bf_zero(result);
        return;
    }
    result->exponent = (int16_t)(16 * UNITS_LIMBS - mantissa_normalize(magnitude.limb));
    for (i = 0; i < BFLOAT_LIMBS; ++i)
        result->m[i] = magnitude.limb[i];
    result->negative = units_negative(a);
}

/* 0 for a rate too large or too small for the product's 64 bits. */
static uint8_t binary_rate(BinaryRate *result, const decimal *rate)
{
    bfloat binary;
    int16_t fraction_bits;
    uint8_t i;
    bf_from_decimal(&binary, rate);
    result->zero = bf_is_zero(&binary);
    result->negative = bf_is_negative(&binary);
    for (i = 0; i < BFLOAT_LIMBS; ++i)
        result->mantissa[i] = binary.m[i];
    fraction_bits = (int16_t)(16 - bf_exponent(&binary));
    if (result->zero)
        fraction_bits = 16 * UNITS_LIMBS;
    if (fraction_bits < FEWEST_FRACTION_BITS || fraction_bits > 16 * UNITS_LIMBS)
        return 0;
    result->fraction_bits = (uint8_t)fraction_bits;
    for (i = 0; i < UNITS_LIMBS; ++i)
        result->half.limb[i] = 0;
    --fraction_bits;
    result->half.limb[UNITS_LIMBS - 1 - fraction_bits / 16] = (uint16_t)(1u << (fraction_bits % 16));
    return 1;
}

/* A period's interest in whole units, the balance's `units` times the
   rate, rounded half away from zero. */
static uint8_t interest_units(Units *result, const Units *units, const Units *magnitude, const BinaryRate *rate,
                              const decimal *exact_rate)
{
    uint16_t product[2 * BFLOAT_LIMBS];
    bfloat binary;
    decimal interest;
    uint8_t i, near;
    mantissa_product(product, &magnitude->limb[1], rate->mantissa);
    for (i = 0; i < UNITS_LIMBS; ++i)
        result->limb[i] = product[i];
    /* Plus one half: rounded up, the magnitude is rounded half away from zero. */
    mantissa_add(result->limb, rate->half.limb);
    mantissa_shift_right(result->limb, (uint8_t)(rate->fraction_bits - NEAR_HALF_BITS));
    near = (uint8_t)result->limb[UNITS_LIMBS - 1];
    mantissa_shift_right(result->limb, NEAR_HALF_BITS);
    if (near != 0 && near != 0xFF && magnitude_below(result, 1, 1u << (LARGEST_INTEREST_EXPONENT - 32))) {
        if (units_negative(units) != rate->negative)
            units_negate(result);
        return DEC_OK;
    }
    units_to_bfloat(&binary, units);
    bf_to_decimal(&interest, &binary);
    dec_mul_round(&interest, &interest, exact_rate, 0);
    if (dec_status(&interest) != DEC_OK)
        return dec_status(&interest);
    bf_from_decimal(&binary, &interest);
    return units_from_bfloat(result, &binary) ? DEC_OK : SCHEDULE_TOO_LARGE;
}

static void to_units(bfloat *result, const decimal *amount, const decimal *unit)
{
    decimal units;
    dec_mul(&units, amount, unit);
    bf_from_decimal(result, &units);
    whole(result, result);
}

static void from_units(decimal *result, const Units *units, const decimal *unit)
{
    bfloat binary;
    units_to_bfloat(&binary, units);
    bf_to_decimal(result, &binary);
    dec_div(result, result, unit);
}

/* In whole units of 10^-places; SCHEDULE_TOO_LARGE, having changed
   nothing, when an amount reaches 2^39 units. */
static uint8_t schedule_in_units(Schedule *s, const Loan *loan)
{
    BinaryRate rate;
    Units balance, magnitude, payment, interest, accrued;
    bfloat binary;
    decimal unit, ten;
    int16_t k;
    uint8_t status;
    if (!binary_rate(&rate, &loan->rate))
        return SCHEDULE_TOO_LARGE;
    dec_from_int(&unit, 1);
    dec_from_int(&ten, 10);
    for (k = 0; k < loan->places; ++k)
        dec_mul(&unit, &unit, &ten);
    to_units(&binary, &s->balance, &unit);
    if (!units_from_bfloat(&balance, &binary))
        return SCHEDULE_TOO_LARGE;
    to_units(&binary, &loan->payment, &unit);
    if (!units_from_bfloat(&payment, &binary))
        return SCHEDULE_TOO_LARGE;
    units_clear(&interest);
    for (k = 1; k <= loan->last; ++k) {
        if (rate_solver_asked_to_stop())
            return DEC_STOPPED;
        units_magnitude(&magnitude, &balance);
        if (!units_fit(&magnitude))
            return SCHEDULE_TOO_LARGE;
        if (accrues(loan, k) && !rate.zero) {
            status = interest_units(&accrued, &balance, &magnitude, &rate, &loan->rate);
            if (status != DEC_OK)
                return status;
            mantissa_add(balance.limb, accrued.limb);
            if (k >= loan->first)
                mantissa_add(interest.limb, accrued.limb);
        }
        mantissa_add(balance.limb, payment.limb);
    }
    units_magnitude(&magnitude, &balance);
    units_magnitude(&accrued, &interest);
    if (!units_fit(&magnitude) || !units_fit(&accrued))
        return SCHEDULE_TOO_LARGE;
    from_units(&s->balance, &balance, &unit);
    from_units(&s->interest, &interest, &unit);
    return DEC_OK;
}

static uint8_t schedule_in_decimal(Schedule *s, const Loan *loan)
{
    decimal accrued;
    int16_t k;
    dec_zero(&s->interest);
    for (k = 1; k <= loan->last; ++k) {
        if (rate_solver_asked_to_stop())
            return DEC_STOPPED;
        if (accrues(loan, k)) {
            if (loan->places == AMORTIZATION_UNROUNDED)
                dec_mul(&accrued, &s->balance, &loan->rate);
            else
                dec_mul_round(&accrued, &s->balance, &loan->rate, loan->places);
            dec_add(&s->balance, &s->balance, &accrued);
            if (k >= loan->first)
                dec_add(&s->interest, &s->interest, &accrued);
        }
        dec_add(&s->balance, &s->balance, &loan->payment);
    }
    return DEC_OK;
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
    Loan loan;
    Schedule schedule;
    decimal limit;
    uint8_t status = SCHEDULE_TOO_LARGE;

    loan.first = first;
    loan.last = last;
    loan.begin = t->begin;
    loan.places = places;
    tvm_periodic_rate(&loan.rate, t, &t->value[TVM_I_YR]);
    rounded(&loan.payment, &t->value[TVM_PMT], places);
    rounded(&schedule.balance, &t->value[TVM_PV], places);
    dec_from_int(&limit, -1);
    if (!valid_range(t, first, last) || dec_is_zero(&loan.payment) || dec_compare(&loan.rate, &limit) <= 0)
        return DEC_INVALID;
    if (places != AMORTIZATION_UNROUNDED)
        status = schedule_in_units(&schedule, &loan);
    if (status == SCHEDULE_TOO_LARGE)
        status = schedule_in_decimal(&schedule, &loan);
    if (status != DEC_OK)
        return status;
    /* Interest is paid as it accrues; the rest of the payments repays principal. */
    dec_from_int(&limit, (int16_t)(last - first + 1));
    dec_mul(&limit, &loan.payment, &limit);
    dec_add(&limit, &limit, &schedule.interest);
    if (dec_take_error(&limit, &schedule.balance, &limit))
        return dec_status(&limit);
    dec_neg(&result->interest, &schedule.interest);
    result->principal = limit;
    result->balance = schedule.balance;
    return DEC_OK;
}
