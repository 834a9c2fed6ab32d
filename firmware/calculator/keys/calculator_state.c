/* The value the calculator shows. */
#include "calculator_state.h"

const decimal *calculator_take_value(CalculatorState *s)
{
    /* A typed number is finished into x only once; clearing active makes a second call return x as
       it stands. */
    if (s->entry.active) {
        entry_value(&s->entry, &s->x);
        s->entry.active = 0;
    }
    return &s->x;
}

void calculator_show_result(CalculatorState *s, const decimal *value)
{
    s->entry.active = 0;
    s->error = dec_status(value);
    /* On an error x keeps its old value and only the error is shown. */
    if (s->error != DEC_OK)
        return;
    s->x = *value;
    s->operand_ready = 1;
    s->fresh = 1;
}
