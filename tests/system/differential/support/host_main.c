/* Runs one program on the host and writes its results to the file named
   on the command line: the bytes the H8/300 build must reproduce. */
#include <stdio.h>

#include "results.h"

void PROGRAM_ENTRY(void);

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s RESULTS-FILE\n", argv[0]);
        return 2;
    }
    PROGRAM_ENTRY();
    if (results_length > RESULTS_CAPACITY) {
        fprintf(stderr, "%s: %u bytes of results, more than the %u of the buffer\n", argv[0],
                (unsigned)results_length, (unsigned)RESULTS_CAPACITY);
        return 1;
    }
    FILE *file = fopen(argv[1], "wb");
    if (!file || fwrite(results, 1, results_length, file) != results_length || fclose(file) != 0) {
        perror(argv[1]);
        return 1;
    }
    return 0;
}
