/* The calculator as its user sees it: every value it holds and what each key
   does to them. Pure C with no hardware access, so that it builds for the
   host as well as for the chip.

   The board support keeps one CalculatorState in RAM for the calculator's
   whole life (its values survive OFF), calls calculator_init once after a
   reset, hands every key press to calculator_press_key, and after each key
   shows calculator_display's image (display.h) and seals the user's data
   (user_data.h). */
#ifndef CALCULATOR_CALCULATOR_H
#define CALCULATOR_CALCULATOR_H

#include <stdint.h>

#include "calculator_state.h"
#include "display.h"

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

#endif
