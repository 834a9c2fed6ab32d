/* Every value the calculator holds, in one CalculatorState that the board
   support keeps in RAM for the calculator's whole life (its values survive
   OFF), and the value it shows: the key dispatcher (calculator.h) and the
   modules that handle keys of their own (chain.h, financial_keys.h) take x
   from it and show their results through it. */
#ifndef CALCULATOR_CALCULATOR_STATE_H
#define CALCULATOR_CALCULATOR_STATE_H

#include <stdint.h>

#include "arithmetic/decimal.h"
#include "finance/amortization.h"
#include "finance_shown.h"
#include "number_entry.h"
#include "user_data.h"

/* The arithmetic waiting for its second operand. */
enum PendingOperation {
    OPERATION_NONE,
    OPERATION_ADD,
    OPERATION_SUBTRACT,
    OPERATION_MULTIPLY,
    OPERATION_DIVIDE,
    OPERATION_POWER
};

/* A key that selects something with the digit key that follows it. */
enum AwaitedDigit {
    AWAIT_NOTHING,
    AWAIT_DISPLAY_FORMAT,
    AWAIT_STORE,
    AWAIT_RECALL
};

typedef struct {
    UserData user;             /* the values a new build takes over */
    NumberEntry entry;         /* the number being typed, while entry.active */
    decimal x;                 /* the value shown when no number is being typed */
    decimal y;                 /* the pending operand, or the value INPUT kept */
    uint8_t pending;           /* enum PendingOperation */
    uint8_t operand_ready;     /* x has been typed or computed since the operation key */
    uint8_t input_held;        /* y is the value INPUT kept, the base of Δ% (INPUT lit) */
    uint8_t repeat;            /* enum PendingOperation that a further = repeats */
    decimal repeat_operand;

    FinanceState finance;
    Amortization amortization; /* the figures of the last AMORT, which = shows in turn */

    uint8_t shift;             /* SHIFT pressed: the next key gives its shifted function */
    uint8_t awaiting;          /* enum AwaitedDigit */
    uint8_t error;             /* the DEC_* status of the failed operation shown, DEC_OK if none */
    uint8_t fresh;             /* the key before typed x or worked it out: a TVM key stores it */
    uint8_t cleared;           /* a CLR key's work: CLEAr shows instead of x until the next key */
} CalculatorState;

/* The value shown, with any typed number finished. */
const decimal *calculator_take_value(CalculatorState *s);
/* Shows a new value, worked out from x (`fresh`); for an error result,
   shows its error. */
void calculator_show_result(CalculatorState *s, const decimal *value);

#endif
