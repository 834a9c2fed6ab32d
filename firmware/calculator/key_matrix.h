/* The keyboard as the board wires it: five row lines, one on each external
   interrupt input, crossed by eight column lines on port 3. A held key joins
   its row to its column, except ON/C, which joins the IRQ0 line straight to
   ground and so pulls it low whatever the ports do.

   No generated header carries this wiring, so it is written here once, in the
   board's own terms, with the keys named as keyboard_layout.h names them; a
   test holds every key of the emulated board and checks this table. */
#ifndef CALCULATOR_KEY_MATRIX_H
#define CALCULATOR_KEY_MATRIX_H

#include <stdint.h>

#include "keyboard_layout.h"

#define NO_KEY 0

enum { KEY_ROWS = 5, KEY_COLUMNS = 8 };

/* Row r is the line of IRQr; this is the port-1 pin that reads it while the
   row is given to its port pin (PMR1, PMR2). The IRQ0 line is also wired to
   P10 for good and carries a pull-up of its own; the others need the port's. */
static const uint8_t row_line_pin[KEY_ROWS] = {
    1 << 0, /* IRQ0 line, P10 */
    1 << 5, /* IRQ1 line, P15 */
    1 << 6, /* IRQ2 line, P16 */
    1 << 7, /* IRQ3 line, P17 */
    1 << 4, /* IRQ4 line, P14 */
};
#define ROW_LINE_PULL_UPS ((1 << 4) | (1 << 5) | (1 << 6) | (1 << 7))

/* Column c is port 3 pin c, driven low to look for the keys on it. The key on
   the IRQ0 line that reaches ground takes the extra column GROUND_COLUMN. */
#define ALL_COLUMNS 0xFF
#define GROUND_COLUMN KEY_COLUMNS

static const uint8_t key_at[KEY_ROWS][KEY_COLUMNS + 1] = {
    /* P30 to P37, then ground */
    { NO_KEY, KEY_DISPLAY_FORMAT, KEY_CHANGE_SIGN, KEY_SHIFT, KEY_SWAP, KEY_RECIPROCAL, KEY_INPUT,
      KEY_NPV, KEY_ON_CLEAR },                                                              /* IRQ0 */
    { KEY_PLUS, KEY_MINUS, KEY_MULTIPLY, KEY_DIVIDE, KEY_SIGMA_PLUS, KEY_BACKSPACE, KEY_MEMORY_PLUS,
      KEY_FV, NO_KEY },                                                                     /* IRQ1 */
    { KEY_DIGIT_0, KEY_DIGIT_1, KEY_DIGIT_4, KEY_DIGIT_7, KEY_SQUARE_ROOT, KEY_PERCENT, KEY_N,
      KEY_I_YR, NO_KEY },                                                                   /* IRQ2 */
    { KEY_POINT, KEY_DIGIT_2, KEY_DIGIT_5, KEY_DIGIT_8, KEY_SQUARE, KEY_NJ, KEY_CFJ,
      KEY_PV, NO_KEY },                                                                     /* IRQ3 */
    { KEY_EQUALS, KEY_DIGIT_3, KEY_DIGIT_6, KEY_DIGIT_9, KEY_POWER, KEY_STO, KEY_RCL,
      KEY_PMT, NO_KEY },                                                                    /* IRQ4 */
};

#endif
