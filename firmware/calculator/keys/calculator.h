/* The calculator as its user sees it: every value it holds and what each key
   does to them. Pure C with no hardware access, so that it builds for the
   host as well as for the chip.

   The board support keeps one CalculatorState in RAM for the calculator's
   whole life (its values survive OFF), calls calculator_init once after a
   reset, hands every key press to calculator_press_key, and after each key
   shows calculator_display's image and seals the user's data (user_data.h). */
#ifndef CALCULATOR_CALCULATOR_H
#define CALCULATOR_CALCULATOR_H

#include <stdint.h>

#include "arithmetic/decimal.h"
#include "finance_shown.h"
#include "lcd_layout.h"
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

    uint8_t shift;             /* SHIFT pressed: the next key gives its shifted function */
    uint8_t awaiting;          /* enum AwaitedDigit */
    uint8_t error;             /* the DEC_* status of the failed operation shown, DEC_OK if none */
    uint8_t fresh;             /* the key before typed x or worked it out: a TVM key stores it */
    uint8_t cleared;           /* a CLR key's work: CLEAr shows instead of x until the next key */
} CalculatorState;

/* What the board support must do after a key. */
enum KeyOutcome {
    KEY_DONE,        /* show the display again */
    KEY_POWER_OFF    /* SHIFT ON/C: blank the display and stand by; every value is kept */
};

/* Power-on after a reset: the user's data kept when its block is whole,
   otherwise cleared with FIX 2 (user_data_init); everything else cleared,
   field by field, since start-up leaves the state's RAM as it was. */
void calculator_init(CalculatorState *s);

/* One key, by its number in keyboard_layout.h; returns an enum KeyOutcome.
   The ON/C press that wakes the calculator after OFF is not a key for this
   function: the calculator comes back as it went off. */
uint8_t calculator_press_key(CalculatorState *s, uint8_t key);

/* The display image: byte n / 8, bit n % 8 lights segment n of lcd_layout.h,
   ready to be copied to display RAM. */
void calculator_display(const CalculatorState *s, uint8_t image[LCD_BYTES]);

/* For the modules that handle keys of their own (the financial keys): the
   value shown, with any typed number finished; and showing a new value,
   worked out from x (`fresh`), which for an error result means showing
   its error. */
const decimal *calculator_take_value(CalculatorState *s);
void calculator_show_result(CalculatorState *s, const decimal *value);

#endif
