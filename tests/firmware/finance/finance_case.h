/* One line of the financial reference table (reference/finance_cases.txt)
   run through the calculator's financial functions. Plain C for the host
   tests and for the test ROM alike. */
#ifndef TESTS_FIRMWARE_FINANCE_CASE_H
#define TESTS_FIRMWARE_FINANCE_CASE_H

#include <stdint.h>

#include "decimal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Runs the case of the line at text (up to a ':' or the end): the solved
   register, the effective rate, the NPV, or the IRR per year in percent, or
   the error of the step that failed. Returns 0 when the line cannot be read. */
uint8_t finance_case_run(const char *text, decimal *result);

#ifdef __cplusplus
}
#endif

#endif
