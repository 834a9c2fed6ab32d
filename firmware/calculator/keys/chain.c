/* The arithmetic chain. */
#include "chain.h"

#include "arithmetic/transcendental.h"

/* The default case sends OPERATION_POWER, and any other value, to dec_pow; a is the left operand. */
static void apply(uint8_t operation, decimal *result, const decimal *a, const decimal *b)
{
    switch (operation) {
    case OPERATION_ADD:
        dec_add(result, a, b);
        break;
    case OPERATION_SUBTRACT:
        dec_sub(result, a, b);
        break;
    case OPERATION_MULTIPLY:
        dec_mul(result, a, b);
        break;
    case OPERATION_DIVIDE:
        dec_div(result, a, b);
        break;
    default:
        dec_pow(result, a, b);
        break;
    }
}

/* The result stands on its own: = has nothing to work out or repeat, nor
   Δ% a base kept by INPUT. */
static void end_chain(CalculatorState *s)
{
    s->pending = OPERATION_NONE;
    s->repeat = OPERATION_NONE;
    s->input_held = 0;
}

void chain_operator(CalculatorState *s, uint8_t operation)
{
    const decimal *x = calculator_take_value(s);
    if (s->pending != OPERATION_NONE) {
        decimal result;
        /* Two operation keys in a row: the newer replaces the pending one unworked, so 5 + × 3 =
           gives 15. */
        if (!s->operand_ready) {
            s->pending = operation;
            return;
        }
        /* The pending operation works on y and x: 2 + 3 × (with 3 typed) shows 5 before × waits. */
        apply(s->pending, &result, &s->y, x);
        calculator_show_result(s, &result);
        /* On an error y and the pending operation stay as they were. */
        if (s->error != DEC_OK)
            return;
    }
    /* x points at s->x, so y takes the result just shown, or the value keyed when nothing was
       pending. */
    s->y = s->x;
    s->pending = operation;
    s->operand_ready = 0;
    s->input_held = 0;
    /* It waits for its second operand: a TVM key solves for one. */
    s->fresh = 0;
}

void chain_equals(CalculatorState *s)
{
    const decimal *x = calculator_take_value(s);
    decimal result;
    if (s->pending != OPERATION_NONE) {
        /* The operation and its second operand are kept for a further =: 2 × 3 = shows 6, and =
           again shows 18. */
        s->repeat = s->pending;
        s->repeat_operand = *x;
        apply(s->pending, &result, &s->y, x);
        s->pending = OPERATION_NONE;
    } else if (s->repeat != OPERATION_NONE) {
        /* A repeat takes the shown value as its left operand. */
        apply(s->repeat, &result, x, &s->repeat_operand);
    } else {
        result = *x;
    }
    calculator_show_result(s, &result);
}

void chain_percent(CalculatorState *s)
{
    const decimal *x = calculator_take_value(s);
    decimal hundred, result;
    dec_from_int(&hundred, 100);
    switch (s->pending) {
    /* For + and −, 200 + 5 % shows 10 and leaves + pending, so = then gives 210. */
    case OPERATION_ADD:
    case OPERATION_SUBTRACT:
    case OPERATION_MULTIPLY:
        dec_mul(&result, &s->y, x);
        dec_div(&result, &result, &hundred);
        if (s->pending == OPERATION_MULTIPLY)
            end_chain(s);
        break;
    /* 50 ÷ 200 % gives 50 × 100 / 200 = 25. */
    case OPERATION_DIVIDE:
        dec_mul(&result, &s->y, &hundred);
        dec_div(&result, &result, x);
        end_chain(s);
        break;
    /* Nothing pending, or yˣ, gives x / 100 and leaves the pending operation as it is. */
    default:
        dec_div(&result, x, &hundred);
        break;
    }
    calculator_show_result(s, &result);
}

/* `part` in percent of `whole`: the result stands on its own. */
static void show_percent(CalculatorState *s, const decimal *part, const decimal *whole)
{
    decimal hundred, result;
    dec_from_int(&hundred, 100);
    dec_mul(&result, part, &hundred);
    dec_div(&result, &result, whole);
    end_chain(s);
    calculator_show_result(s, &result);
}

void chain_percent_change(CalculatorState *s)
{
    const decimal *x = calculator_take_value(s);
    decimal change;
    /* From 80 kept to 100 shown: 20 × 100 / 80 = 25. */
    dec_sub(&change, x, &s->y);
    show_percent(s, &change, &s->y);
}

void chain_percent_of_total(CalculatorState *s)
{
    show_percent(s, calculator_take_value(s), &s->y);
}

void chain_margin(CalculatorState *s)
{
    /* Cost 80 kept, price 100 shown: 20 × 100 / 100 = 20. */
    const decimal *price = calculator_take_value(s);
    decimal gain;
    dec_sub(&gain, price, &s->y);
    show_percent(s, &gain, price);
}

void chain_swap(CalculatorState *s)
{
    /* Copied first, since showing y overwrites x. */
    decimal shown = *calculator_take_value(s);
    calculator_show_result(s, &s->y);
    s->y = shown;
    s->input_held = 0;
}

void chain_input(CalculatorState *s)
{
    s->y = *calculator_take_value(s);
    /* end_chain clears input_held, so it is set after the call. */
    end_chain(s);
    s->operand_ready = 0;
    s->input_held = 1;
}

void chain_clear(CalculatorState *s)
{
    /* A number being typed is dropped, not finished into x. */
    s->entry.active = 0;
    dec_zero(&s->x);
    dec_zero(&s->y);
    end_chain(s);
    s->operand_ready = 0;
}
