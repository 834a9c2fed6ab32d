#!/usr/bin/env python3
"""Writes key_sequences.txt: key sequences for the calculator and the display
text each must give, in the headless runner's display format.

The expected numbers are worked out here with Python's decimal module, one
operation at a time with 12 significant digits rounded half away from zero,
as the calculator does, and laid out by this script's own reading of the
display rules. Run it after changing a case:

    python3 tests/firmware/key_sequences.py

Keys are written as on the faceplate, separated by spaces: a label ("SHIFT",
"DISP", "x↔y", "√x", "ON/C", "÷") or a run of typed characters ("12.5", "*",
"-", "=")."""

import decimal
from decimal import Decimal as D
from pathlib import Path

DIGITS = 12
CALC = decimal.Context(prec=DIGITS, rounding=decimal.ROUND_HALF_UP, Emax=999, Emin=-999)
decimal.setcontext(CALC)
WIDE = decimal.Context(prec=50)  # for laying out digits and for the references of statistics

# Each kind of error shows its own text, `Error n`.
OVERFLOW = "Error 1"
DIVIDE_BY_ZERO = "Error 2"
INVALID = "Error 3"
TOO_FEW_VALUES = "Error 8"


def limit(value):
    """The calculator's range: 1E100 and beyond is an error, below 1E-99 is 0."""
    if isinstance(value, str):
        return value
    value = CALC.plus(value)
    if abs(value) >= D("1E100"):
        return OVERFLOW
    if value != 0 and abs(value) < D("1E-99"):
        return D(0)
    return value


def scientific(value):
    mantissa_digits = DIGITS - 3
    exponent = value.adjusted()
    rounded = value.quantize(D(1).scaleb(exponent - mantissa_digits + 1), decimal.ROUND_HALF_UP, WIDE)
    if abs(rounded) >= D("1E100"):
        rounded = value.quantize(D(1).scaleb(exponent - mantissa_digits + 1), decimal.ROUND_DOWN, WIDE)
    exponent = rounded.adjusted() if rounded else 0
    mantissa = abs(rounded).scaleb(-exponent, WIDE).normalize(WIDE)
    text = f"{mantissa:f}"
    if "." not in text:
        text += "."
    sign = "-" if rounded < 0 else ""
    return f"{sign}{text}{'-' if exponent < 0 else ' '}{abs(exponent):02d}"


def fixed(value, decimals):
    """The fixed form, or None when the value needs the scientific one. A
    value that rounds to zero shows as zero, without its sign."""
    if value.adjusted() >= DIGITS:
        return None
    while True:
        rounded = value.quantize(D(1).scaleb(-decimals), decimal.ROUND_HALF_UP, WIDE)
        integer_digits = max(rounded.adjusted() + 1, 1) if rounded else 1
        if integer_digits > DIGITS:
            return None
        if integer_digits + decimals <= DIGITS:
            break
        decimals = DIGITS - integer_digits
    text = f"{abs(rounded):,.{decimals}f}"
    if decimals == 0:
        text += "."
    return ("-" if rounded < 0 else "") + text


def show(value, fix=2, sci=False, lit=()):
    """The display text of a result, with the annunciators lit besides ERROR and SCI."""
    annunciators = list(lit)
    value = limit(value)
    if isinstance(value, str):
        text = value
        annunciators.append("ERROR")
    else:
        text = None if sci else fixed(value, fix)
        if text is None:
            text = scientific(value)
            annunciators.append("SCI")
    order = ["SHIFT", "M", "STO", "RCL", "INPUT", "ERROR", "SCI", "STAT"]
    annunciators = sorted(set(annunciators), key=order.index)
    return text + (f" [{' '.join(annunciators)}]" if annunciators else "")


def ln(x):
    return CALC.ln(x)


def exp(x):
    return CALC.exp(x)


def sample_deviation(values):
    """Sx of the exact values, at 50 digits."""
    with decimal.localcontext(WIDE):
        n = len(values)
        mean = sum(D(v) for v in values) / n
        return (sum((D(v) - mean) ** 2 for v in values) / (n - 1)).sqrt()


def mean(values):
    with decimal.localcontext(WIDE):
        return sum(D(v) for v in values) / len(values)


def entered(values):
    return " ".join(f"{v} Σ+" for v in values)


# Data whose spread is tiny against the values.
CLOSE_CENTS = ["12345.67", "12345.68", "12345.69"]
CLOSE_TENTHS = ["98765.4", "98765.5", "98765.7", "98765.9"]
CLOSE_UNITS = ["1000001", "1000002", "1000003"]
CLOSE_THOUSANDTHS = ["123456789.012", "123456789.013", "123456789.015", "123456789.011"]

# Each case: the keys, then the display text, written out or computed by show().
CASES = [
    ("# Entry: digits, point, commas, at most 12 digits", None),
    ("", "0.00"),
    ("0", "0."),
    ("0 0 7", "7."),
    ("123", "123."),
    ("1234567", "1,234,567."),
    ("1234567890123", "123,456,789,012."),
    (".5", "0.5"),
    ("0.50", "0.50"),
    ("1.2.3", "1.23"),
    (".12345678901234", "0.12345678901"),
    ("-", "0.00"),
    ("# ← takes back the last key typed; on a result it clears to 0", None),
    ("123 ←", "12."),
    ("1.5 ←", "1."),
    ("1.5 ← ←", "1."),
    ("1.5 ← ← ←", "0."),
    ("5 ← 7", "7."),
    ("12 + 3 = ←", "0.00"),
    ("12 + 3 = ← + 4 =", "4.00"),
    ("# ± negates the entry or the value shown; where a number is awaited it starts one, negative", None),
    ("5 ±", "-5."),
    ("5 ± ±", "5."),
    ("5 ± 2", "-52."),
    ("1234.5 ±", "-1,234.5"),
    ("5 = ±", "-5.00"),
    ("2 - 5 = ±", "3.00"),
    ("5 + ± =", "5.00"),
    ("±", "-0."),
    ("± 5", "-5."),
    ("± 5 =", "-5.00"),
    ("5 + ± 3 =", "2.00"),
    ("5 + 3 ON/C ± 2 =", "3.00"),
    ("7 STO 1 RCL 1 ±", "-7.00"),
    ("0 - 123456789012 =", "-123,456,789,012."),
    ("0 - 1234.567 =", show(D(0) - D("1234.567"))),
    ("# Results in FIX 2, rounded half away from zero", None),
    ("12.5 * 4 =", "50.00"),
    ("2.345 =", "2.35"),
    ("2.345 ± =", "-2.35"),
    ("0.005 =", "0.01"),
    ("1234567.891 =", "1,234,567.89"),
    ("2 / 3 =", show(D(2) / D(3))),
    ("# Too large for 12 digits: scientific form; too small for FIX n: zero, the value kept", None),
    ("0.004 =", "0.00"),
    ("0.004 ± =", "0.00"),
    ("0.005 ± =", "-0.01"),
    ("0.001 = DISP 9", "0.001000000"),
    ("0.001 = DISP .", "1.-03 [SCI]"),
    ("0.001 * 1000 =", "1.00"),
    ("DISP 0 0.4 ± =", "0."),
    ("DISP 9 1 / 3 * 3 - 1 =", "0.000000000"),
    ("DISP . 1 / 3 * 3 - 1 =", show(D(1) / D(3) * D(3) - D(1), sci=True)),
    ("999999999999 + 1 =", "1. 12 [SCI]"),
    ("123456789012 =", "123,456,789,012."),
    ("99999999999.9 =", "99,999,999,999.9"),
    ("99999999999.9 + 0.06 =", show(D("99999999999.9") + D("0.06"))),
    ("123456789012 * 1000 =", show(D(123456789012) * D(1000))),
    ("# Rounding at the 12th digit", None),
    ("1 / 3 * 3 =", show(D(1) / D(3) * D(3))),
    ("1 / 3 * 3 - 1 =", show(D(1) / D(3) * D(3) - D(1))),
    ("123456789012 + 0.5 =", show(D(123456789012) + D("0.5"))),
    ("123456789012 + 0.4 =", show(D(123456789012) + D("0.4"))),
    ("DISP 9 200000 / 3 =", show(D(200000) / D(3), fix=9)),
    ("DISP 9 2 / 3 =", show(D(2) / D(3), fix=9)),
    ("DISP 9 2 / 3 ± =", show(-(D(2) / D(3)), fix=9)),
    ("# DISP n: FIX n; DISP .: scientific; other keys end the wait", None),
    ("DISP 4 2 / 3 =", show(D(2) / D(3), fix=4)),
    ("DISP 0 2 / 3 =", "1."),
    ("DISP 0 0.4 =", "0."),
    ("DISP 9 1 / 3 =", show(D(1) / D(3), fix=9)),
    ("DISP 9 1234567.891 =", show(D("1234567.891"), fix=9)),
    ("DISP . 12345 =", "1.2345 04 [SCI]"),
    ("DISP . 0.00012 =", "1.2-04 [SCI]"),
    ("DISP . 12345 ± =", "-1.2345 04 [SCI]"),
    ("DISP . 2 / 3 =", show(D(2) / D(3), sci=True)),
    ("DISP . 0 =", "0. 00 [SCI]"),
    ("DISP . 5", "5. [SCI]"),
    ("DISP . 50 = DISP 2", "50.00"),
    ("5 DISP + 3 =", "8.00"),
    ("DISP ON/C 5", "5."),
    ("# Overflow, division by zero and invalid arguments; the next key clears", None),
    ("10 y^x 99 =", "1. 99 [SCI]"),
    ("10 y^x 99 * 10 =", show(OVERFLOW)),
    ("10 y^x 99 * 10 = 5", "0.00"),
    ("10 y^x 99 * 10 = 5 5 + 1 =", "6.00"),
    ("1 / 0 =", show(DIVIDE_BY_ZERO)),
    ("1 / 0 = ON/C", "0.00"),
    ("1 / 0 = ON/C 7 + 1 =", "8.00"),
    ("1 / 0 = =", "0.00"),
    ("4 ± √x", show(INVALID)),
    ("0 1/x", show(DIVIDE_BY_ZERO)),
    ("0 SHIFT √x", show(INVALID)),
    ("5 ± SHIFT √x", show(INVALID)),
    ("SHIFT x^2", "1.00"),
    ("231 SHIFT x^2", show(OVERFLOW)),
    ("230 SHIFT x^2", show(exp(D(230)))),
    ("# Underflow: a result below 1E-99 becomes 0", None),
    ("10 y^x 99 = 1/x", "0.00"),
    ("DISP . 10 y^x 99 = 1/x", "1.-99 [SCI]"),
    ("10 y^x 99 = 1/x / 100 =", "0.00"),
    ("10 y^x 99 ± = / 10 =", "0.00"),
    ("10 y^x 99 ± = ± / 10 =", "0.00"),
    ("# Chains work left to right; a second operator replaces the first", None),
    ("2 + 3 * 4 =", "20.00"),
    ("10 - 4 / 2 =", "3.00"),
    ("2 + 3 +", "5.00"),
    ("2 + 3 * 4 -", "20.00"),
    ("5 + * 3 =", "15.00"),
    ("5 + =", "10.00"),
    ("DISP 4 1.1 * 1.1 * 1.1 * 1.1 =", show(D("1.1") * D("1.1") * D("1.1") * D("1.1"), fix=4)),
    ("# A second = repeats the last operation with its second operand", None),
    ("2 + 3 = =", "8.00"),
    ("2 * 3 = = =", "54.00"),
    ("10 - 2 = =", "6.00"),
    ("2 y^x 3 = =", "512.00"),
    ("2 + 3 = 7 =", "10.00"),
    ("100 / 8 = =", show(D(100) / D(8) / D(8))),
    ("# Percent", None),
    ("200 + 5 %", "10.00"),
    ("200 + 5 % =", "210.00"),
    ("200 - 5 % =", "190.00"),
    ("200 * 5 %", "10.00"),
    ("200 * 5 % =", "10.00"),
    ("50 / 200 %", "25.00"),
    ("5 %", "0.05"),
    ("# Δ%: old INPUT new SHIFT %", None),
    ("100 INPUT 125 SHIFT %", "25.00"),
    ("125 INPUT 100 SHIFT %", "-20.00"),
    ("80 INPUT 100 SHIFT %", "25.00"),
    ("0 INPUT 5 SHIFT %", show(DIVIDE_BY_ZERO)),
    ("# INPUT is lit while its value waits to be the base of Δ%", None),
    ("100 INPUT", "100.00 [INPUT]"),
    ("100 INPUT 125", "125. [INPUT]"),
    ("100 INPUT 5 +", "5.00"),
    ("100 INPUT ON/C", "0.00"),
    ("# x↔y exchanges the value shown with the pending operand", None),
    ("7 - 2 x↔y", "7.00"),
    ("7 - 2 x↔y =", "-5.00"),
    ("2 y^x 10 x↔y =", "100.00"),
    ("# 1/x, x², √x, LN, eˣ, yˣ", None),
    ("4 1/x", "0.25"),
    ("DISP 9 7 1/x", show(D(1) / D(7), fix=9)),
    ("12 x^2", "144.00"),
    ("1.5 ± x^2", "2.25"),
    ("2 + 3 x^2 =", "11.00"),
    ("DISP 9 2 √x", show(D(2).sqrt(), fix=9)),
    ("DISP 9 20000 √x", show(D(20000).sqrt(), fix=9)),
    ("DISP 9 2 SHIFT √x", show(ln(D(2)), fix=9)),
    ("DISP 9 1000 SHIFT √x", show(ln(D(1000)), fix=9)),
    ("DISP 9 1 SHIFT x^2", show(exp(D(1)), fix=9)),
    ("DISP 6 10 SHIFT x^2", show(exp(D(10)), fix=6)),
    ("DISP . 230 ± SHIFT x^2", show(exp(D(-230)), sci=True)),
    ("2 y^x 10 =", "1,024.00"),
    ("DISP 9 2 y^x 0.5 =", show(CALC.power(D(2), D("0.5")), fix=9)),
    ("DISP 9 1.05 y^x 30 =", show(CALC.power(D("1.05"), D(30)), fix=9)),
    ("2 ± y^x 3 =", "-8.00"),
    ("2 ± y^x 0.5 =", show(INVALID)),
    ("0 y^x 2 ± =", show(DIVIDE_BY_ZERO)),
    ("# RND rounds the value to the display format", None),
    ("DISP 9 2 / 3 = DISP 2 SHIFT 1/x DISP 9", "0.670000000"),
    ("DISP 9 2000 / 3 = DISP . SHIFT 1/x DISP 9", "666.666667000"),
    ("DISP 9 2 / 3 = DISP 0 SHIFT 1/x DISP 9", "1.000000000"),
    ("2 / 3 = SHIFT 1/x * 3 =", "2.01"),
    ("# STO n, RCL n: registers 0 to 9; other keys end the wait", None),
    ("5 STO", "5.00 [STO]"),
    ("RCL", "0.00 [RCL]"),
    ("5 STO 3 ON/C RCL 3", "5.00"),
    ("12 STO 0 2 STO 9 RCL 0 + RCL 9 =", "14.00"),
    ("7 STO 3 2 STO 3 RCL 3", "2.00"),
    ("5 STO + 3 =", "8.00"),
    ("5 STO ON/C", "5.00"),
    ("5 RCL ON/C", "5."),
    ("5 RCL 1", "0.00"),
    ("RCL 4", "0.00"),
    ("# Memory: M+, M−, RCL M+; M lit while the memory is not zero", None),
    ("5 M+", "5.00 [M]"),
    ("5 M+ 3 M+ RCL M+", "8.00 [M]"),
    ("5 M+ 3 SHIFT M+ RCL M+", "2.00 [M]"),
    ("5 M+ 5 SHIFT M+", "5.00"),
    ("5 M+ ON/C ON/C", "0.00 [M]"),
    ("10 y^x 99 * 9 = M+ M+", show(OVERFLOW, lit=["M"])),
    ("10 y^x 99 * 9 = M+ M+ ON/C RCL M+", "9. 99 [M SCI]"),
    ("# ON/C clears the entry, then the calculation; CLR ALL clears everything", None),
    ("5 + 3 ON/C", "0.00"),
    ("5 + 3 ON/C 4 =", "9.00"),
    ("5 + 3 ON/C - 1 =", "4.00"),
    ("5 + 3 ON/C ON/C 4 =", "4.00"),
    ("5 + 3 = ON/C =", "0.00"),
    ("5 STO 1 5 M+ 3 Σ+ SHIFT INPUT", "0.00"),
    ("5 STO 1 5 M+ 3 Σ+ SHIFT INPUT RCL 1", "0.00"),
    ("5 STO 1 5 M+ 3 Σ+ SHIFT INPUT RCL M+", "0.00"),
    ("DISP 4 SHIFT INPUT 1 / 8 =", "0.1250"),
    ("# SHIFT lights SHIFT until the next key; twice cancels it", None),
    ("SHIFT", "0.00 [SHIFT]"),
    ("SHIFT SHIFT", "0.00"),
    ("SHIFT SHIFT 4 x^2", "16.00"),
    ("SHIFT 5", "5."),
    ("5 M+ SHIFT", "5.00 [SHIFT M]"),
    ("# Statistics on one variable", None),
    ("2 Σ+", "1.00 [STAT]"),
    ("2 Σ+ 4 Σ+ 4 Σ+ 4 Σ+ 5 Σ+ 5 Σ+ 7 Σ+ 9 Σ+", "8.00 [STAT]"),
    ("2 Σ+ 4 Σ+ 4 Σ+ 4 Σ+ 5 Σ+ 5 Σ+ 7 Σ+ 9 Σ+ SHIFT /", "5.00 [STAT]"),
    ("DISP 9 2 Σ+ 4 Σ+ 4 Σ+ 4 Σ+ 5 Σ+ 5 Σ+ 7 Σ+ 9 Σ+ SHIFT *",
     show(sample_deviation([2, 4, 4, 4, 5, 5, 7, 9]), fix=9, lit=["STAT"])),
    ("DISP 9 1.5 Σ+ 2.5 Σ+ 10 Σ+ SHIFT *", show(sample_deviation(["1.5", "2.5", "10"]), fix=9, lit=["STAT"])),
    ("3 Σ+ 3 Σ+ 3 Σ+ SHIFT *", "0.00 [STAT]"),
    ("2 Σ+ 4 Σ+ 9 Σ+ 9 SHIFT Σ+", "2.00 [STAT]"),
    ("2 Σ+ 4 Σ+ 9 Σ+ 9 SHIFT Σ+ SHIFT /", "3.00 [STAT]"),
    ("2 Σ+ 2 SHIFT Σ+", "0.00"),
    ("5 SHIFT Σ+", show(TOO_FEW_VALUES)),
    ("SHIFT /", show(TOO_FEW_VALUES)),
    ("7 Σ+ SHIFT *", show(TOO_FEW_VALUES, lit=["STAT"])),
    ("# CLR Σ shows CLEAr until the next key, which works on the value beneath", None),
    ("2 Σ+ 4 Σ+ SHIFT -", "CLEAr"),
    ("12 SHIFT - + 3 =", "15.00"),
    ("2 Σ+ 4 Σ+ SHIFT - 6 Σ+ SHIFT /", "6.00 [STAT]"),
    ("# Sx of values whose spread is tiny against their size", None),
    (entered(CLOSE_CENTS) + " SHIFT *", show(sample_deviation(CLOSE_CENTS), lit=["STAT"])),
    (entered(CLOSE_CENTS) + " SHIFT /", show(mean(CLOSE_CENTS), lit=["STAT"])),
    ("DISP 9 " + entered(CLOSE_TENTHS) + " SHIFT *", show(sample_deviation(CLOSE_TENTHS), fix=9, lit=["STAT"])),
    ("DISP 9 " + entered(CLOSE_TENTHS) + " SHIFT /", show(mean(CLOSE_TENTHS), fix=9, lit=["STAT"])),
    (entered(CLOSE_UNITS) + " SHIFT *", show(sample_deviation(CLOSE_UNITS), lit=["STAT"])),
    ("DISP 9 " + entered(CLOSE_THOUSANDTHS) + " SHIFT *",
     show(sample_deviation(CLOSE_THOUSANDTHS), fix=9, lit=["STAT"])),
    ("DISP 9 " + entered(CLOSE_THOUSANDTHS) + " SHIFT /", show(mean(CLOSE_THOUSANDTHS), fix=9, lit=["STAT"])),
    ("DISP 9 " + entered(["1000001", "5", "1000002", "1000003"]) + " 5 SHIFT Σ+ SHIFT *",
     show(sample_deviation(CLOSE_UNITS), fix=9, lit=["STAT"])),
    ("DISP 9 5 Σ+ 5 SHIFT Σ+ " + entered(CLOSE_UNITS) + " SHIFT *",
     show(sample_deviation(CLOSE_UNITS), fix=9, lit=["STAT"])),
    ("DISP 9 " + entered(CLOSE_TENTHS) + " 98765.9 SHIFT Σ+ SHIFT *",
     show(sample_deviation(CLOSE_TENTHS[:-1]), fix=9, lit=["STAT"])),
]


# EEX (SHIFT ±), LOG (SHIFT x↔y) and 10ˣ (SHIFT yˣ).
CASES += [
    ("# EEX: the digits after it are a power of ten, shown in the three rightmost places", None),
    ("6.02 SHIFT ± 23", "6.02 23 [SCI]"),
    ("6.02 SHIFT ± 23 =", show(D("6.02E23"))),
    ("6.02 SHIFT ±", "6.02 00 [SCI]"),
    ("1234 SHIFT ± 5", "1,234. 05 [SCI]"),
    ("2 SHIFT ± 123", "2. 23 [SCI]"),
    ("2 SHIFT ± 1.2", "2. 12 [SCI]"),
    ("2 SHIFT ± 3 SHIFT ± 4", "2. 34 [SCI]"),
    ("1 SHIFT ± 12 =", "1. 12 [SCI]"),
    ("6.02 SHIFT ± 23 / 2 SHIFT ± 3 =", show(D("6.02E23") / D("2E3"))),
    ("DISP 9 1.5 SHIFT ± 3 ± =", "0.001500000"),
    ("# ± after EEX changes the exponent's sign, before it the number's", None),
    ("1.5 SHIFT ± 3 ±", "1.5-03 [SCI]"),
    ("1.5 SHIFT ± 3 ± ±", "1.5 03 [SCI]"),
    ("1.5 ± SHIFT ± 3 ±", "-1.5-03 [SCI]"),
    ("DISP . 1.5 ± SHIFT ± ± 3 =", show(D("-1.5E-3"), sci=True)),
    ("# EEX with nothing typed, or only zeros, starts from 1", None),
    ("SHIFT ±", "1. 00 [SCI]"),
    ("SHIFT ± 5 =", show(D("1E5"))),
    ("0.00 SHIFT ± 2", "1. 02 [SCI]"),
    ("± SHIFT ± 3 =", show(D("-1E3"))),
    ("5 + 3 = SHIFT ± 2", "1. 02 [SCI]"),
    ("5 + SHIFT ± 2 =", show(D(105))),
    ("# ← takes back the exponent's digits, then the exponent, then the mantissa's keys", None),
    ("2 SHIFT ± 45 ←", "2. 04 [SCI]"),
    ("2 SHIFT ± 45 ← ←", "2. 00 [SCI]"),
    ("2 SHIFT ± 45 ← ← ←", "2."),
    ("2 SHIFT ± 45 ← ← ← ←", "0."),
    ("2 SHIFT ± ± ← SHIFT ± 3 =", show(D("2E3"))),
    ("SHIFT ± ← ←", "0."),
    ("2.5 SHIFT ± ← 1 =", show(D("2.51"))),
    ("# At most 12 digits are typed; EEX keys larger and smaller numbers, with a mantissa of nine places", None),
    ("123456789 SHIFT ± 5 =", show(D("123456789E5"))),
    ("1234567890 SHIFT ± 5", "12,345,678,905."),
    ("9.99999999 SHIFT ± 99 =", show(D("9.99999999E99"))),
    ("DISP . 1 SHIFT ± 99 ± =", "1.-99 [SCI]"),
    ("# A number typed beyond the range: Error 1 when a key takes it, 0 below 1E-99", None),
    ("10 SHIFT ± 99", "10. 99 [SCI]"),
    ("10 SHIFT ± 99 =", show(OVERFLOW)),
    ("10 SHIFT ± 99 + 5", "0.00"),
    ("10 SHIFT ± 99 STO 1 ON/C RCL 1", "0.00"),
    ("7 STO 1 10 SHIFT ± 99 RCL 1", "7.00"),
    ("10 SHIFT ± 99 ON/C", "0.00"),
    ("10 SHIFT ± 99 ± =", "0.00"),
    ("DISP . 10 SHIFT ± 99 ± =", "1.-98 [SCI]"),
    ("DISP . 0.1 SHIFT ± 99 ± =", "0. 00 [SCI]"),
    ("# LOG and 10ˣ; LOG of 0 or less is Error 3, 10ˣ of 100 or more Error 1", None),
    ("1000 SHIFT x↔y", "3.00"),
    ("DISP 9 2 SHIFT x↔y", show(CALC.log10(D(2)), fix=9)),
    ("DISP 9 0.5 SHIFT x↔y", show(CALC.log10(D("0.5")), fix=9)),
    ("1 SHIFT ± 99 ± SHIFT x↔y", "-99.00"),
    ("DISP 9 5 SHIFT ± 99 SHIFT x↔y", show(CALC.log10(D("5E99")), fix=9)),
    ("0 SHIFT x↔y", show(INVALID)),
    ("5 ± SHIFT x↔y", show(INVALID)),
    ("2 SHIFT y^x", "100.00"),
    ("DISP 9 0.5 SHIFT y^x", show(CALC.power(10, D("0.5")), fix=9)),
    ("DISP . 2.5 ± SHIFT y^x", show(CALC.power(10, D("-2.5")), sci=True)),
    ("99.5 SHIFT y^x", show(CALC.power(10, D("99.5")))),
    ("100 SHIFT y^x", show(OVERFLOW)),
    ("DISP . 99 ± SHIFT y^x", "1.-99 [SCI]"),
    ("DISP . 100 ± SHIFT y^x", "0. 00 [SCI]"),
    ("DISP 9 2 SHIFT x↔y SHIFT y^x", show(CALC.power(10, CALC.log10(D(2))), fix=9)),
    ("3 + 2 SHIFT y^x =", show(D(103))),
]

# %T (SHIFT Nj) and MAR (SHIFT ←), on the value kept as Δ%'s is.
CASES += [
    ("# %T: the value in percent of the kept total; MAR: the margin of a price over the kept cost", None),
    ("200 INPUT 50 SHIFT Nj", "25.00"),
    ("DISP 9 3 INPUT 1 SHIFT Nj", show(D(1) * 100 / D(3), fix=9)),
    ("200 + 50 SHIFT Nj", "25.00"),
    ("200 + 50 SHIFT Nj =", "25.00"),
    ("0 INPUT 5 SHIFT Nj", show(DIVIDE_BY_ZERO)),
    ("80 INPUT 100 SHIFT ←", "20.00"),
    ("DISP 9 7.5 INPUT 12.99 SHIFT ←", show((D("12.99") - D("7.5")) * 100 / D("12.99"), fix=9)),
    ("100 INPUT 80 SHIFT ←", "-25.00"),
    ("5 INPUT 0 SHIFT ←", show(DIVIDE_BY_ZERO)),
    ("80 INPUT 10 SHIFT ± 99 SHIFT ←", show(OVERFLOW, lit=["INPUT"])),
]


def main():
    lines = [
        "# Key sequences and the display text each gives. Written by key_sequences.py: edit that",
        "# script and run it again. Keys are separated by spaces; each line is keys, a tab, the display.",
    ]
    for keys, expected in CASES:
        if keys.startswith("#"):
            lines.append(keys)
        else:
            lines.append(f"{keys}\t{expected}")
    path = Path(__file__).with_name("key_sequences.txt")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
