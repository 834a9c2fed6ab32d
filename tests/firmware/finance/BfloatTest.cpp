// The solver's binary floating point against long double (64-bit mantissa):
// every operation within one unit of its 48th bit, and decimals that go in
// and come back unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "DecimalText.h"

extern "C" {
#include "arithmetic/bfloat.h"
#include "arithmetic/bfloat_functions.h"
}

namespace {

// Each limb holds 16 bits with m[0] the most significant, so the limbs read as one integer and
// scaled by 2^(exponent − 16·BFLOAT_LIMBS) give a fraction times 2^exponent. For example, a top
// limb of 0x8000 with the rest zero and exponent 1 gives 0.5·2^1 = 1.
long double value(const bfloat& a) {
    long double mantissa = 0;
    for (int i = 0; i < BFLOAT_LIMBS; ++i) mantissa = mantissa * 65536 + a.m[i];
    const long double v = std::ldexp(mantissa, a.exponent - 16 * BFLOAT_LIMBS);
    return a.negative ? -v : v;
}

// number() throws std::invalid_argument on text it cannot read, so a bad literal fails the test
// instead of giving garbage.
bfloat fromDecimal(const std::string& text) {
    const decimal d = number(text);
    bfloat b;
    bf_from_decimal(&b, &d);
    return b;
}

// Within `units` of the 48th bit of the exact result.
void expectClose(const bfloat& result, long double exact, double units, const std::string& what) {
    // The bound below is relative to the exact value, so for an exact zero it would allow nothing
    // but exact zero; the result is asked to be a zero instead.
    if (exact == 0) {
        EXPECT_TRUE(bf_is_zero(&result)) << what;
        return;
    }
    // The top bit of the first limb must be set on any nonzero result. With units 1 and exact 1,
    // the allowed error is 2^-48.
    EXPECT_TRUE(result.m[0] & 0x8000) << what << ": not normalised";
    EXPECT_LE(std::fabs(value(result) - exact), units * std::ldexp(std::fabs(exact), -48)) << what;
}

TEST(Bfloat, OperationsAreRoundedToTheir48thBit) {
    // Fixed seeds make every run draw the same operands, so a failure repeats.
    std::mt19937 random(18);
    std::uniform_real_distribution<double> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-60, 60);
    for (int k = 0; k < 20000; ++k) {
        // One draw a statement: the order of a call's arguments is the compiler's.
        const double digitsOfA = mantissa(random);
        // std::to_string writes six decimals, so a looks like "-0.123456E17", with a decimal
        // exponent from −60 to 60.
        const bfloat a = fromDecimal(std::to_string(digitsOfA) + "E" + std::to_string(exponent(random)));
        // b's decimal exponent is 0 on every third draw and otherwise −6..6. The integer division
        // truncates toward zero, so draws −9..9 also give 0.
        const int near = k % 3 == 0 ? 0 : exponent(random) / 10;
        const bfloat b = fromDecimal(std::to_string(mantissa(random)) + "E" + std::to_string(near));
        bfloat r;
        // x and y are the exact values of the converted operands, so only the operation's rounding
        // is measured, not the conversion.
        const long double x = value(a), y = value(b);
        bf_add(&r, &a, &b);
        // A sum that cancels is exact to the smaller operand's last bit.
        const long double sumScale = std::max(std::fabs(x + y), std::max(std::fabs(x), std::fabs(y)) / 2);
        EXPECT_LE(std::fabs(value(r) - (x + y)), std::ldexp(sumScale, -48)) << x << " + " << y;
        bf_sub(&r, &a, &b);
        EXPECT_LE(std::fabs(value(r) - (x - y)), std::ldexp(std::max(std::fabs(x - y), std::max(std::fabs(x), std::fabs(y)) / 2), -48))
            << x << " - " << y;
        bf_mul(&r, &a, &b);
        expectClose(r, x * y, 1, "product");
        // b can be zero, since to_string rounds a small draw to "0.000000".
        if (!bf_is_zero(&b)) {
            bf_div(&r, &a, &b);
            expectClose(r, x / y, 1, "quotient");
        }
        // bf_compare must return exactly −1, 0 or 1, not just the sign.
        EXPECT_EQ(bf_compare(&a, &b), x < y ? -1 : x > y ? 1 : 0);
    }
}

TEST(Bfloat, EqualOperandsCancelToZero) {
    const bfloat a = fromDecimal("123.456");
    bfloat r;
    // x − x must give a zero that is not negative.
    bf_sub(&r, &a, &a);
    EXPECT_TRUE(bf_is_zero(&r));
    EXPECT_FALSE(bf_is_negative(&r));
    bf_from_int(&r, -7);
    EXPECT_EQ(value(r), -7);
}

TEST(Bfloat, DecimalsGoInAndComeBackUnchanged) {
    // The list reaches both ends of the decimal range (E99, E-99) and carries twelve significant
    // digits.
    for (const char* text : {"0", "1", "-1", "0.1", "1.00000000001", "9.99999999999E99", "-1E-99", "123456789012",
                             "-999999999999", "3.14159265359", "1.5E-7", "6.50003005403E0", "4.99999999999E-50"}) {
        const bfloat b = fromDecimal(text);
        decimal back;
        bf_to_decimal(&back, &b);
        EXPECT_EQ(::text(back), ::text(number(text))) << text;
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<long long> digits(100000000000LL, 999999999999LL);
    std::uniform_int_distribution<int> exponent(-99, 99);
    for (int k = 0; k < 5000; ++k) {
        const long long digitsOfText = digits(random);
        // Subtracting 11 makes the text d.ddddddddddd×10^e with e in −99..99. For example,
        // 123456789012E-11 is 1.23456789012.
        const std::string text = std::to_string(digitsOfText) + "E" + std::to_string(exponent(random) - 11);
        const bfloat b = fromDecimal(text);
        // The conversion may be off by up to 8 units of the 48th bit. Converting back must still
        // give the same text exactly.
        expectClose(b, std::stold(text), 8, text);
        decimal back;
        bf_to_decimal(&back, &b);
        EXPECT_EQ(::text(back), ::text(number(text))) << text;
    }
}

// Peels 16 bits at a time off the frexp fraction, which lies in [0.5, 1), so the result is
// normalised. Bits past the last limb are dropped, not rounded.
bfloat fromLongDouble(long double x) {
    bfloat b;
    int exponent;
    long double mantissa = std::frexp(std::fabs(x), &exponent);
    bf_zero(&b);
    // frexp of zero gives a zero fraction, which no limb can normalise, so zero returns the
    // cleared value.
    if (x == 0) return b;
    for (int i = 0; i < BFLOAT_LIMBS; ++i) {
        mantissa *= 65536;
        b.m[i] = static_cast<std::uint16_t>(mantissa);
        mantissa -= b.m[i];
    }
    b.exponent = static_cast<std::int16_t>(exponent);
    b.negative = x < 0;
    return b;
}

// e^x and e^x - 1 each within a few units of their own 48th bit, from where
// e^x - 1 is tiny to where e^x is.
TEST(Bfloat, ExponentialsKeepTheirOwnPrecision) {
    std::mt19937 random(2);
    std::uniform_real_distribution<double> digits(-1, 1);
    std::uniform_int_distribution<int> exponent(-40, 12);
    for (int k = 0; k < 5000; ++k) {
        const long double fraction = digits(random);
        // |x| < 2^12 and reaches down to 2^-40, where e^x − 1 is tiny beside e^x.
        const long double x = std::ldexp(fraction, exponent(random));
        const bfloat b = fromLongDouble(x);
        bfloat power, minusOne;
        bf_exp_parts(&power, &minusOne, &b);
        // The reference uses the truncated value b holds, not x.
        const long double exact = value(b);
        expectClose(power, std::exp(exact), 6, "e^" + std::to_string(static_cast<double>(exact)));
        expectClose(minusOne, std::expm1(exact), 6, "e^x - 1 at " + std::to_string(static_cast<double>(exact)));
    }
    bfloat power, minusOne;
    // e^-20000 is far below any representable value: it must give zero, and e^x − 1 must give
    // exactly −1.
    const bfloat far = fromLongDouble(-20000);
    bf_exp_parts(&power, &minusOne, &far);
    EXPECT_TRUE(bf_is_zero(&power));
    EXPECT_EQ(value(minusOne), -1);
}

TEST(Bfloat, LogarithmsWithinAFewUnits) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> digits(0.5, 1);
    std::uniform_int_distribution<int> exponent(-200, 200);
    for (int k = 0; k < 5000; ++k) {
        const long double fraction = digits(random);
        long double x = std::ldexp(fraction, exponent(random));
        // Near 1 as often, where the logarithm is small.
        if (k % 2) x = 1 + std::ldexp(static_cast<long double>(digits(random)) - 0.75, -(k % 45));
        const bfloat b = fromLongDouble(x);
        bfloat result;
        bf_ln(&result, &b);
        // Compared with the logarithm of b's value, since fromLongDouble truncated x.
        expectClose(result, std::log(value(b)), 4, "ln " + std::to_string(static_cast<double>(x)));
    }
}

TEST(Bfloat, LogarithmsOfOnePlusKeepTheBitsOfSmallArguments) {
    std::mt19937 random(4);
    std::uniform_real_distribution<double> digits(-1, 1);
    std::uniform_int_distribution<int> exponent(-50, 6);
    for (int k = 0; k < 5000; ++k) {
        const long double fraction = digits(random);
        const long double x = std::ldexp(fraction, exponent(random));
        // log1p has no real value at or below −1. With exponents up to 6, x can reach −64.
        if (x <= -1) continue;
        const bfloat b = fromLongDouble(x);
        bfloat result;
        bf_ln1p(&result, &b);
        expectClose(result, std::log1p(value(b)), 6, "ln(1 + " + std::to_string(static_cast<double>(x)) + ")");
    }
}

TEST(Bfloat, ValuesBeyondTheDecimalRange) {
    bfloat b;
    decimal d;
    bf_from_int(&b, 3);
    // Scaled up by 400 the value must leave the decimal range and convert with DEC_OVERFLOW.
    // Scaled back down by 800 it must convert to a decimal zero, not an error.
    bf_scale(&b, &b, 400);
    bf_to_decimal(&d, &b);
    EXPECT_EQ(dec_status(&d), DEC_OVERFLOW);
    bf_scale(&b, &b, -800);
    bf_to_decimal(&d, &b);
    EXPECT_TRUE(dec_is_zero(&d));
}

}  // namespace
