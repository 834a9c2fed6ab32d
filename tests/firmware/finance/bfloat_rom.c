/* Runs the binary floating point's assembly (mantissa.s and
   bfloat_operations.s) for the test on the emulated chip: once
   bfloat_ready is set, the test writes the operands and then the
   operation's number into bfloat_request; the program runs it, writes the
   result and clears bfloat_request. */
#include "arithmetic/bfloat.h"
#include "arithmetic/mantissa.h"

enum { PRODUCT = 1, QUOTIENT, ADD, SUBTRACT, SHIFT_RIGHT, NORMALIZE, BF_ADD, BF_SUB, BF_MUL };

volatile uint8_t bfloat_ready, bfloat_request;
uint16_t limbs_a[4], limbs_b[4], limbs_result[6];
uint8_t bits;
bfloat bfloat_a, bfloat_b, bfloat_result;

int main(void)
{
    uint8_t i;
    bfloat_ready = 1;
    for (;;) {
        while (!bfloat_request)
            ;
        for (i = 0; i < 4; ++i)
            limbs_result[i] = limbs_a[i];
        switch (bfloat_request) {
        case PRODUCT:
            mantissa_product(limbs_result, limbs_a, limbs_b);
            break;
        case QUOTIENT:
            mantissa_quotient(limbs_result, limbs_a, limbs_b);
            break;
        case ADD:
            bits = mantissa_add(limbs_result, limbs_b);
            break;
        case SUBTRACT:
            mantissa_subtract(limbs_result, limbs_b);
            break;
        case SHIFT_RIGHT:
            mantissa_shift_right(limbs_result, bits);
            break;
        case NORMALIZE:
            bits = mantissa_normalize(limbs_result);
            break;
        case BF_ADD:
            bf_add(&bfloat_result, &bfloat_a, &bfloat_b);
            break;
        case BF_SUB:
            bf_sub(&bfloat_result, &bfloat_a, &bfloat_b);
            break;
        case BF_MUL:
            bf_mul(&bfloat_result, &bfloat_a, &bfloat_b);
            break;
        }
        bfloat_request = 0;
    }
}
