/* One line of the decimal reference table, "<operation> <operand>...",
   run through the calculator's arithmetic. Plain C for the host tests and
   for the test ROM alike. */
#ifndef TESTS_FIRMWARE_DECIMAL_CASE_H
#define TESTS_FIRMWARE_DECIMAL_CASE_H

#include <stdint.h>

/* The calculator's headers too: they declare C functions. */
#ifdef __cplusplus
extern "C" {
#endif

#include "arithmetic/decimal.h"

/* A case read from its text, ready to run. */
typedef struct {
    uint8_t operation; /* which of the operations the table names */
    decimal a, b;
    int16_t integer; /* the decimals of "round", the exponent of "entry" */
} decimal_case;

/* Reads the case at the start of text (up to a ':' or the end); returns 0
   when the operation or an operand cannot be read. */
uint8_t decimal_case_parse(const char *text, decimal_case *parsed);
/* Runs a case read; a comparison gives -1, 0 or 1 as a decimal. */
void decimal_case_compute(const decimal_case *parsed, decimal *result);

/* Both: reads and runs the case, or returns 0. */
uint8_t decimal_case_run(const char *text, decimal *result);

/* Reads a number written as in the table ("-1.5E-7", "0.25", "12"); returns
   0 when text holds no number. */
uint8_t decimal_case_read(const char *text, decimal *value);

/* A number as the table writes it (-D.DDDDDDDDDDDE-X, or 0), or the name
   of its error; text needs room for 20 characters. */
void decimal_case_format(const decimal *value, char *text);

/* Fletcher checksum of a result's status, sign, exponent and digits. */
uint16_t decimal_case_checksum(const decimal *value);

#ifdef __cplusplus
}
#endif

#endif
