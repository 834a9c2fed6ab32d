/* Runs the differential programs over and over, for ever: a CPU-bound load
   for the emulator's benchmark. The checksums are left out: their table
   and the other programs' variables would not fit in RAM together. With
   STOP_TIMERS every timer module is stopped first. */
#include "registers.h"
#include "results.h"

void run_arithmetic(void);
void run_bits(void);
void run_recursion(void);
void run_sorting(void);
void run_structs(void);
void run_switches(void);

int main(void)
{
#ifdef STOP_TIMERS
    CKSTPR1 = 0;
#endif
    for (;;) {
        results_length = 0;
        run_arithmetic();
        results_length = 0;
        run_bits();
        results_length = 0;
        run_recursion();
        results_length = 0;
        run_sorting();
        results_length = 0;
        run_structs();
        results_length = 0;
        run_switches();
    }
}
