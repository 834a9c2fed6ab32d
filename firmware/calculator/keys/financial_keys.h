/* The financial keys (the top row, NPV, CFj, Nj and their shifted
   functions) are handed to these functions, with the calculator's state. */
#ifndef CALCULATOR_FINANCIAL_KEYS_H
#define CALCULATOR_FINANCIAL_KEYS_H

#include <stdint.h>

#include "calculator_state.h"

/* `key` is the key's number in keyboard_layout.h; `shifted` tells whether
   SHIFT came before it (its SHIFTED_ function is meant), `fresh` whether
   the key before typed x or worked it out (calculator_state.h). Returns 0,
   having changed nothing, for a key that is not a financial one. */
uint8_t financial_key(CalculatorState *s, uint8_t key, uint8_t shifted, uint8_t fresh);

/* The key after STO (recall 0) or RCL (recall 1): a TVM key, or SHIFT I/YR
   for P/YR, stores x into that register or shows it, and returns 1; any
   other key returns 0 and changes nothing. */
uint8_t financial_store_or_recall(CalculatorState *s, uint8_t key, uint8_t shifted, uint8_t recall);

/* For the keys of review_keys.h: shows the financial value `shown`, or
   the error `status`, as the financial keys do; for DEC_STOPPED the
   display and x stay as they were before the key, x `fresh` as it was. */
void finance_show_outcome(CalculatorState *s, uint8_t status, const decimal *value, uint8_t shown,
                          uint8_t fresh);
/* BUSY lit (1) or put out (0). */
void finance_show_busy(uint8_t busy);

/* Called with 1 before a key's solution that searches (I/YR and IRR) and
   with 0 after it, so that the board support can light BUSY meanwhile. */
typedef void (*BusyIndicator)(uint8_t busy);
void finance_set_busy_indicator(BusyIndicator indicator);

#endif
