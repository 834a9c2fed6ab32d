/* Runs every case of the speed list and of the test sample once, at the
   firmware's optimisation level, calling mark() right before and right
   after each operation, so that the benchmark, watching the program
   counter, times the operation alone in states. */
#include "decimal_case.h"
#include "decimal_sample.h"
#include "decimal_speed_cases.h"

#define COUNT(cases) (sizeof cases / sizeof cases[0])

/* Written so that the compiler keeps the calls. */
volatile uint16_t marks;

void mark(void) __attribute__((noinline));

void mark(void)
{
    ++marks;
}

static void run(const char *const *cases, uint16_t count)
{
    uint16_t i;
    for (i = 0; i < count; ++i) {
        decimal_case parsed;
        decimal result;
        decimal_case_parse(cases[i], &parsed);
        mark();
        decimal_case_compute(&parsed, &result);
        mark();
    }
}

int main(void)
{
    run(speed_cases, COUNT(speed_cases));
    run(sample_cases, COUNT(sample_cases));
    return 0;
}
