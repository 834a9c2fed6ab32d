/* The sample cases run on the emulated chip: the checksum of each result
   goes to RAM, where the test compares it with the host's. */
#include "decimal_case.h"
#include "decimal_sample.h"

#define SAMPLE_COUNT (sizeof sample_cases / sizeof sample_cases[0])

uint16_t sample_checksums[SAMPLE_COUNT];
/* Cases finished so far. */
volatile uint16_t sample_done;

int main(void)
{
    uint16_t i;
    for (i = 0; i < SAMPLE_COUNT; ++i) {
        decimal result;
        if (!decimal_case_run(sample_cases[i], &result))
            dec_make_error(&result, DEC_INVALID);
        sample_checksums[i] = decimal_case_checksum(&result);
        sample_done = i + 1;
    }
    return 0;
}
