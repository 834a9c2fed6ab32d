/* The keys that show figures one after the other: AMORT's interest,
   principal and balance, and the review and correction of the cash
   flows, each figure named on the display (display.h) and by its
   annunciator (finance_shown.h). */
#ifndef CALCULATOR_REVIEW_KEYS_H
#define CALCULATOR_REVIEW_KEYS_H

#include <stdint.h>

#include "calculator_state.h"

/* SHIFT AMORT: for payments 1 to x, or y to x after `y INPUT x`, the
   interest paid, shown first; with one of its figures shown, the next
   one, whatever operation is pending. The amounts are rounded as the display rounds in FIX n, each
   period's interest included (amortization.h). BUSY is lit meanwhile; ON/C
   stops it and leaves everything as it was, x `fresh` (calculator_state.h)
   as it was. */
void amortization_key(CalculatorState *s, uint8_t fresh);

/* = with no operation pending, after an AMORT figure or a cash flow's
   amount or Nj: the next figure (interest, principal, balance, again;
   CFj, its Nj, the next flow's CFj, back to CF0 after the last). Returns
   0, having changed nothing, after anything else. */
uint8_t review_next(CalculatorState *s);

/* The key after RCL (recall 1) or STO (recall 0): `j RCL CFj` and
   `j RCL Nj` show flow j's amount and its Nj; `x STO CFj` and `x STO Nj`
   put x in their place for the flow last stored or shown. Returns 0 for
   any other key, having changed nothing. */
uint8_t review_store_or_recall(CalculatorState *s, uint8_t key, uint8_t recall);

#endif
