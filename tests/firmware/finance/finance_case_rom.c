/* Runs one case of the financial table on the emulated chip. Once the
   program says it is waiting, the test writes the case's number into
   finance_case_number and sets finance_case_given; the program reads the
   case, solves it between two calls of finance_case_mark (so that the test
   can time the solution alone; the rate solver's questions whether to stop
   call it too), writes the result as the table writes
   numbers into finance_case_result, and halts. */
#include "decimal_case.h"
#include "finance/rate_solver.h"
#include "finance_case.h"
#include "finance_rom_cases.h"

volatile uint8_t finance_case_number;
volatile uint8_t finance_case_waiting;
volatile uint8_t finance_case_given;
char finance_case_result[24];
static FinanceCase finance_case;

void finance_case_mark(void) __attribute__((noinline));
void finance_case_mark(void)
{
    __asm__ __volatile__("");
}

/* The rate solver's stop request: never stops, but marks the time too, so
   that the test sees the longest stretch of a search without a question. */
static uint8_t finance_case_poll(void)
{
    finance_case_mark();
    return 0;
}

int main(void)
{
    decimal result;
    rate_solver_set_stop_request(finance_case_poll);
    finance_case_waiting = 1;
    while (!finance_case_given)
        ;
    if (finance_case_number >= sizeof finance_rom_cases / sizeof finance_rom_cases[0] ||
        !finance_case_read(finance_rom_cases[finance_case_number], &finance_case))
        return 0;
    finance_case_mark();
    finance_case_solve(&finance_case, &result);
    finance_case_mark();
    decimal_case_format(&result, finance_case_result);
    return 0;
}
