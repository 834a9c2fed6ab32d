/* Runs one program on the H8/300, then marks completion; the start-up code
   halts the CPU when main returns. */
#include "results.h"

void PROGRAM_ENTRY(void);

volatile uint16_t done;

int main(void)
{
    PROGRAM_ENTRY();
    done = DONE_MARK;
    return 0;
}
