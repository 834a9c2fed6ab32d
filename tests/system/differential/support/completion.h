/* Shared by the programs and the test that runs them on the emulator. */
#ifndef DIFFERENTIAL_COMPLETION_H
#define DIFFERENTIAL_COMPLETION_H

/* Size of the results buffer in RAM. */
#define RESULTS_CAPACITY 640

/* Stored in `done` once the program has written all its results. */
#define DONE_MARK 0x600D

#endif
