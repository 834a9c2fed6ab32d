/* No financial functions yet: their keys do nothing. */
#include "financial_keys.h"

void financial_key(CalculatorState *s, uint8_t key, uint8_t shifted)
{
    (void)s;
    (void)key;
    (void)shifted;
}
