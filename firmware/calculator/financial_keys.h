/* The financial keys (the top row, NPV, CFj, Nj and their shifted
   functions) are handed to this one function, with the calculator's state. */
#ifndef CALCULATOR_FINANCIAL_KEYS_H
#define CALCULATOR_FINANCIAL_KEYS_H

#include <stdint.h>

#include "calculator.h"

/* `key` is the key's number in keyboard_layout.h; `shifted` tells whether
   SHIFT came before it (its SHIFTED_ function is meant). */
void financial_key(CalculatorState *s, uint8_t key, uint8_t shifted);

#endif
