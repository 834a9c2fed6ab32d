/* One line of the financial reference table (reference/finance_cases.txt)
   run through the calculator's financial functions. Plain C for the host
   tests and for the test ROM alike: reading a case and solving it are
   apart, so that the chip can time the solution alone. */
#ifndef TESTS_FIRMWARE_FINANCE_CASE_H
#define TESTS_FIRMWARE_FINANCE_CASE_H

#include <stdint.h>

/* The calculator's headers too: they declare C functions. */
#ifdef __cplusplus
extern "C" {
#endif

#include "arithmetic/decimal.h"
#include "finance/cash_flows.h"
#include "finance/tvm.h"

enum FinanceCaseKind { FINANCE_CASE_TVM, FINANCE_CASE_EFF, FINANCE_CASE_NPV, FINANCE_CASE_IRR };

typedef struct {
    uint8_t kind;            /* enum FinanceCaseKind */
    uint8_t unknown;         /* the TVM register solved for */
    uint8_t entry_status;    /* the error that entering the flows gives, DEC_OK if none */
    TvmRegisters tvm;        /* P/YR and, for NPV, I/YR as well */
    decimal nominal;         /* the rate that EFF% converts */
    CashFlows flows;
} FinanceCase;

/* Reads the case of the line at text (up to a ':' or the end); returns 0
   when the line cannot be read. */
uint8_t finance_case_read(const char *text, FinanceCase *c);

/* The solved register, the effective rate, the NPV, or the IRR per year in
   percent; or the error of the step that failed. */
void finance_case_solve(FinanceCase *c, decimal *result);

#ifdef __cplusplus
}
#endif

#endif
