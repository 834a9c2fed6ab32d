/* Runs the mantissa arithmetic (mantissa.s) for the test on the emulated
   chip: once mantissa_ready is set, the test writes the operands and then
   the kernel's number into mantissa_request; the program runs it, writes
   the result and clears mantissa_request. */
#include "mantissa.h"

enum { PRODUCT = 1, QUOTIENT, ADD, SUBTRACT, SHIFT_RIGHT, NORMALIZE };

volatile uint8_t mantissa_ready, mantissa_request;
uint16_t mantissa_a[4], mantissa_b[4], mantissa_result[6];
uint8_t mantissa_bits;

int main(void)
{
    uint8_t i;
    mantissa_ready = 1;
    for (;;) {
        while (!mantissa_request)
            ;
        for (i = 0; i < 4; ++i)
            mantissa_result[i] = mantissa_a[i];
        switch (mantissa_request) {
        case PRODUCT:
            mantissa_product(mantissa_result, mantissa_a, mantissa_b);
            break;
        case QUOTIENT:
            mantissa_quotient(mantissa_result, mantissa_a, mantissa_b);
            break;
        case ADD:
            mantissa_bits = mantissa_add(mantissa_result, mantissa_b);
            break;
        case SUBTRACT:
            mantissa_subtract(mantissa_result, mantissa_b);
            break;
        case SHIFT_RIGHT:
            mantissa_shift_right(mantissa_result, mantissa_bits);
            break;
        case NORMALIZE:
            mantissa_bits = mantissa_normalize(mantissa_result);
            break;
        }
        mantissa_request = 0;
    }
}
