// What the reference table does not reach: conversions from and to
// integers, the digit and exponent access used for display, errors carried
// through every function, and results written over their own operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "arithmetic/transcendental.h"
#include "decimal_case.h"

namespace {

// Reads a number written as in the reference table. A text that does not read records a failure in
// the calling test, naming the text.
decimal number(const char* text) {
    decimal value;
    EXPECT_TRUE(decimal_case_read(text, &value)) << text;
    return value;
}

// Builds a decimal that carries only an error status. The error tests feed these through the
// functions.
decimal error(std::uint8_t status) {
    decimal value;
    dec_make_error(&value, status);
    return value;
}

// Formats through decimal_case_format and copies the buffer into a string, so results compare as
// the table writes them. An error comes out as its name, for example "overflow".
std::string text(const decimal& value) {
    char buffer[24];
    decimal_case_format(&value, buffer);
    return buffer;
}

// Covers zero, small values and both ends of int16_t. Zero formats as a bare "0"; every other
// value shows all twelve digits.
TEST(DecimalInterfaceTest, FromIntegers) {
    const struct {
        std::int16_t value;
        const char* expected;
    } cases[] = {{0, "0"}, {1, "1.00000000000E0"}, {-1, "-1.00000000000E0"}, {100, "1.00000000000E2"},
                 {32767, "3.27670000000E4"}, {-32768, "-3.27680000000E4"}, {-12345, "-1.23450000000E4"}};
    for (const auto& c : cases) {
        decimal value;
        dec_from_int(&value, c.value);
        EXPECT_EQ(text(value), c.expected) << c.value;
    }
}

// dec_to_int succeeds only for whole values from -32767 to 32767. The table refuses -32768 even
// though it fits int16_t, and refuses fractions, tiny values and 1E20.
TEST(DecimalInterfaceTest, ToIntegers) {
    const struct {
        const char* text;
        bool integer;
        std::int16_t value;
    } cases[] = {{"0", true, 0},          {"12345", true, 12345},  {"-32767", true, -32767}, {"32767", true, 32767},
                 {"32768", false, 0},     {"-32768", false, 0},    {"1.5", false, 0},        {"-0.5", false, 0},
                 {"1E-99", false, 0},     {"1E20", false, 0},      {"7000", true, 7000},     {"-9", true, -9}};
    for (const auto& c : cases) {
        const decimal a = number(c.text);
        // The 555 preset checks that a refused conversion leaves the output untouched.
        std::int16_t value = 555;
        EXPECT_EQ(dec_to_int(&a, &value), c.integer) << c.text;
        EXPECT_EQ(value, c.integer ? c.value : 555) << c.text;
    }
    // A decimal carrying an error converts to no integer.
    const decimal overflow = error(DEC_OVERFLOW);
    std::int16_t value = 555;
    EXPECT_FALSE(dec_to_int(&overflow, &value));
}

// dec_digit counts from the most significant digit and the sign is kept apart. -1234.56789 is
// 1.23456789E3, so the exponent is 3 and the digits are 1 to 9 followed by three zeros.
TEST(DecimalInterfaceTest, DigitsAndExponentForDisplay) {
    const decimal value = number("-1234.56789");
    EXPECT_TRUE(dec_is_negative(&value));
    EXPECT_EQ(dec_exponent(&value), 3);
    const std::uint8_t expected[DEC_DIGITS] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0};
    for (std::uint8_t i = 0; i < DEC_DIGITS; ++i) EXPECT_EQ(dec_digit(&value, i), expected[i]) << int(i);

    // Zero has no sign, exponent 0 and digit 0.
    decimal zero;
    dec_zero(&zero);
    EXPECT_TRUE(dec_is_zero(&zero));
    EXPECT_FALSE(dec_is_negative(&zero));
    EXPECT_EQ(dec_exponent(&zero), 0);
    EXPECT_EQ(dec_digit(&zero, 0), 0);
}

// dec_from_digits takes the digits as keyed, a count, the exponent of the last digit and a sign
// flag. Here 0012345 with exponent -2 is 123.45: the leading zeros drop and the sign flag 1 gives
// -1.2345E2.
TEST(DecimalInterfaceTest, KeyedDigits) {
    const std::uint8_t digits[] = {0, 0, 1, 2, 3, 4, 5};
    decimal value;
    dec_from_digits(&value, digits, sizeof digits, -2, 1);
    EXPECT_EQ(text(value), "-1.23450000000E2");
    // A count of zero gives zero whatever the exponent.
    dec_from_digits(&value, digits, 0, 5, 0);
    EXPECT_EQ(text(value), "0");
    // A digit above 9 makes the result invalid.
    const std::uint8_t notDigits[] = {1, 10, 2};
    dec_from_digits(&value, notDigits, sizeof notDigits, 0, 0);
    EXPECT_EQ(dec_status(&value), DEC_INVALID);
}

// Negation and absolute value keep any error status, never give zero a sign, and work with the
// result as the operand.
TEST(DecimalInterfaceTest, NegationAndAbsoluteValue) {
    const decimal positive = number("2.5");
    const decimal negative = number("-7E-50");
    const decimal zero = number("0");
    const decimal invalid = error(DEC_INVALID);
    const decimal overflow = error(DEC_OVERFLOW);
    decimal result;
    dec_neg(&result, &positive);
    EXPECT_EQ(text(result), "-2.50000000000E0");
    dec_neg(&result, &result);
    EXPECT_EQ(text(result), "2.50000000000E0");
    dec_abs(&result, &negative);
    EXPECT_EQ(text(result), "7.00000000000E-50");
    dec_neg(&result, &zero);
    EXPECT_FALSE(dec_is_negative(&result)) << "zero has no sign";
    dec_neg(&result, &invalid);
    EXPECT_EQ(dec_status(&result), DEC_INVALID);
    dec_abs(&result, &overflow);
    EXPECT_EQ(dec_status(&result), DEC_OVERFLOW);
}

using Unary = void (*)(decimal*, const decimal*);
using Binary = void (*)(decimal*, const decimal*, const decimal*);

// Both tables run through the error and overwrite tests below. Failure messages name a function
// only by its index here, so the order is how a report is read.
const Unary unaryFunctions[] = {dec_sqrt, dec_int_part, dec_frac_part, dec_ln, dec_log10, dec_exp,
                                dec_exp10, dec_ln1p, dec_expm1};
const Binary binaryFunctions[] = {dec_add,         dec_sub,           dec_mul,          dec_div,
                                  dec_pow,         dec_compound,      dec_compound_m1,  dec_effective_rate,
                                  dec_nominal_rate};

// Every function passes an operand's error on. When both operands carry one, the first operand's
// error wins. An error also reads as zero for dec_is_zero and dec_compare.
TEST(DecimalInterfaceTest, ErrorsPassThroughEveryFunction) {
    const decimal one = number("1");
    const decimal overflow = error(DEC_OVERFLOW);
    const decimal divideByZero = error(DEC_DIVIDE_BY_ZERO);
    for (std::size_t i = 0; i < std::size(unaryFunctions); ++i) {
        decimal result;
        unaryFunctions[i](&result, &divideByZero);
        EXPECT_EQ(dec_status(&result), DEC_DIVIDE_BY_ZERO) << "unary function " << i;
    }
    for (std::size_t i = 0; i < std::size(binaryFunctions); ++i) {
        decimal result;
        binaryFunctions[i](&result, &overflow, &one);
        EXPECT_EQ(dec_status(&result), DEC_OVERFLOW) << "binary function " << i << ", first operand";
        binaryFunctions[i](&result, &one, &divideByZero);
        EXPECT_EQ(dec_status(&result), DEC_DIVIDE_BY_ZERO) << "binary function " << i << ", second operand";
        binaryFunctions[i](&result, &overflow, &divideByZero);
        EXPECT_EQ(dec_status(&result), DEC_OVERFLOW) << "binary function " << i << ": the first error wins";
    }
    decimal result;
    dec_round(&result, &overflow, 2);
    EXPECT_EQ(dec_status(&result), DEC_OVERFLOW);
    EXPECT_TRUE(dec_is_zero(&overflow)) << "an error's value is zero";
    const decimal minusOne = number("-1");
    const decimal zero = number("0");
    // overflow reads as zero, so comparing it with -1 gives 1.
    EXPECT_EQ(dec_compare(&overflow, &minusOne), 1) << "an error compares as zero";
    EXPECT_EQ(dec_compare(&overflow, &zero), 0);

    // With a null second operand and no error in the first, dec_take_error returns false and
    // leaves the result as it was. Given an operand with an error, it copies that status and
    // returns true.
    decimal taken = one;
    EXPECT_FALSE(dec_take_error(&taken, &one, nullptr));
    EXPECT_EQ(text(taken), text(one));
    EXPECT_TRUE(dec_take_error(&taken, &one, &divideByZero));
    EXPECT_EQ(dec_status(&taken), DEC_DIVIDE_BY_ZERO);
}

// A period's interest: the exact product rounded once to the places kept,
// half away from zero, never first to 12 digits (which would turn
// 0.2073499999999388 into 0.20735 and then 0.2074).
TEST(DecimalInterfaceTest, ProductRoundedOnceToPlaces) {
    // Worked values: 1001 * 0.5 = 500.5 rounds half away from zero to 501, and -500.5 to -501.
    // 200000 * 0.00541666666667 = 1083.333333334 becomes 1083.33. 0.005 to two places rounds up to
    // 0.01, while 0.004 gives 0. 123456789012 * 3 = 370370367036 still fits in twelve digits.
    const struct {
        const char* a;
        const char* b;
        std::int8_t places;
        const char* expected;
    } cases[] = {
        {"738.342608038", "0.000280831686730", 4, "2.07300000000E-1"},
        {"1001", "0.5", 0, "5.01000000000E2"},
        {"-1001", "0.5", 0, "-5.01000000000E2"},
        {"200000", "0.00541666666667", 2, "1.08333000000E3"},
        {"0.005", "1", 2, "1.00000000000E-2"},
        {"0.004", "1", 2, "0"},
        {"123456789012", "3", 2, "3.70370367036E11"},
    };
    for (const auto& c : cases) {
        const decimal a = number(c.a);
        const decimal b = number(c.b);
        decimal result;
        dec_mul_round(&result, &a, &b, c.places);
        EXPECT_EQ(text(result), c.expected) << c.a << " * " << c.b << " to " << int(c.places);
    }
    // An error in the operands passes through dec_mul_round too.
    const decimal overflow = error(DEC_OVERFLOW);
    decimal result;
    dec_mul_round(&result, &overflow, &overflow, 2);
    EXPECT_EQ(dec_status(&result), DEC_OVERFLOW);
}

// Callers write results over operands (x = x * y): the same result whether
// the result is a separate variable or either operand.
TEST(DecimalInterfaceTest, ResultsMayOverwriteOperands) {
    const decimal a = number("1.23456789012");
    const decimal b = number("2.5");
    for (std::size_t i = 0; i < std::size(binaryFunctions); ++i) {
        // overFirst and overSecond start as copies of the operand they replace, so each call reads
        // the same values as the separate one.
        decimal separate, overFirst = a, overSecond = b;
        binaryFunctions[i](&separate, &a, &b);
        binaryFunctions[i](&overFirst, &overFirst, &b);
        binaryFunctions[i](&overSecond, &a, &overSecond);
        EXPECT_EQ(text(overFirst), text(separate)) << "binary function " << i;
        EXPECT_EQ(text(overSecond), text(separate)) << "binary function " << i;
    }
    for (std::size_t i = 0; i < std::size(unaryFunctions); ++i) {
        decimal separate, over = a;
        unaryFunctions[i](&separate, &a);
        unaryFunctions[i](&over, &over);
        EXPECT_EQ(text(over), text(separate)) << "unary function " << i;
    }
    // Rounding in place: 1.23456789012 to 3 places is 1.235.
    decimal rounded = a;
    dec_round(&rounded, &rounded, 3);
    EXPECT_EQ(text(rounded), "1.23500000000E0");
}

}  // namespace
