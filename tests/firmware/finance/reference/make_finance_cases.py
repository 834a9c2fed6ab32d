#!/usr/bin/env python3
"""Writes the reference table for the calculator's financial functions.

Every result is computed here at 60 significant digits with Python's decimal
module, independently of the calculator's method: the time-value-of-money
equation and the net present value are evaluated term by term, every rate
(I/YR, IRR) is found by scanning 1 + rate over 24 decades for changes of
sign and bisecting each one, and a rate exists only where exactly one
change is found. Run it from anywhere; it rewrites finance_cases.txt and
financial_key_sequences.txt beside itself.

finance_cases.txt, one case a line, fields separated by spaces:

    tvm <name> <end|begin> <P/YR> <N> <I/YR> <PV> <PMT> <FV> : <result>
    eff <name> <P/YR> <nominal I/YR> : <result>
    npv <name> <P/YR> <I/YR> <flow>... : <result>
    irr <name> <P/YR> <flow>... : <result>

In a tvm case the register to solve for is written ?. A flow is an amount,
or amount*Nj for an amount repeated Nj times; the first is CF0. The result
is a number with 15 significant digits, or the error the calculator must
show: no_solution, several_rates, full or invalid. The irr result is the annual rate in percent (periodic
rate times P/YR times 100).

financial_key_sequences.txt: key sequences that use the financial keys and
the display each must give, in the headless runner's display format (keys
as printed on the faceplate or typed, a tab, the display in FIX 2 with the
annunciators lit), for the table reader of tests/firmware/keys.
"""

import decimal
import os
from decimal import Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
PRECISION = 60
RESULT_DIGITS = 15
# 1 + rate is scanned from e^-7 to e^7 (rates from -99.9 % to about 110,000 %
# a period) in steps of 1 %, and in steps of 10 % beyond, out to e^-28 and
# e^28 (rates within 10^-12 of -100 %, and up to 10^14 %).
SCAN_LOW, SCAN_HIGH, SCAN_STEPS = -7, 7, 1400
OUTER_REACH, OUTER_STEP = 28, Decimal("0.1")
BISECTIONS = 200

decimal.getcontext().prec = PRECISION


class NoSolution(Exception):
    """The calculator shows its error: `kind` names it as the table does,
    no_solution (nothing balances), several_rates, full (no room for
    another cash flow) or invalid (an argument out of range)."""

    def __init__(self, why, kind="no_solution"):
        super().__init__(why)
        self.kind = kind


def D(text):
    return Decimal(str(text))


# ---------------------------------------------------------------- rate search

def only_root(function):
    """The one rate in (-1, e^28 - 1) where function changes sign; NoSolution
    when there is none, or more than one."""
    def at(x):
        try:
            return function(x.exp() - 1)
        except (decimal.Overflow, decimal.DivisionByZero, decimal.InvalidOperation):
            return None

    brackets = []
    previous_x, previous_value = None, None
    for x in scan_points():
        value = at(x)
        if value is None:
            previous_x, previous_value = None, None
            continue
        if value == 0:
            brackets.append((x, x))
            previous_x, previous_value = None, None
            continue
        if previous_value is not None and (previous_value < 0) != (value < 0):
            brackets.append((previous_x, x))
        previous_x, previous_value = x, value
    if len(brackets) != 1:
        raise NoSolution(f"{len(brackets)} roots", "several_rates" if brackets else "no_solution")
    low, high = brackets[0]
    low_value = at(low)
    for _ in range(BISECTIONS):
        middle = (low + high) / 2
        middle_value = at(middle)
        if (middle_value < 0) == (low_value < 0):
            low, low_value = middle, middle_value
        else:
            high = middle
    return ((low + high) / 2).exp() - 1


def scan_points():
    """ln(1 + rate) in steps of 0.01 from -7 to 7, and of 0.1 beyond, out
    to 1 + rate within a factor of e^28 (about 10^12) of 1."""
    step = D(SCAN_HIGH - SCAN_LOW) / SCAN_STEPS
    outer = D(OUTER_STEP)
    points = [D(-OUTER_REACH) + outer * k for k in range(int((OUTER_REACH + SCAN_LOW) / OUTER_STEP))]
    points += [D(SCAN_LOW) + step * k for k in range(SCAN_STEPS + 1)]
    points += [D(SCAN_HIGH) + outer * (k + 1) for k in range(int((OUTER_REACH - SCAN_HIGH) / OUTER_STEP))]
    return points


# ---------------------------------------------------------- time value of money

REGISTERS = ("N", "I/YR", "PV", "PMT", "FV")


def tvm_balance(n, rate, pv, pmt, fv, begin):
    """PV + PMT (1 + i BEGIN) (1 - (1 + i)^-N) / i + FV (1 + i)^-N."""
    if rate == 0:
        return pv + pmt * n + fv
    discount = (1 + rate) ** -n
    timing = (1 + rate) if begin else 1
    return pv + pmt * timing * (1 - discount) / rate + fv * discount


def tvm_solve(unknown, begin, per_year, values):
    n, annual, pv, pmt, fv = (values.get(name) for name in REGISTERS)
    if unknown == "I/YR":
        if n <= 0:
            raise NoSolution("no periods", "invalid")
        rate = only_root(lambda i: tvm_balance(n, i, pv, pmt, fv, begin))
        return rate * per_year * 100
    rate = annual / per_year / 100
    if unknown == "N":
        # The balance as a function of N: bisect on ln(1 + i) N, or solve the
        # linear case directly.
        if rate == 0:
            if pmt == 0:
                raise NoSolution("no payment")
            return -(pv + fv) / pmt
        timing = (1 + rate) if begin else 1
        scale = pmt * timing / rate
        if scale == fv:
            raise NoSolution("no N")
        discount = (pv + scale) / (scale - fv)
        if discount <= 0:
            raise NoSolution("the payment never repays")
        n = -discount.ln() / (1 + rate).ln()
        assert abs(tvm_balance(n, rate, pv, pmt, fv, begin)) < Decimal("1e-40") * (abs(pv) + abs(pmt) + abs(fv))
        return n
    if unknown == "PV":
        return -tvm_balance(n, rate, 0, pmt, fv, begin)
    # PMT and FV: the balance is linear in each.
    unit = {"PMT": (0, 1, 0), "FV": (0, 0, 1)}[unknown]
    known = {"PMT": (pv, 0, fv), "FV": (pv, pmt, 0)}[unknown]
    others = tvm_balance(n, rate, *known, begin)
    per_unit = tvm_balance(n, rate, *unit, begin)
    if per_unit == 0:
        raise NoSolution("no effect")
    return -others / per_unit


def effective_rate(per_year, nominal):
    if nominal / per_year < -100:
        raise NoSolution("no rate loses more than everything in a period", "invalid")
    return ((1 + nominal / per_year / 100) ** per_year - 1) * 100


def nominal_rate(per_year, effective):
    """The reverse of effective_rate; below -100 % there is none."""
    if effective < -100:
        raise NoSolution("no rate compounds to less than nothing", "invalid")
    return ((1 + effective / 100) ** (1 / per_year) - 1) * per_year * 100


# ---------------------------------------------------------------- cash flows

def expanded(flows):
    """Every period's amount, CF0 first."""
    amounts = []
    for amount, repeat in flows:
        amounts += [amount] * repeat
    return amounts


def net_present_value(amounts, rate):
    return sum(amount / (1 + rate) ** t for t, amount in enumerate(amounts))


def internal_rate(per_year, flows):
    if len(flows) > 31:
        raise NoSolution("too many flows", "full")
    amounts = expanded(flows)

    def npv_scaled(rate):
        # Horner in 1 + rate: the future value at the last period, which has
        # the sign of the net present value and is much quicker to compute.
        value = Decimal(0)
        for amount in amounts:
            value = value * (1 + rate) + amount
        return value

    return only_root(npv_scaled) * per_year * 100


# ---------------------------------------------------------------------- cases

def flow_text(flows):
    return " ".join(f"{a}*{n}" if n != 1 else f"{a}" for a, n in flows)


def parse_flows(texts):
    flows = []
    for text in texts:
        amount, _, repeat = text.partition("*")
        flows.append((D(amount), int(repeat or 1)))
    return flows


def result_text(compute):
    try:
        value = +compute()
    except NoSolution as error:
        return error.kind
    if value == 0:
        return "0"
    return f"{value:.{RESULT_DIGITS - 1}E}"


# name, mode, P/YR, N, I/YR, PV, PMT, FV; "?" marks the register solved for.
TVM_CASES = [
    # A 30-year mortgage, each register solved in turn.
    ("mortgage-payment", "end", 12, 360, "6.5", 200000, "?", 0),
    ("mortgage-rate", "end", 12, 360, "?", 200000, "-1264.14", 0),
    ("mortgage-term", "end", 12, "?", "6.5", 200000, "-1264.14", 0),
    ("mortgage-amount", "end", 12, 360, "6.5", "?", "-1264.14", 0),
    ("mortgage-balance-after-5-years", "end", 12, 60, "6.5", 200000, "-1264.14", "?"),
    ("car-loan-quarterly", "end", 4, 20, "?", 18500, "-1100", 0),
    ("zero-rate-payment", "end", 12, 48, 0, 12000, "?", 0),
    ("zero-rate-found", "end", 12, 48, "?", 12000, -250, 0),
    ("zero-rate-term", "end", 12, "?", 0, 12000, -250, 0),
    ("credit-card-rate", "end", 12, 12, "?", 1000, -100, 0),
    ("tiny-rate-payment", "end", 12, 360, "0.001", 100000, "?", 0),
    ("small-rate-found", "end", 12, 360, "?", 100000, "-290", 0),
    ("fractional-term-payment", "end", 12, "30.5", "9.75", 5000, "?", 0),
    ("century-of-months", "end", 12, 1200, "5", -1, 0, "?"),
    # Savings.
    ("savings-future-value", "end", 12, 120, "4.25", 0, -200, "?"),
    ("savings-future-value-begin", "begin", 12, 120, "4.25", 0, -200, "?"),
    ("savings-deposit-needed", "begin", 12, 240, "5.5", -5000, "?", 100000),
    ("savings-rate-begin", "begin", 12, 240, "?", -5000, -200, 100000),
    ("savings-term", "end", 12, "?", "3", -1000, -150, 25000),
    ("annual-compounding", "end", 1, 10, 8, -10000, 0, "?"),
    ("doubling-rate", "end", 1, 10, "?", -1000, 0, 2000),
    ("tenfold-in-five-years", "end", 1, 5, "?", -100, 0, 1000),
    ("losing-investment-rate", "end", 1, 10, "?", -1000, 0, 900),
    ("daily-compounding", "end", 365, 730, "?", -2500, 0, 2600),
    # Leases: payments in advance, a residual value at the end.
    ("lease-payment", "begin", 12, 36, "7.9", 25000, "?", -12000),
    ("lease-rate", "begin", 12, 36, "?", 25000, -450, -12000),
    ("lease-term", "begin", 12, "?", "7.9", 25000, -450, -12000),
    ("lease-present-value", "begin", 12, 36, "7.9", "?", -450, -12000),
    ("lease-residual", "begin", 12, 36, "7.9", 25000, -450, "?"),
    # No solution.
    ("rate-of-amounts-all-received", "end", 12, 10, "?", 1000, 100, 0),
    ("rate-of-amounts-all-paid", "end", 12, 10, "?", -1000, -100, -50),
    ("rate-of-a-loan-never-repaid", "end", 12, 10, "?", 1000, -10, 1000),
    ("term-of-a-payment-below-the-interest", "end", 12, "?", 12, 100000, -500, 0),
    ("term-without-payment-or-future-value", "end", 12, "?", 6, 1000, 0, 0),
    # Losses of nearly everything, a loan of a million periods, extreme amounts.
    ("loss-of-99-percent-in-a-period", "end", 1, 1, "?", -1000, 0, 10),
    ("loss-of-97-percent-a-period-for-two", "end", 1, 2, "?", -1000, 0, "0.9"),
    ("payments-of-a-loss", "end", 12, 10, "?", -1000, 5, 0),
    ("million-periods", "end", 12, 999999, "?", 100, -1, 0),
    ("tiny-payment-on-a-huge-loan", "end", 12, 360, "?", "999999999999", -1, 0),
    ("huge-payment-on-a-tiny-loan", "end", 12, 360, "?", "0.01", "-999999999", 0),
    ("fractional-term-rate", "end", 12, "30.5", "?", 5000, "-185.75", 0),
    ("fractional-term-rate-begin", "begin", 12, "12.25", "?", 1000, -90, 0),
    ("two-rates-of-a-deposit-and-a-debt", "end", 1, 10, "?", 1000, -300, 2000),
    # Fewer periods than one.
    ("half-a-period-rate", "end", 12, "0.5", "?", -1000, 0, 1010),
    ("three-quarters-of-a-period-with-a-payment", "end", 1, "0.75", "?", 1000, -100, -950),
    ("a-tenth-of-a-period-begin", "begin", 1, "0.1", "?", 1000, -50, -955),
    ("no-periods-rate", "end", 12, 0, "?", 1000, -100, 0),
    # More everyday loans and savings.
    ("car-loan-monthly-rate", "end", 12, 60, "?", 25000, "-495.03", 0),
    ("fifteen-year-mortgage-rate", "end", 12, 180, "?", 300000, -2500, 0),
    ("balloon-loan-rate", "end", 12, 84, "?", 50000, -600, -20000),
    ("retirement-savings-rate", "end", 12, 480, "?", 0, -500, 1000000),
    ("quarterly-deposits-rate-begin", "begin", 4, 40, "?", -10000, -250, 30000),
    ("student-loan-rate", "end", 12, 120, "?", 35000, "-371.25", 0),
]

EFF_CASES = [
    ("monthly", 12, 12),
    ("quarterly", 4, "8.5"),
    ("daily", 365, "4.9"),
    ("yearly-is-nominal", 1, "7.25"),
    ("half-yearly-negative", 2, -3),
]

# name, P/YR, I/YR, flows.
NPV_CASES = [
    ("project-at-10-percent", 1, 10, "-10000 2000*5 3000 4000*2"),
    ("project-at-zero", 1, 0, "-10000 2000*5 3000 4000*2"),
    ("monthly-flows", 12, 9, "-25000 0*3 900*24 1200*36 5000"),
    ("long-groups", 12, "6.75", "-100000 1000*99 1500*99 2000*99 -5000 2500*99"),
    ("only-cf0", 1, 10, "-500"),
    ("flows-at-high-rate", 1, 250, "-100 50*10 1000"),
    ("thirty-one-flows", 4, "5.5", " ".join(
        ["-50000"] + [f"{(k * 733) % 4000 - 900}*{k % 7 + 1}" for k in range(1, 31)])),
    ("thirty-two-flows", 1, 5, " ".join(["-1000"] + ["100"] * 31)),
]

# Repeats with five or six bits set, no two in a row alike: the most work
# for each group's powers.
MANY_BITS = [63, 95, 79, 87, 91, 93, 47, 94, 55, 59, 61, 62, 31, 95, 87, 63, 79, 93, 91, 47,
             55, 94, 59, 61, 62, 31, 63, 95, 79, 87]

# name, P/YR, flows.
IRR_CASES = [
    ("project", 1, "-10000 2000*5 3000 4000*2"),
    ("two-flows", 1, "-1000 1500"),
    ("monthly-project", 12, "-25000 0*3 900*24 1200*36 5000"),
    ("long-groups", 12, "-100000 1000*99 1500*99 2000*99 -5000 2500*99"),
    ("max-groups-of-99", 12, " ".join(["-2000000"] + [f"{600 + 37 * k}*99" for k in range(30)])),
    ("thirty-one-flows", 4, " ".join(
        ["-50000"] + [f"{(k * 733) % 4000 - 900}*{k % 7 + 1}" for k in range(1, 31)])),
    ("loan-received-first", 12, "15000 -500*36"),
    ("high-return", 1, "-100 50*10 1000"),
    ("negative-return", 1, "-1000 100*5 50*3"),
    ("pure-investment-with-three-sign-changes", 1, "-1000 500 -100 800"),
    ("two-rates-with-a-final-cost", 1, "-1000 700 600 -50"),
    ("all-received", 1, "100 200 300"),
    ("all-paid", 1, "-100 -200*3"),
    ("two-rates", 1, "-100 230 -132"),
    ("three-rates", 1, "-1000 3600 -4310 1716"),
    ("thirty-two-flows", 1, " ".join(["-1000"] + ["100"] * 31)),
    ("loss-of-99-percent", 1, "-1000 10"),
    ("loss-of-99.99-percent", 1, "-1000 0.1"),
    ("one-rate-among-three-sign-changes", 1, "-25000 12000*12 -2000*7 100*5 100*2"),
    ("huge-outlay-returned-in-ones", 1, " ".join(["-999999999999"] + [f"1*{n}" for n in range(99, 69, -1)])),
    ("doubling-every-period-for-thirty-groups-of-99", 1, " ".join(["-1"] + ["1*99"] * 30)),
    ("thirty-groups-of-different-lengths", 12, " ".join(
        ["-150000"] + [f"{500 + 10 * k}*{99 - k}" for k in range(30)])),
    ("zero-rate", 1, "-100 50 50"),
    ("a-rate-near-zero", 12, "-100000 1000*99 1*2"),
    ("no-rate-with-two-sign-changes", 1, "1000 -10*10 1000"),
    ("two-rates-far-apart", 1, "-1000 700 600 -50"),
    ("close-rates", 1, "-1000 2090 -1092"),
    ("thirty-groups-of-many-bits", 12, " ".join(
        ["-250000"] + [f"{700 + 9 * k}*{n}" for k, n in enumerate(MANY_BITS)])),
    ("doubling-every-period-for-thirty-groups-of-many-bits", 1, " ".join(
        ["-1"] + [f"1*{n}" for n in MANY_BITS])),
    ("ten-percent-over-thirty-groups-of-many-bits", 1, " ".join(
        ["-1000"] + [f"{100 + k}*{n}" for k, n in enumerate(MANY_BITS)])),
    ("one-rate-among-sign-changes-over-groups-of-many-bits", 12, " ".join(
        ["-200000"] + [f"9000*{n} -250000" for n in MANY_BITS[:14]] + ["9000*63"])),
    # Thirty-one flows of mixed signs where F first goes away from zero, and
    # where it lies nearly flat before the rate.
    ("mixed-flows-going-away-first", 1, "-30000*43 1282*37 73*70 -976*57 1653*63 -141*51 1426*30 146*80 "
     "89*62 1037*93 264*46 -1496*75 105*51 -870*70 1117*48 -1477*93 758*4 -314*49 -30*2 -210*16 -839*1 "
     "172*49 37*19 -1036*71 -1291*4 38*95 -266*19 891*23 -145*45 -1112*78 71*37"),
    ("mixed-flows-flat-before-the-rate", 1, "-30000*41 210*5 100*49 1372*30 1268*16 974*33 -936*78 839*39 "
     "252*58 421*20 253*85 542*77 1503*1 1542*96 401*47 -1421*15 1125*87 1527*60 -226*51 1050*64 -556*1 "
     "-8*85 -221*81 649*61 -1640*98 126*20 1260*29 1201*7 -150*18 -1007*59 611*90"),
    ("thirty-groups-alternating-signs", 12, " ".join(
        ["-100000"] + [f"{amount}*{n}" for _ in range(15) for amount, n in ((4000, 24), (-1000, 6))])),
    ("one-rate-among-nineteen-sign-changes", 12, " ".join(
        ["-200000"] + ["9000*30 -250000"] * 14 + ["9000*30"])),
    ("thirty-groups-with-a-cost-at-the-end", 12, " ".join(
        ["-200000"] + [f"{3000 + 20 * k}*{99 - k}" for k in range(29)] + ["-50000"])),
]


def tvm_lines():
    for name, mode, per_year, *registers in TVM_CASES:
        unknown = REGISTERS[registers.index("?")]
        values = {r: D(v) for r, v in zip(REGISTERS, registers) if v != "?"}
        fields = " ".join(str(v) for v in registers)
        result = result_text(lambda: tvm_solve(unknown, mode == "begin", D(per_year), values))
        yield f"tvm {name} {mode} {per_year} {fields} : {result}"


def eff_lines():
    for name, per_year, nominal in EFF_CASES:
        result = result_text(lambda: effective_rate(D(per_year), D(nominal)))
        yield f"eff {name} {per_year} {nominal} : {result}"


def npv_lines():
    for name, per_year, annual, flows in NPV_CASES:
        parsed = parse_flows(flows.split())

        def compute():
            if len(parsed) > 31:
                raise NoSolution("too many flows", "full")
            return net_present_value(expanded(parsed), D(annual) / D(per_year) / 100)
        yield f"npv {name} {per_year} {annual} {flow_text(parsed)} : {result_text(compute)}"


def irr_lines():
    for name, per_year, flows in IRR_CASES:
        parsed = parse_flows(flows.split())
        result = result_text(lambda: internal_rate(D(per_year), parsed))
        yield f"irr {name} {per_year} {flow_text(parsed)} : {result}"


# ------------------------------------------------------------ key sequences

ANNUNCIATORS = "SHIFT BEGIN M STO RCL INPUT BUSY ERROR SCI N I/YR PV PMT FV P/YR CF NPV IRR STAT".split()
CALCULATOR = decimal.Context(prec=12, rounding=decimal.ROUND_HALF_UP)

# The text of each kind of error the financial keys show.
INVALID = "Error 3"        # an argument out of range: P/YR 0, Nj 100
NO_SOLUTION = "Error 4"    # no value balances the registers or the flows
SEVERAL_RATES = "Error 5"  # the flows have more than one rate of return
FULL = "Error 6"           # no room for another cash flow


def failing(result, error):
    """The error that a key shows where the reference finds no result."""
    assert result == "error", f"the reference finds {result}"
    return error


def shown(value, *lit, places=2):
    """The display of a value in FIX 2, or FIX `places` (the calculator's
    12-digit number rounded to as many of those decimals as its 12 digits
    leave, commas between groups of three, a value that rounds to zero as
    zero), or of an error (its text), with the annunciators in the
    display's order."""
    if isinstance(value, str):
        text, lit = value, lit + ("ERROR",)
    else:
        value = CALCULATOR.plus(value)
        places = min(places, 12 - max(value.adjusted() + 1, 1))
        rounded = value.quantize(Decimal(1).scaleb(-places), rounding=decimal.ROUND_HALF_UP)
        if rounded == 0:
            rounded = abs(rounded)  # never -0.00
        assert len(rounded.as_tuple().digits) <= 12, "needs more than the fixed form"
        text = f"{rounded:,.{places}f}" + ("." if places == 0 else "")
    lit = sorted(set(lit), key=ANNUNCIATORS.index)
    return text + (f" [{' '.join(lit)}]" if lit else "")


def labelled(label, value, *lit, places=2):
    """The display of a value named by a label in the leftmost digits
    (AMORT's figures, a cash flow's amount or Nj), when the fixed form
    leaves a column after the label for the value's minus or a blank;
    otherwise the value alone."""
    text = shown(value, places=places)
    digits = sum(c.isdigit() for c in text)
    if len(label) + 1 + digits <= 12:
        minus = text.startswith("-")
        text = label + " " * (12 - len(label) - digits - minus) + text
    lit = sorted(set(lit), key=ANNUNCIATORS.index)
    return text + (f" [{' '.join(lit)}]" if lit else "")


def flow_shown(j, amount, *lit):
    return labelled(f"CF{j}", D(amount), "CF", *lit)


def repeat_shown(j, repeat, *lit):
    return labelled(f"n{j}", D(repeat), "CF", *lit)


def solved(unknown, begin, per_year, **registers):
    values = {name: D(registers[key]) for name, key in
              (("N", "n"), ("I/YR", "rate"), ("PV", "pv"), ("PMT", "pmt"), ("FV", "fv")) if key in registers}
    try:
        return tvm_solve(unknown, begin, D(per_year), values)
    except NoSolution:
        return "error"


def irr_of(per_year, flows):
    try:
        return internal_rate(D(per_year), parse_flows(flows.split()))
    except NoSolution:
        return "error"


PROJECT_KEYS = "10000 ± CFj 2000 CFj 5 Nj 3000 CFj 4000 CFj 2 Nj"
PROJECT_FLOWS = "-10000 2000*5 3000 4000*2"
MORTGAGE_KEYS = "360 N 6.5 I/YR 200000 PV 0 FV"


def key_sequences():
    payment = solved("PMT", False, 12, n=360, rate="6.5", pv=200000, fv=0)
    yield "# A TVM key stores the number just typed or worked out and shows it with its annunciator", None
    yield "5 PV", shown(D(5), "PV")
    yield "2 * 3 = N", shown(D(6), "N")
    yield "5 PV SHIFT", shown(D(5), "SHIFT", "PV")
    yield "5 PV +", shown(D(5))
    yield "5 PV 3", "3."
    yield "100 √x N", shown(D(10), "N")
    yield "50 % PV", shown(D("0.5"), "PV")
    yield "200000 = ± PV", shown(D(-200000), "PV")
    yield "6.5 INPUT 360 x↔y I/YR", shown(D("6.5"), "I/YR")
    yield "360 STO 1 RCL 1 N 6.5 I/YR 200000 PV 0 FV PMT", shown(payment, "PMT")
    yield "# After any other key it solves: a TVM key, a mode key, ON/C, a clear key, an operation", None
    yield MORTGAGE_KEYS + " PMT", shown(payment, "PMT")
    yield MORTGAGE_KEYS + " PMT PMT", shown(payment, "PMT")
    yield MORTGAGE_KEYS + " PMT 100000 PV PMT", shown(
        solved("PMT", False, 12, n=360, rate="6.5", pv=100000, fv=0), "PMT")
    yield "360 N 200000 PV 1264.14 ± PMT 0 FV I/YR", shown(
        solved("I/YR", False, 12, n=360, pv=200000, pmt="-1264.14", fv=0), "I/YR")
    yield "360 N 6.5 I/YR 1264.14 ± PMT 0 FV PV", shown(
        solved("PV", False, 12, n=360, rate="6.5", pmt="-1264.14", fv=0), "PV")
    yield "6.5 I/YR 200000 PV 1264.14 ± PMT 0 FV N", shown(
        solved("N", False, 12, rate="6.5", pv=200000, pmt="-1264.14", fv=0), "N")
    yield "60 N 6.5 I/YR 200000 PV 1264.14 ± PMT FV", shown(
        solved("FV", False, 12, n=60, rate="6.5", pv=200000, pmt="-1264.14"), "FV")
    yield MORTGAGE_KEYS + " PMT FV", shown(
        solved("FV", False, 12, n=360, rate="6.5", pv=200000, pmt=CALCULATOR.plus(payment)), "FV")
    yield MORTGAGE_KEYS + " PMT RCL N PMT", shown(payment, "PMT")
    yield MORTGAGE_KEYS + " 12 SHIFT I/YR PMT", shown(payment, "PMT")
    yield MORTGAGE_KEYS + " SHIFT PV PMT", shown(
        solved("PMT", True, 12, n=360, rate="6.5", pv=200000, fv=0), "BEGIN", "PMT")
    yield MORTGAGE_KEYS + " DISP 2 PMT", shown(payment, "PMT")
    yield MORTGAGE_KEYS + " ON/C PMT", shown(payment, "PMT")
    yield MORTGAGE_KEYS + " 1 M+ PMT", shown(payment, "M", "PMT")
    yield MORTGAGE_KEYS + " 1000 + PMT =", shown(CALCULATOR.add(1000, CALCULATOR.plus(payment)))
    yield "5 PV SHIFT PMT PV", shown(D(0), "PV")
    yield "# RCL and a TVM key, or SHIFT I/YR for P/YR, shows it and changes nothing; STO stores", None
    yield MORTGAGE_KEYS + " PMT RCL N", shown(D(360), "N")
    yield "RCL SHIFT", shown(D(0), "SHIFT", "RCL")
    yield "RCL SHIFT I/YR", shown(D(12), "P/YR")
    yield "4 SHIFT I/YR 7 RCL SHIFT I/YR", shown(D(4), "P/YR")
    yield "5 PV 7 RCL PV", shown(D(5), "PV")
    yield "5 PV 7 RCL PV + 1 =", shown(D(6))
    yield "5 PV RCL PV PV", shown(D(0), "PV")
    yield "360 STO N RCL N", shown(D(360), "N")
    yield "6 STO SHIFT I/YR RCL SHIFT I/YR", shown(D(6), "P/YR")
    yield "0 STO SHIFT I/YR", shown(INVALID)
    yield "# The results are ordinary 12-digit values", None
    yield MORTGAGE_KEYS + " PMT + 1264 × 1000000 =", shown(
        CALCULATOR.multiply(CALCULATOR.add(CALCULATOR.plus(payment), 1264), 1000000))
    yield "# P/YR, ×P/YR, EFF%, BEG/END, CLR TVM", None
    yield "4 SHIFT I/YR", shown(D(4), "P/YR")
    yield "0 SHIFT I/YR", shown(INVALID)
    yield "30 SHIFT N", shown(D(360), "N")
    yield "12 SHIFT FV", shown(effective_rate(D(12), D(12)))
    yield "4 SHIFT I/YR 8.5 SHIFT FV", shown(effective_rate(D(4), D("8.5")))
    yield "SHIFT PV", shown(D(0), "BEGIN")
    yield "SHIFT PV SHIFT PV", shown(D(0))
    yield "SHIFT PV 36 N 7.9 I/YR 25000 PV 12000 ± FV PMT", shown(
        solved("PMT", True, 12, n=36, rate="7.9", pv=25000, fv=-12000), "BEGIN", "PMT")
    yield "SHIFT PV 36 N 25000 PV 450 ± PMT 12000 ± FV I/YR", shown(
        solved("I/YR", True, 12, n=36, pv=25000, pmt=-450, fv=-12000), "BEGIN", "I/YR")
    yield "SHIFT PV 120 N 4.25 I/YR 0 PV 200 ± PMT FV", shown(
        solved("FV", True, 12, n=120, rate="4.25", pv=0, pmt=-200), "BEGIN", "FV")
    yield "5 PV SHIFT PMT", "CLEAr"
    yield "1000 PV 10 N 5 I/YR SHIFT PMT 1 N FV", shown(D(0), "FV")
    yield "SHIFT PV 4 SHIFT I/YR SHIFT PMT 10 SHIFT N", shown(D(40), "BEGIN", "N")
    yield "SHIFT PV 4 SHIFT I/YR 1000 PV SHIFT INPUT 10 N FV", shown(D(0), "BEGIN", "FV")
    yield "# No solution: an error of its own, found without hanging", None
    yield "12 I/YR 100000 PV 500 ± PMT 0 FV N", shown(
        failing(solved("N", False, 12, rate=12, pv=100000, pmt=-500, fv=0), NO_SOLUTION))
    yield "10 N 1000 PV 100 PMT 0 FV I/YR", shown(
        failing(solved("I/YR", False, 12, n=10, pv=1000, pmt=100, fv=0), NO_SOLUTION))
    yield "10 N 1000 PV 10 ± PMT 1000 FV I/YR", shown(
        failing(solved("I/YR", False, 12, n=10, pv=1000, pmt=-10, fv=1000), NO_SOLUTION))
    yield "# Cash flows: CFj, Nj, NPV at I/YR / P/YR, IRR per year into I/YR, CLR CF", None
    yield "5 CFj", flow_shown(0, 5)
    yield "5 CFj 3 Nj", repeat_shown(0, 3)
    yield "5 CFj 100 Nj", shown(INVALID)
    yield "5 CFj 0 Nj", shown(INVALID)
    yield "3 Nj", shown(INVALID)
    yield " ".join(["1 CFj"] * 31), flow_shown(30, 1)
    yield " ".join(["1 CFj"] * 32), shown(FULL)
    yield PROJECT_KEYS + " 1 SHIFT I/YR 10 I/YR NPV", shown(
        net_present_value(expanded(parse_flows(PROJECT_FLOWS.split())), D("0.1")), "NPV")
    yield PROJECT_KEYS + " 1 SHIFT I/YR SHIFT NPV", shown(irr_of(1, PROJECT_FLOWS), "IRR")
    yield PROJECT_KEYS + " 1 SHIFT I/YR SHIFT NPV NPV", shown(D(0), "NPV")
    yield "25000 ± CFj 0 CFj 3 Nj 900 CFj 24 Nj 1200 CFj 36 Nj 5000 CFj SHIFT NPV", shown(
        irr_of(12, "-25000 0*3 900*24 1200*36 5000"), "IRR")
    yield "5 CFj SHIFT CFj", "CLEAr"
    yield "5 CFj SHIFT CFj NPV", shown(D(0), "NPV")
    yield "100 CFj 200 CFj SHIFT NPV", shown(failing(irr_of(1, "100 200"), NO_SOLUTION))
    yield "100 ± CFj 230 CFj 132 ± CFj SHIFT NPV", shown(failing(irr_of(12, "-100 230 -132"), SEVERAL_RATES))
    yield "# Rates anywhere above -100 %, the one rate among several sign changes, to the last digits", None
    yield "DISP 9 1 SHIFT I/YR 1000 ± CFj 10 CFj SHIFT NPV", shown(irr_of(1, "-1000 10"), "IRR", places=9)
    yield "DISP 9 1 SHIFT I/YR 1 N 1000 ± PV 0 PMT 10 FV I/YR", shown(
        solved("I/YR", False, 1, n=1, pv=-1000, pmt=0, fv=10), "I/YR", places=9)
    yield "DISP 9 1 SHIFT I/YR 25000 ± CFj 12000 CFj 12 Nj 2000 ± CFj 7 Nj 100 CFj 5 Nj 100 CFj 2 Nj SHIFT NPV", shown(
        irr_of(1, "-25000 12000*12 -2000*7 100*5 100*2"), "IRR", places=9)
    yield "DISP 9 1 SHIFT I/YR 999999999999 ± CFj " + " ".join(f"1 CFj {n} Nj" for n in range(99, 69, -1)) + (
        " SHIFT NPV"), shown(irr_of(1, " ".join(["-999999999999"] + [f"1*{n}" for n in range(99, 69, -1)])),
                             "IRR", places=9)
    yield "DISP 9 1 SHIFT I/YR 1 ± CFj" + " 1 CFj 99 Nj" * 30 + " SHIFT NPV", shown(
        irr_of(1, " ".join(["-1"] + ["1*99"] * 30)), "IRR", places=9)
    yield "DISP 9 999999 N 100 PV 1 ± PMT 0 FV I/YR", shown(
        solved("I/YR", False, 12, n=999999, pv=100, pmt=-1, fv=0), "I/YR", places=9)
    yield "DISP 9 360 N 999999999999 PV 1 ± PMT 0 FV I/YR", shown(
        solved("I/YR", False, 12, n=360, pv=999999999999, pmt=-1, fv=0), "I/YR", places=9)

    # NOM%, EEX, LOG and 10ˣ.
    yield "# NOM% is EFF%'s reverse, at P/YR; a number keyed with EEX is typed: a TVM key stores it", None
    for per_year, effective in ((12, "12"), (4, "8.5"), (365, "5"), (1, "7.25"), (0.5, "10"), (2, "-3"), (12, "-100")):
        keyed = effective.lstrip("-") + (" ±" if effective.startswith("-") else "")
        yield f"{per_year} SHIFT I/YR DISP 9 {keyed} SHIFT RCL", shown(nominal_rate(D(per_year), D(effective)), places=9)
    yield "DISP 9 0 SHIFT RCL", shown(D(0), places=9)
    yield "101 ± SHIFT RCL", shown(INVALID)
    yield "12 SHIFT I/YR 1200 ± SHIFT FV", shown(effective_rate(D(12), D(-1200)))
    yield "12 SHIFT I/YR 1201 ± SHIFT FV", shown(INVALID)
    yield "12 SHIFT RCL I/YR", shown(nominal_rate(D(12), D(12)), "I/YR")
    for per_year, rate in ((12, "12"), (365, "4.9"), (12, "250")):
        # Each way and back, with the calculator's 12 digits in between.
        effective = CALCULATOR.plus(effective_rate(D(per_year), D(rate)))
        nominal = CALCULATOR.plus(nominal_rate(D(per_year), D(rate)))
        yield f"{per_year} SHIFT I/YR DISP 9 {rate} SHIFT FV", shown(effective, places=9)
        yield f"{per_year} SHIFT I/YR DISP 9 {rate} SHIFT FV SHIFT RCL", shown(
            nominal_rate(D(per_year), effective), places=9)
        yield f"{per_year} SHIFT I/YR DISP 9 {rate} SHIFT RCL SHIFT FV", shown(
            effective_rate(D(per_year), nominal), places=9)
    # A small rate, its digits brought into view.
    yield "4 SHIFT I/YR DISP 9 0.001 SHIFT FV × 1000000 =", shown(
        CALCULATOR.plus(effective_rate(D(4), D("0.001"))) * 1000000, places=9)
    yield "4 SHIFT I/YR DISP 9 0.001 SHIFT RCL × 1000000 =", shown(
        CALCULATOR.plus(nominal_rate(D(4), D("0.001"))) * 1000000, places=9)
    yield "1.5 SHIFT ± 6 PV", shown(D("1.5E6"), "PV")
    yield "1.5 SHIFT ± 6 ± ← PV", shown(D("1.5"), "PV")
    yield "2 SHIFT x↔y N", shown(CALCULATOR.log10(2), "N")
    yield "2 SHIFT y^x N", shown(D(100), "N")


# ------------------------------------------------------------- amortization

def amortized(first, last, begin, per_year, annual, pv, pmt, places=2):
    """Interest paid, principal repaid and the balance after payments first
    to last, worked out payment by payment with the calculator's periodic
    rate (I/YR / (100 P/YR) to 12 digits). PV, PMT and each period's
    interest are rounded half away from zero to `places` decimals, the
    interest from its exact value (places None: the calculator's 12 digits
    throughout). Interest and principal have the sign of PMT."""
    def to_places(value):
        if places is None:
            return CALCULATOR.plus(value)
        return CALCULATOR.plus(value.quantize(Decimal(1).scaleb(-places), rounding=decimal.ROUND_HALF_UP))

    rate = CALCULATOR.divide(D(annual), CALCULATOR.multiply(100, D(per_year)))
    payment, balance, interest = to_places(D(pmt)), to_places(D(pv)), Decimal(0)
    for k in range(1, last + 1):
        accrued = Decimal(0) if k == 1 and begin else to_places(balance * rate)
        balance = CALCULATOR.add(CALCULATOR.add(balance, accrued), payment)
        if k >= first:
            interest = CALCULATOR.add(interest, accrued)
    principal = CALCULATOR.add(CALCULATOR.multiply(payment, last - first + 1), interest)
    return -interest, principal, balance


def amortization_shown(figures, figure, *lit, places=2):
    """The display of AMORT's figure 0 (interest), 1 (principal) or 2
    (balance), each named and with the annunciator of its register."""
    label, annunciator = (("Int", "I/YR"), ("Prn", "PMT"), ("bAL", "PV"))[figure]
    return labelled(label, figures[figure], annunciator, *lit, places=places)


def amortization_and_review_sequences():
    payment = CALCULATOR.plus(solved("PMT", False, 12, n=360, rate="6.5", pv=200000, fv=0))
    year = amortized(1, 12, False, 12, "6.5", 200000, payment)
    yield "# AMORT: payments 1 to x, or y to x after y INPUT x; = or AMORT again shows the next figure", None
    yield MORTGAGE_KEYS + " PMT 12 SHIFT STO", amortization_shown(year, 0)
    yield MORTGAGE_KEYS + " PMT 12 SHIFT STO =", amortization_shown(year, 1)
    yield MORTGAGE_KEYS + " PMT 12 SHIFT STO = =", amortization_shown(year, 2)
    yield MORTGAGE_KEYS + " PMT 12 SHIFT STO = = =", amortization_shown(year, 0)
    yield MORTGAGE_KEYS + " PMT 12 SHIFT STO SHIFT STO SHIFT STO", amortization_shown(year, 2)
    yield MORTGAGE_KEYS + " PMT 1 SHIFT STO = =", amortization_shown(
        amortized(1, 1, False, 12, "6.5", 200000, payment), 2)
    second_year = amortized(13, 24, False, 12, "6.5", 200000, payment)
    yield MORTGAGE_KEYS + " PMT 13 INPUT 24 SHIFT STO", amortization_shown(second_year, 0)
    yield MORTGAGE_KEYS + " PMT 13 INPUT 24 SHIFT STO =", amortization_shown(second_year, 1)
    yield MORTGAGE_KEYS + " PMT 13 INPUT 24 SHIFT STO = =", amortization_shown(second_year, 2)
    yield MORTGAGE_KEYS + " PMT 12 SHIFT STO 13 INPUT 24 SHIFT STO = =", amortization_shown(second_year, 2)
    whole = amortized(1, 360, False, 12, "6.5", 200000, payment)
    yield MORTGAGE_KEYS + " PMT 360 SHIFT STO", amortization_shown(whole, 0)
    yield MORTGAGE_KEYS + " PMT 360 SHIFT STO =", amortization_shown(whole, 1)
    yield MORTGAGE_KEYS + " PMT 360 SHIFT STO = =", amortization_shown(whole, 2)
    last_year = amortized(349, 360, False, 12, "6.5", 200000, payment)
    yield MORTGAGE_KEYS + " PMT 349 INPUT 360 SHIFT STO = =", amortization_shown(last_year, 2)
    yield "# In BEGIN mode the first payment comes at once, without interest", None
    begin_payment = CALCULATOR.plus(solved("PMT", True, 12, n=360, rate="6.5", pv=200000, fv=0))
    yield MORTGAGE_KEYS + " SHIFT PV PMT 1 SHIFT STO", amortization_shown(
        amortized(1, 1, True, 12, "6.5", 200000, begin_payment), 0, "BEGIN")
    begin_year = amortized(1, 12, True, 12, "6.5", 200000, begin_payment)
    yield MORTGAGE_KEYS + " SHIFT PV PMT 12 SHIFT STO", amortization_shown(begin_year, 0, "BEGIN")
    yield MORTGAGE_KEYS + " SHIFT PV PMT 12 SHIFT STO = =", amortization_shown(begin_year, 2, "BEGIN")
    yield "SHIFT PV 36 N 7.9 I/YR 25000 PV 450 ± PMT 12000 ± FV 36 SHIFT STO = =", amortization_shown(
        amortized(1, 36, True, 12, "7.9", 25000, -450), 2, "BEGIN")
    yield "# Amounts and each period's interest rounded to the display: DISP 0, DISP 4, DISP . not at all", None
    yield "DISP 0 " + MORTGAGE_KEYS + " PMT 12 SHIFT STO =", amortization_shown(
        amortized(1, 12, False, 12, "6.5", 200000, payment, places=0), 1, places=0)
    yield "DISP 4 " + MORTGAGE_KEYS + " PMT 60 SHIFT STO = =", amortization_shown(
        amortized(1, 60, False, 12, "6.5", 200000, payment, places=4), 2, places=4)
    yield "DISP . " + MORTGAGE_KEYS + " PMT 60 SHIFT STO = = DISP 4", shown(
        amortized(1, 60, False, 12, "6.5", 200000, payment, places=None)[2], places=4)
    yield "12 N 1 SHIFT I/YR 8 I/YR 1000 PV 90 ± PMT 12 SHIFT STO = =", amortization_shown(
        amortized(1, 12, False, 1, 8, 1000, -90), 2)
    yield "# Interest half a unit off: rounded away from zero, for a loan and for savings", None
    yield "DISP 0 12 N 1 SHIFT I/YR 50 I/YR 1001 PV 500 ± PMT 12 SHIFT STO", amortization_shown(
        amortized(1, 12, False, 1, 50, 1001, -500, places=0), 0, places=0)
    yield "DISP 0 12 N 1 SHIFT I/YR 50 I/YR 1001 PV 500 ± PMT 12 SHIFT STO = =", amortization_shown(
        amortized(1, 12, False, 1, 50, 1001, -500, places=0), 2, places=0)
    yield "DISP 0 12 N 1 SHIFT I/YR 50 I/YR 1001 ± PV 1 ± PMT 12 SHIFT STO = =", amortization_shown(
        amortized(1, 12, False, 1, 50, -1001, -1, places=0), 2, places=0)
    yield "12 N 6 I/YR 100 PV 1 ± PMT 6 INPUT 12 SHIFT STO", amortization_shown(
        amortized(6, 12, False, 12, 6, 100, -1), 0)
    yield "# A payment below the interest: the balance grows", None
    yield "120 N 12 I/YR 10000 PV 50 ± PMT 120 SHIFT STO = =", amortization_shown(
        amortized(1, 120, False, 12, 12, 10000, -50), 2)
    yield "# Amounts of 10^12 units of the last place and more, and very small ones", None
    yield "DISP 0 36 N 7.25 I/YR 900000000000 PV 27893000000 ± PMT 36 SHIFT STO = =", amortization_shown(
        amortized(1, 36, False, 12, "7.25", 900000000000, -27893000000, places=0), 2, places=0)
    yield "DISP 9 12 N 9 I/YR 1000 PV 87.45 ± PMT 12 SHIFT STO = =", amortization_shown(
        amortized(1, 12, False, 12, 9, 1000, "-87.45", places=9), 2, places=9)
    yield "DISP 9 12 N 9 I/YR 10 PV 0.87 ± PMT 12 SHIFT STO = =", amortization_shown(
        amortized(1, 12, False, 12, 9, 10, "-0.87", places=9), 2, places=9)
    yield "12 N 6 I/YR 0.05 PV 0.01 ± PMT 12 SHIFT STO", amortization_shown(
        amortized(1, 12, False, 12, 6, "0.05", "-0.01"), 0)
    yield "# A figure too wide for its name shows alone, with its annunciator", None
    big = amortized(1, 12, False, 12, "6.5", 20000000, -126414)
    yield MORTGAGE_KEYS + " 20000000 PV 126414 ± PMT 12 SHIFT STO", amortization_shown(big, 0)
    yield MORTGAGE_KEYS + " 20000000 PV 126414 ± PMT 12 SHIFT STO = =", amortization_shown(big, 2)
    yield "# = with an operation pending works it out; a new number starts a new range", None
    yield MORTGAGE_KEYS + " PMT 1000 + 12 SHIFT STO =", shown(CALCULATOR.add(1000, year[0]))
    yield MORTGAGE_KEYS + " PMT 1000 + 12 SHIFT STO SHIFT STO", amortization_shown(year, 1)
    yield MORTGAGE_KEYS + " PMT 12 SHIFT STO 5 =", shown(D(5))
    yield "# Errors: a range not of whole payments within 1 to N, first after last, no payment, no loan", None
    yield MORTGAGE_KEYS + " PMT 0 SHIFT STO", shown(INVALID)
    yield MORTGAGE_KEYS + " PMT 12.5 SHIFT STO", shown(INVALID)
    yield MORTGAGE_KEYS + " PMT 361 SHIFT STO", shown(INVALID)
    yield MORTGAGE_KEYS + " PMT 24 INPUT 12 SHIFT STO", shown(INVALID)
    yield MORTGAGE_KEYS + " PMT 0 INPUT 12 SHIFT STO", shown(INVALID)
    yield MORTGAGE_KEYS + " 0 PMT 12 SHIFT STO", shown(INVALID)
    yield "12 SHIFT STO", shown(INVALID)
    yield "# Cash flows: each shows its number while entered; j RCL CFj, j RCL Nj, = the next figure", None
    flows = parse_flows(PROJECT_FLOWS.split())
    yield PROJECT_KEYS, repeat_shown(3, 2)
    yield PROJECT_KEYS + " 0 RCL CFj", flow_shown(0, -10000)
    yield PROJECT_KEYS + " 1 RCL CFj", flow_shown(1, 2000)
    yield PROJECT_KEYS + " 1 RCL CFj =", repeat_shown(1, 5)
    yield PROJECT_KEYS + " 1 RCL CFj = =", flow_shown(2, 3000)
    yield PROJECT_KEYS + " 3 RCL Nj =", flow_shown(0, -10000)
    yield PROJECT_KEYS + " 2 RCL Nj", repeat_shown(2, 1)
    yield PROJECT_KEYS + " 1 RCL CFj + 1 =", shown(D(2001))
    yield PROJECT_KEYS + " 1 RCL CFj SHIFT STO", shown(INVALID)
    yield PROJECT_KEYS + " 4 RCL CFj", shown(INVALID)
    yield PROJECT_KEYS + " 1.5 RCL CFj", shown(INVALID)
    yield "RCL CFj", shown(INVALID)
    yield "2000000 ± CFj", shown(D(-2000000), "CF")
    yield "# x STO CFj, x STO Nj correct the flow last stored or shown; NPV and IRR take the correction", None
    corrected = [(D(-10000), 1), (D(2000), 5), (D(3500), 1), (D(4000), 2)]
    yield PROJECT_KEYS + " 2 RCL CFj 3500 STO CFj", flow_shown(2, 3500)
    yield PROJECT_KEYS + " 2 RCL CFj 3500 STO CFj 1 SHIFT I/YR 10 I/YR NPV", shown(
        net_present_value(expanded(corrected), D("0.1")), "NPV")
    yield PROJECT_KEYS + " 2 RCL CFj 3500 STO CFj 1 SHIFT I/YR SHIFT NPV", shown(
        irr_of(1, flow_text(corrected)), "IRR")
    lengthened = [(D(-10000), 1), (D(2000), 7), (D(3000), 1), (D(4000), 2)]
    yield PROJECT_KEYS + " 1 RCL Nj 7 STO Nj", repeat_shown(1, 7)
    yield PROJECT_KEYS + " 1 RCL CFj 7 STO Nj 1 SHIFT I/YR SHIFT NPV", shown(
        irr_of(1, flow_text(lengthened)), "IRR")
    yield PROJECT_KEYS + " 5000 STO CFj 1 SHIFT I/YR 10 I/YR NPV", shown(net_present_value(
        expanded(flows[:3] + [(D(5000), 2)]), D("0.1")), "NPV")
    yield PROJECT_KEYS + " 1 RCL Nj 100 STO Nj", shown(INVALID)
    yield PROJECT_KEYS + " 1 RCL Nj 100 STO Nj ON/C 1 RCL Nj", repeat_shown(1, 5)
    yield "5 STO CFj", shown(INVALID)


def main():
    lines = [*tvm_lines(), *eff_lines(), *npv_lines(), *irr_lines()]
    with open(os.path.join(HERE, "finance_cases.txt"), "w") as table:
        table.write("# Written by make_finance_cases.py: edit that script and run it again.\n")
        for line in lines:
            table.write(line + "\n")
    with open(os.path.join(HERE, "financial_key_sequences.txt"), "w") as table:
        table.write("# Written by make_finance_cases.py: edit that script and run it again.\n"
                    "# Keys are separated by spaces; each line is keys, a tab, the display.\n")
        for keys, display in [*key_sequences(), *amortization_and_review_sequences()]:
            table.write(keys + "\n" if display is None else f"{keys}\t{display}\n")


if __name__ == "__main__":
    main()
