/* The arithmetic chain: + − × ÷ yˣ worked left to right as the keys come,
   =, its repetition, the percent keys and x↔y. */
#ifndef CALCULATOR_CHAIN_H
#define CALCULATOR_CHAIN_H

#include <stdint.h>

#include "calculator_state.h"

/* An operation key (enum PendingOperation): works out the pending one first;
   straight after another operation key, it takes that one's place. */
void chain_operator(CalculatorState *s, uint8_t operation);
/* = works out the pending operation; pressed again, repeats the last one with
   its second operand; with neither, x stands as worked out. */
void chain_equals(CalculatorState *s);
/* % during + or −: that percent of the first operand; during × or ÷: the
   product divided by 100, the quotient times 100; alone: the value / 100. */
void chain_percent(CalculatorState *s);
/* Δ%: the change from the kept value (INPUT or pending operand) in percent. */
void chain_percent_change(CalculatorState *s);
/* %T: the shown value in percent of the kept value, its total. */
void chain_percent_of_total(CalculatorState *s);
/* MAR: the margin from the kept value, a cost, to the shown value, a price,
   in percent of the price. */
void chain_margin(CalculatorState *s);
/* x↔y: the shown value and the pending operand trade places. */
void chain_swap(CalculatorState *s);
/* INPUT: keeps the shown value as the operand of Δ% and x↔y, with INPUT lit
   until a key uses it or puts another in its place. */
void chain_input(CalculatorState *s);
/* Drops the pending calculation and shows 0. */
void chain_clear(CalculatorState *s);

#endif
