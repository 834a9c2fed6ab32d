/* Uneven cash flows: CF0 now, then further amounts one period apart, each
   repeated Nj times in a row; their net present value at a periodic rate
   and their internal rate of return. Money received is positive, money
   paid negative. */
#ifndef CALCULATOR_CASH_FLOWS_H
#define CALCULATOR_CASH_FLOWS_H

#include <stdint.h>

#include "arithmetic/bfloat.h"
#include "arithmetic/decimal.h"

/* CF0 and 30 further flows. */
#define CASH_FLOWS_MAX 31
/* Nj, how many periods in a row a flow comes, is 1 to 99. */
#define CASH_FLOW_REPEAT_MAX 99

/* The amounts are kept as the rate solver takes them (each decimal comes
   back from its bfloat unchanged): smaller than decimals, and nothing to
   convert on the stack while IRR searches. */
typedef struct {
    bfloat amount[CASH_FLOWS_MAX];
    uint8_t repeat[CASH_FLOWS_MAX];   /* Nj of each flow */
    uint8_t count;                    /* flows entered, CF0 included */
} CashFlows;

/* CLR CF, and power-on: no flows. */
void cash_flows_clear(CashFlows *flows);

/* CFj: the next flow, coming once. DEC_FULL (and nothing changed) when
   all CASH_FLOWS_MAX are taken, or the amount's own error. */
uint8_t cash_flows_add(CashFlows *flows, const decimal *amount);

/* Nj: how many times the last flow comes, an integer from 1 to
   CASH_FLOW_REPEAT_MAX. DEC_INVALID (and nothing changed) for any other
   value, or before the first flow. */
uint8_t cash_flows_set_repeat(CashFlows *flows, const decimal *repeat);

/* Corrections: flow j's amount, or how many times it comes (as
   cash_flows_set_repeat). DEC_INVALID (and nothing changed) when there is
   no flow j. */
uint8_t cash_flows_replace(CashFlows *flows, uint8_t j, const decimal *amount);
uint8_t cash_flows_set_repeat_of(CashFlows *flows, uint8_t j, const decimal *repeat);

/* Flow j's amount, j below flows->count. */
void cash_flows_amount(decimal *amount, const CashFlows *flows, uint8_t j);

/* The net present value at the periodic rate `rate` (above -1). */
void cash_flows_npv(decimal *result, const CashFlows *flows, const decimal *rate);

/* The periodic internal rate of return: the rate above -1 at which the net
   present value is zero (rate_solver.h). DEC_OK and the rate, or
   DEC_NO_SOLUTION when no rate gives zero, DEC_SEVERAL_RATES when more
   than one does, DEC_STOPPED when the search was stopped; the rate is left
   alone then. */
uint8_t cash_flows_irr(decimal *rate, const CashFlows *flows);

#endif
