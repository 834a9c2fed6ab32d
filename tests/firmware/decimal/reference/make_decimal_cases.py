#!/usr/bin/env python3
"""Writes the reference table for the calculator's decimal arithmetic.

The results come from Python's decimal module at high precision, rounded to
12 significant digits half away from zero (ROUND_HALF_UP), with the
calculator's range: a rounded magnitude of 1E100 or more is an overflow, one
below 1E-99 is 0. Run it from anywhere; it rewrites decimal_cases.txt and
decimal_sample.h beside itself. The cases are random but seeded, so the
output is the same on every run.

decimal_cases.txt, one case a line:

    <operation> <operand>... : <result>...

Numbers are written -D.DDDDDDDDDDDE-X with all 12 digits, or 0. A result is a
number, a comparison (-1, 0, 1) or an error: overflow, divide_by_zero,
invalid. One result must be met exactly; two results (the 12-digit
neighbours below and above the exact value) mean that either is right, for
the functions that need only be within one unit in the 12th digit.

decimal_sample.h lists a few hundred of the cases as C strings for the
test ROM that runs the same arithmetic on the emulated chip.
"""

import decimal
import os
import random
from decimal import Decimal, localcontext, ROUND_CEILING, ROUND_DOWN, ROUND_FLOOR, ROUND_HALF_UP

DIGITS = 12
EXPONENT_MIN = -99
EXPONENT_MAX = 99
WORK_PRECISION = 250  # keeps 1 + x exact for every x of the range

HERE = os.path.dirname(os.path.abspath(__file__))


class Failure(Exception):
    """An error result: overflow, divide_by_zero or invalid."""


def context(precision=WORK_PRECISION, rounding=ROUND_HALF_UP):
    return decimal.Context(prec=precision, rounding=rounding, Emax=999999, Emin=-999999,
                           traps=[decimal.InvalidOperation, decimal.DivisionByZero])


def fit(value, rounding=ROUND_HALF_UP):
    """The calculator's number for an exact (or high-precision) value."""
    rounded = context(DIGITS, rounding).plus(value)
    if rounded.is_zero() or rounded.adjusted() < EXPONENT_MIN:
        return Decimal(0)
    if rounded.adjusted() > EXPONENT_MAX:
        raise Failure("overflow")
    return rounded


def text(value):
    if isinstance(value, str):
        return value
    if value.is_zero():
        return "0"
    sign, digits, _ = value.as_tuple()
    digits = (digits + (0,) * DIGITS)[:DIGITS]
    mantissa = "%d.%s" % (digits[0], "".join(str(d) for d in digits[1:]))
    return "%s%sE%d" % ("-" if sign else "", mantissa, value.adjusted())


def exact_result(compute):
    """One result: the exactly computed value, rounded half away from zero."""
    try:
        with localcontext(context()):
            return [text(fit(compute()))]
    except Failure as failure:
        return [str(failure)]


def near_results(compute):
    """The 12-digit neighbours of a value known to many more digits."""
    try:
        with localcontext(context()):
            value = compute()
    except Failure as failure:
        return [str(failure)]
    results = []
    for rounding in (ROUND_FLOOR, ROUND_CEILING):
        try:
            results.append(text(fit(value, rounding)))
        except Failure as failure:
            results.append(str(failure))
    return results if results[0] != results[1] else results[:1]


# The operations, with the calculator's rules for arguments outside the domain.

def divide(a, b):
    if b.is_zero():
        raise Failure("divide_by_zero")
    return a / b


def square_root(a):
    if a < 0:
        raise Failure("invalid")
    return a.sqrt()


def natural_log(a):
    if a <= 0:
        raise Failure("invalid")
    return a.ln()


def common_log(a):
    if a <= 0:
        raise Failure("invalid")
    return a.log10()


def power(y, x):
    if x.is_zero():
        return Decimal(1)
    if y.is_zero():
        if x < 0:
            raise Failure("divide_by_zero")
        return Decimal(0)
    if y < 0 and x != x.to_integral_value():
        raise Failure("invalid")
    # Far outside the range the exponent decides alone; skip computing it.
    magnitude = x * abs(y).ln()
    if magnitude > 240:
        raise Failure("overflow")
    if magnitude < -240:
        return Decimal(0)
    return y ** x


def ln_1p(x):
    if x <= -1:
        raise Failure("invalid")
    return (1 + x).ln()


def exp_m1(x):
    if x > 240:
        raise Failure("overflow")
    return x.exp() - 1


def exponential(x):
    if x > 240:
        raise Failure("overflow")
    if x < -240:
        return Decimal(0)
    return x.exp()


def exp_10(x):
    if x > 105:
        raise Failure("overflow")
    if x < -105:
        return Decimal(0)
    return Decimal(10) ** x


def compound(i, n):
    return power(1 + i, n)


def compound_m1(i, n):
    return power(1 + i, n) - 1


def effective_rate(nominal, n):
    if n <= 0 or nominal / n < -1:
        raise Failure("invalid")
    return power(1 + nominal / n, n) - 1


def nominal_rate(effective, n):
    if n <= 0 or effective < -1:
        raise Failure("invalid")
    return n * (power(1 + effective, 1 / n) - 1)


def round_to(a, decimals):
    return a.quantize(Decimal(1).scaleb(-int(decimals)), rounding=ROUND_HALF_UP, context=context(300))


def compare(a, b):
    return text(Decimal((a > b) - (a < b)))


EXACT = {
    "add": lambda a, b: a + b,
    "sub": lambda a, b: a - b,
    "mul": lambda a, b: a * b,
    "div": divide,
    "sqrt": square_root,
    "round": round_to,
    "int": lambda a: a.to_integral_value(ROUND_DOWN),
    "frac": lambda a: a - a.to_integral_value(ROUND_DOWN),
}
NEAR = {
    "ln": natural_log,
    "log": common_log,
    "exp": exponential,
    "exp10": exp_10,
    "pow": power,
    "ln1p": ln_1p,
    "expm1": exp_m1,
    "compound": compound,
    "compound_m1": compound_m1,
    "effective_rate": effective_rate,
    "nominal_rate": nominal_rate,
}


# Operands.

def number(mantissa, exponent, negative=False):
    """A 12-digit number from an integer mantissa of up to 12 digits."""
    value = Decimal(mantissa).scaleb(exponent)
    return -value if negative else value


def random_number(rng, low=EXPONENT_MIN, high=EXPONENT_MAX, signed=True, digits=DIGITS):
    mantissa = rng.randrange(10 ** (digits - 1), 10 ** digits)
    exponent = rng.randint(low, high) - (digits - 1)
    return number(mantissa, exponent, signed and rng.random() < 0.5)


def parse(*texts):
    return [Decimal(t) for t in texts]


def random_pairs(rng, count, close_exponents):
    pairs = []
    for _ in range(count):
        a = random_number(rng)
        if close_exponents:
            b = random_number(rng, a.adjusted() - 14, a.adjusted() + 14)
            b = b if EXPONENT_MIN <= b.adjusted() <= EXPONENT_MAX else random_number(rng)
        else:
            b = random_number(rng)
        pairs.append((a, b))
    return pairs


def tie_pairs(rng, count):
    """a + b whose exact sum has a 5 in the 13th digit and nothing after."""
    pairs = []
    for _ in range(count):
        a = random_number(rng, -20, 20)
        b = number(5, a.adjusted() - DIGITS, a < 0)
        pairs.append((a, b))
    return pairs


def product_ties(rng, count):
    """Products of 13 digits whose last is an exact 5: a 12-digit factor
    ending in 5 times an odd digit."""
    pairs = []
    for _ in range(count):
        a = number(rng.randrange(10 ** 10, 10 ** 11) * 10 + 5, rng.randint(-20, 20), rng.random() < 0.5)
        b = number(rng.choice([3, 7, 9]), rng.randint(-20, 20), rng.random() < 0.5)
        pairs.append((a, b))
    return pairs


def near_one(rng, low, high):
    """A 12-digit number 1 + x, |x| between 10^low and 10^high."""
    return context(DIGITS).plus(1 + random_number(rng, low, high))


ADD_EDGES = parse(
    "9.99999999999", "1E-11",  "9.99999999999", "5E-12",  "9.99999999999", "4.9E-12",
    "1", "-1E-12",  "1", "-1E-13",  "1", "-5E-13",  "1", "-5.0000000001E-13",  "1", "-1E-30",
    "1.00000000000", "-9.99999999999E-1",  "-1", "5E-13",  "123456789012", "0.5",
    "-123456789012", "-0.5",  "123456789012", "0.49999999999",  "1E99", "-1E87",
    "9.99999999999E99", "1E88",  "9.99999999999E99", "4.9E87",  "9.99999999999E99", "5E87",
    "-9.99999999999E99", "-9.99999999999E99",  "1.00000000001E-99", "-1E-99", "1E-99", "-1E-99",
    "1.5E-99", "-1.4E-99",  "0", "0",  "0", "-3.5",  "2.5E-99", "0",  "5", "-5",
    "9.99999999999E-99", "-9.99999999998E-99",  "1.00000000001E-98", "-1E-98",
    "7.77777777777E50", "2.22222222223E50",  "1E-50", "1E50",
)

MUL_EDGES = parse(
    "9.99999999999E99", "1.00000000001",  "1E50", "1E50",  "1E50", "9.99999999999E49",
    "3.16227766017E49", "3.16227766017E50",  "1E-50", "1E-50",  "1E-50", "1E-49",
    "9.99999999999E-50", "1.00000000001E-49",  "3.3E-50", "3.03030303031E-50",
    "0", "9.99999999999E99",  "-0", "5",  "-1", "-1",  "999999999999", "999999999999",
    "1.11111111111", "9",  "-2.5", "4E-99",  "-2.5", "3.99999999999E-99",  "1.99999999999", "5E-99",
)

DIV_EDGES = parse(
    "1", "3",  "2", "3",  "-2", "3",  "1", "7",  "1", "0",  "0", "0",  "-5", "0",
    "0", "7",  "1E99", "1E-1",  "9.99999999999E99", "9.99999999999E-1",  "1E-99", "10",
    "1E-99", "1.00000000001",  "9.99999999999E-99", "9.99999999999",
    "9.99999999999E-99", "10.0000000001",  "1", "9.99999999999E99",  "1", "1.00000000001E99",
    "999999999999", "1E-11",  "5", "2E-12",  "123456789012", "123456789012",
    "1.00000000001", "9.99999999999",  "9.99999999999", "1.00000000001",
)

SQRT_EDGES = parse(
    "0", "1", "2", "3", "4", "9.99999999999", "10", "99", "100", "1E99", "1E-99", "9.99999999999E99",
    "1.00000000001E-99", "2E-99", "-1", "-1E-99", "1.00000000001", "0.999999999999",
    "1.44", "6.25E-2", "0.25E-98",
)

ROUND_EDGES = [
    ("1.2345", 2), ("1.235", 2), ("-1.235", 2), ("-1.245", 2), ("0.5", 0), ("-0.5", 0), ("0.49999999999", 0),
    ("9.995", 2), ("-9.995", 2), ("0.005", 2), ("0.004999", 2), ("0.0004", 2), ("123456.789", -2),
    ("999999999999", 0), ("999999999999", -3), ("9.99999999999E99", -99), ("9.99999999999E99", 5),
    ("4.5E-99", 98), ("5E-99", 99), ("1.5E-99", 99), ("123.456", 11), ("123.456", 12), ("0", 3),
    ("2.5", 0), ("3.5", 0), ("1E-20", 9), ("7.7777777777E-10", 9), ("-7.7777777777E-10", 9),
    ("-5E-10", 9), ("5E-10", 9), ("99.5", 0), ("0.95", 1), ("-0.95", 1),
]

PART_EDGES = parse(
    "0", "1", "-1", "1.5", "-1.5", "0.999999999999", "-0.999999999999", "123456789012", "12345678901.2",
    "1.23456789012E-5", "9.99999999999E99", "-9.99999999999E99", "1E-99", "100.000000001", "-100.000000001",
)

LN_EDGES = parse(
    "1", "2", "10", "0.5", "0.1", "1E-99", "9.99999999999E99", "1.00000000001", "0.999999999999",
    "1.0001", "0.9999", "1.00009999999", "0.999900000001", "1.001", "0.999", "2.71828182846",
    "1E50", "1E-50", "0", "-1", "-1E-99", "9.99999999999", "1.1", "0.9",
)

EXP_EDGES = parse(
    "0", "1", "-1", "2.30258509299", "230.258509299", "230.258509298", "230.258509300", "-227.955924206",
    "-227.955924207", "-227.955924205", "-230.258509299", "1E-20", "-1E-20", "1E-99", "-1E-99",
    "0.693147180560", "500", "-500", "9.99999999999E99", "-9.99999999999E99", "1E-5", "-9.99999999999E-6",
    "1.00000000001E-5", "-1E-4", "69.0775527898", "-69.0775527898",
)

POW_EDGES = parse(
    "2", "10",  "2", "0.5",  "2", "-1",  "-2", "3",  "-2", "4",  "-2", "-3",  "-2", "0.5",  "-8", "0.333333333333",
    "0", "0",  "0", "2",  "0", "-2",  "5", "0",  "-5", "0",  "1", "9.99999999999E99",  "1.00000000001", "1E11",
    "1.00000000001", "1E12",  "0.999999999999", "1E12",  "10", "99",  "10", "100",  "10", "-99",  "10", "-100",
    "9.99999999999", "99",  "3.16227766017", "200",  "1E-99", "-1",  "1E-99", "1",  "1E-50", "2",  "1E-50", "-2",
    "-1E-50", "3",  "-9.99999999999E99", "1",  "-9.99999999999E99", "2",  "1.5", "-500.5",  "2", "1E-99",
    "123456.789", "7.5",  "0.5", "332.5",  "7", "1E15",  "-7", "1E15",  "-1", "1E99",  "-1", "99999999999",
)

COMPOUND_EDGES = parse(
    "0.01", "12",  "0.01", "360",  "1E-12", "1E12",  "1E-12", "-1E12",  "-1E-12", "1E12",  "1E-8", "0.5",
    "0.005", "-360",  "0.1", "0.0833333333333",  "-0.5", "2",  "-1", "2",  "-1", "0",  "-1", "-1",  "-2", "3",
    "-2", "2.5",  "-1.5", "2",  "5", "143",  "0", "12",  "1E-99", "1E99",  "1E-30", "12",  "0.0625", "-0.25",
    "2E-6", "1E5",  "-9.99999999999E-1", "1E3",
)

# Rate, number of periods: each way, at the ends of the range and of the domain.
RATE_EDGES = parse(
    "0.12", "12",  "0.085", "4",  "0.049", "365",  "1", "1",  "0", "12",  "1E-12", "12",  "1E-99", "1E99",
    "-12", "12",  "-12.0000000001", "12",  "-1", "1",  "-0.99999999999", "1E6",  "2.5", "12",  "0.21", "0.5",
    "0.1", "0",  "0.1", "-1",  "1E99", "1",  "1E99", "12",  "1", "1E99",  "50", "1E3",  "1000", "1E3",
    "-1.00000000001", "12",  "-1", "12",
)

LN1P_EXPM1_EDGES = parse(
    "0", "1E-99", "-1E-99", "1E-12", "-1E-12", "1E-5", "-1E-5", "9.99999999999E-6", "1.00000000001E-4",
    "-9.99999999999E-5", "1E-4", "0.5", "-0.5", "1", "-1", "-9.99999999999E-1", "-1.5", "99", "230",
    "-230", "1E20", "-1E20",
)


def build_cases(rng):
    cases = []

    def add(operation, operands, results):
        cases.append((operation, [text(o) if isinstance(o, Decimal) else str(o) for o in operands], results))

    def run(operation, operands):
        assert all(o.is_zero() or (len(o.as_tuple().digits) <= DIGITS and EXPONENT_MIN <= o.adjusted() <= EXPONENT_MAX)
                   for o in operands if isinstance(o, Decimal))
        function = EXACT.get(operation) or NEAR[operation]
        check = exact_result if operation in EXACT else near_results
        add(operation, operands, check(lambda: function(*operands)))

    pairs = list(zip(ADD_EDGES[::2], ADD_EDGES[1::2]))
    pairs += random_pairs(rng, 500, True) + random_pairs(rng, 100, False) + tie_pairs(rng, 120)
    for a, b in pairs:
        run("add", [a, b])
        run("sub", [a, -b])
        run("sub", [b, a])
    for a, b in list(zip(MUL_EDGES[::2], MUL_EDGES[1::2])) + random_pairs(rng, 500, False) + product_ties(rng, 60):
        run("mul", [a, b])
    for a, b in list(zip(DIV_EDGES[::2], DIV_EDGES[1::2])) + random_pairs(rng, 500, False):
        run("div", [a, b])
    exact_quotients = []
    for _ in range(60):
        b = random_number(rng, -5, 5, True, rng.randint(1, 6))
        q = random_number(rng, -5, 5, True, rng.randint(1, 6))
        exact_quotients.append((b * q, b))
    for a, b in exact_quotients:
        run("div", [a, b])
    for a in SQRT_EDGES + [random_number(rng, signed=False) for _ in range(400)]:
        run("sqrt", [a])
    for _ in range(40):
        root = random_number(rng, -40, 40, False, 6)
        run("sqrt", [root * root])
    for a, decimals in ROUND_EDGES:
        run("round", [Decimal(a), decimals])
    for _ in range(300):
        run("round", [random_number(rng, -15, 15), rng.randint(-3, 12)])
    for a in PART_EDGES + [random_number(rng, -3, 14) for _ in range(150)]:
        run("int", [a])
        run("frac", [a])
    close_pairs = parse("1.00000000001E-99", "1E-99",  "-1E-99", "-1.00000000001E-99",  "9.99999999999E99", "9.99999999998E99")
    for a, b in list(zip(ADD_EDGES[::2], ADD_EDGES[1::2])) + list(zip(close_pairs[::2], close_pairs[1::2])) \
            + random_pairs(rng, 100, True):
        add("compare", [a, b], [compare(a, b)])
        add("compare", [b, a], [compare(b, a)])
        add("compare", [a, a], [compare(a, a)])

    for a in LN_EDGES + [random_number(rng, signed=False) for _ in range(300)]:
        run("ln", [a])
        run("log", [a])
    for _ in range(100):
        run("ln", [near_one(rng, -11, -1)])
    for a in EXP_EDGES + [random_number(rng, -30, 2) for _ in range(300)]:
        run("exp", [a])
    for a in EXP_EDGES + [random_number(rng, -20, 2) for _ in range(200)]:
        run("exp10", [a])
    for y, x in list(zip(POW_EDGES[::2], POW_EDGES[1::2])):
        run("pow", [y, x])
    for _ in range(300):
        run("pow", [random_number(rng, -5, 5, False), random_number(rng, -3, 2)])
    for _ in range(60):
        run("pow", [random_number(rng, -5, 5), Decimal(rng.randint(-40, 40))])
    for _ in range(60):
        run("pow", [near_one(rng, -11, -3), random_number(rng, 2, 12)])
    for a in LN1P_EXPM1_EDGES + [random_number(rng, -40, 0) for _ in range(200)]:
        run("ln1p", [a])
        run("expm1", [a])
    for i, n in list(zip(COMPOUND_EDGES[::2], COMPOUND_EDGES[1::2])):
        run("compound", [i, n])
        run("compound_m1", [i, n])
    for _ in range(200):
        i = random_number(rng, -12, -1, True)
        n = random_number(rng, -2, 4, True, rng.choice([3, 12]))
        run("compound", [i, n])
        run("compound_m1", [i, n])

    entries = [("123456789012345", -3), ("1234567890125", 0), ("-1234567890125", 0), ("9999999999995", 87),
               ("9999999999994", 87), ("000000000000000001", -100), ("5", -100), ("1", -99), ("99999999999950", -113),
               ("0000", 5), ("1", 100), ("1", 30000), ("1", -30000), ("12345678901234567890", -25)]
    for _ in range(100):
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 20)))
        entries.append((("-" if rng.random() < 0.3 else "") + digits, rng.randint(-110, 100)))
    for digits, exponent in entries:
        add("entry", [digits, exponent], exact_result(lambda: Decimal(digits).scaleb(exponent)))

    # Drawn apart, so that the cases above stay as they were.
    rate_rng = random.Random(20261216)
    for rate, n in list(zip(RATE_EDGES[::2], RATE_EDGES[1::2])):
        run("effective_rate", [rate, n])
        run("nominal_rate", [rate, n])
    for _ in range(150):
        rate = random_number(rate_rng, -6, 1, rate_rng.random() < 0.2)
        n = rate_rng.choice([Decimal(rate_rng.randint(1, 400)), random_number(rate_rng, -2, 4, False, 3)])
        run("effective_rate", [rate, n])
        run("nominal_rate", [rate, n])
    return cases


def sample(cases, per_operation=16):
    """Some cases of every operation, edges and random ones, for the chip."""
    chosen = []
    for operation in dict.fromkeys(c[0] for c in cases):
        of_operation = [c for c in cases if c[0] == operation]
        step = max(1, len(of_operation) // per_operation)
        chosen += of_operation[::step][:per_operation]
    return chosen


def main():
    rng = random.Random(20240611)
    cases = build_cases(rng)
    with open(os.path.join(HERE, "decimal_cases.txt"), "w") as table:
        for operation, operands, results in cases:
            table.write("%s %s : %s\n" % (operation, " ".join(operands), " ".join(results)))
    with open(os.path.join(HERE, "decimal_sample.h"), "w") as header:
        header.write("/* Written by make_decimal_cases.py: cases of decimal_cases.txt for the\n"
                     "   test ROM, operation and operands as in the table. */\n")
        header.write("static const char *const sample_cases[] = {\n")
        for operation, operands, _ in sample(cases):
            header.write('    "%s %s",\n' % (operation, " ".join(operands)))
        header.write("};\n")


if __name__ == "__main__":
    main()
