/* The key dispatcher: SHIFT, the keys that wait for a digit (DISP, STO,
   RCL), the error that the next key clears, and each key's function. */
#include "calculator.h"

#include "arithmetic/transcendental.h"
#include "chain.h"
#include "display.h"
#include "financial_keys.h"
#include "keyboard_layout.h"
#include "review_keys.h"

#define NOT_A_DIGIT 0xFF

static const uint8_t digit_keys[10] = {
    KEY_DIGIT_0, KEY_DIGIT_1, KEY_DIGIT_2, KEY_DIGIT_3, KEY_DIGIT_4,
    KEY_DIGIT_5, KEY_DIGIT_6, KEY_DIGIT_7, KEY_DIGIT_8, KEY_DIGIT_9
};

static uint8_t key_digit(uint8_t key)
{
    uint8_t digit;
    for (digit = 0; digit < sizeof digit_keys; ++digit)
        if (digit_keys[digit] == key)
            return digit;
    return NOT_A_DIGIT;
}

/* Everything but the user's data. */
static void clear_work(CalculatorState *s)
{
    chain_clear(s);
    dec_zero(&s->repeat_operand);
    finance_clear(&s->finance);
    dec_zero(&s->amortization.interest);
    dec_zero(&s->amortization.principal);
    dec_zero(&s->amortization.balance);
    s->shift = 0;
    s->awaiting = AWAIT_NOTHING;
    s->error = DEC_OK;
    s->fresh = 0;
    s->cleared = 0;
}

static void clear_all(CalculatorState *s)
{
    user_data_clear(&s->user);
    clear_work(s);
}

void calculator_init(CalculatorState *s)
{
    if (!user_data_whole(&s->user))
        user_data_init(&s->user);
    clear_work(s);
}

typedef void (*UnaryFunction)(decimal *result, const decimal *x);

static void reciprocal(decimal *result, const decimal *x)
{
    decimal one;
    dec_from_int(&one, 1);
    dec_div(result, &one, x);
}

static void square(decimal *result, const decimal *x)
{
    dec_mul(result, x, x);
}

static void apply_unary(CalculatorState *s, UnaryFunction function)
{
    decimal result;
    function(&result, calculator_take_value(s));
    calculator_show_result(s, &result);
}

/* RND: the value as the display shows it. */
static void round_shown(CalculatorState *s)
{
    ValueLayout layout;
    display_layout(s, calculator_take_value(s), &layout);
    calculator_show_result(s, &layout.shown);
}

static void add_to_memory(CalculatorState *s, uint8_t subtract)
{
    decimal sum;
    const decimal *x = calculator_take_value(s);
    if (subtract)
        dec_sub(&sum, &s->user.memory, x);
    else
        dec_add(&sum, &s->user.memory, x);
    if (dec_status(&sum) != DEC_OK)
        calculator_show_result(s, &sum);
    else
        s->user.memory = sum;
}

/* Shows the count; x has gone into the data, so a TVM key after it solves. */
static void add_statistics(CalculatorState *s, uint8_t remove)
{
    decimal count;
    statistics_add(&s->user.statistics, calculator_take_value(s), remove, &count);
    calculator_show_result(s, &count);
    s->fresh = 0;
}

static void show_statistic(CalculatorState *s, void (*statistic)(const Statistics *, decimal *))
{
    decimal result;
    calculator_take_value(s);
    statistic(&s->user.statistics, &result);
    calculator_show_result(s, &result);
}

/* The number being typed; a digit or point after anything else starts a new one. */
static NumberEntry *typing(CalculatorState *s)
{
    if (!s->entry.active) {
        entry_start(&s->entry);
        s->operand_ready = 1;
    }
    return &s->entry;
}

/* ± negates the number being typed, or the value shown; where the display
   waits for a number (after an operation key, ON/C or INPUT) it starts
   that number, negative. */
static void change_sign(CalculatorState *s)
{
    decimal negated;
    if (!s->operand_ready)
        typing(s);
    if (s->entry.active) {
        entry_change_sign(&s->entry);
        return;
    }
    dec_neg(&negated, &s->x);
    calculator_show_result(s, &negated);
}

static void backspace(CalculatorState *s)
{
    decimal zero;
    if (s->entry.active) {
        entry_backspace(&s->entry);
        return;
    }
    dec_zero(&zero);
    calculator_show_result(s, &zero);
}

/* ON/C clears the number being typed, or else the whole calculation. */
static void clear(CalculatorState *s)
{
    if (!s->entry.active) {
        chain_clear(s);
        return;
    }
    s->entry.active = 0;
    dec_zero(&s->x);
    s->operand_ready = 0;
}

/* The key that follows DISP, STO or RCL (SHIFT does not end the wait): a
   digit, or for STO and RCL a TVM key or SHIFT I/YR; ON/C just ends the
   wait. Returns 0 when it is not one they take: the wait is then over and
   the key does its own work. */
static uint8_t complete_awaited(CalculatorState *s, uint8_t awaited, uint8_t key, uint8_t shifted)
{
    uint8_t digit = key_digit(key);
    if (awaited != AWAIT_DISPLAY_FORMAT &&
        financial_store_or_recall(s, key, shifted, awaited == AWAIT_RECALL))
        return 1;
    if (awaited != AWAIT_DISPLAY_FORMAT && !shifted &&
        review_store_or_recall(s, key, awaited == AWAIT_RECALL))
        return 1;
    if (shifted)
        return 0;
    if (key == KEY_ON_CLEAR)
        return 1;
    if (awaited == AWAIT_DISPLAY_FORMAT && key == KEY_POINT) {
        s->user.scientific = 1;
        return 1;
    }
    if (awaited == AWAIT_RECALL && key == KEY_MEMORY_PLUS) {
        calculator_show_result(s, &s->user.memory);
        return 1;
    }
    if (digit == NOT_A_DIGIT)
        return 0;
    if (awaited == AWAIT_DISPLAY_FORMAT) {
        s->user.decimals = digit;
        s->user.scientific = 0;
    } else if (awaited == AWAIT_STORE) {
        s->user.registers[digit] = s->x;
    } else {
        calculator_show_result(s, &s->user.registers[digit]);
    }
    return 1;
}

/* Returns 0 for a key without a shifted function: it then does its own.
   `fresh`: the key before typed x or worked it out. */
static uint8_t press_shifted(CalculatorState *s, uint8_t key, uint8_t fresh)
{
    switch (key) {
    case SHIFTED_CLEAR_ALL:
        clear_all(s);
        break;
    case SHIFTED_MEMORY_MINUS:
        add_to_memory(s, 1);
        break;
    case SHIFTED_ROUND:
        round_shown(s);
        break;
    case SHIFTED_PERCENT_CHANGE:
        chain_percent_change(s);
        break;
    case SHIFTED_PERCENT_OF_TOTAL:
        chain_percent_of_total(s);
        break;
    case SHIFTED_MARGIN:
        chain_margin(s);
        break;
    case SHIFTED_LN:
        apply_unary(s, dec_ln);
        break;
    case SHIFTED_EXP:
        apply_unary(s, dec_exp);
        break;
    case SHIFTED_LOG:
        apply_unary(s, dec_log10);
        break;
    case SHIFTED_POWER_OF_TEN:
        apply_unary(s, dec_exp10);
        break;
    case SHIFTED_EXPONENT:
        entry_add_exponent(typing(s));
        break;
    case SHIFTED_SIGMA_MINUS:
        add_statistics(s, 1);
        break;
    case SHIFTED_MEAN:
        show_statistic(s, statistics_mean);
        break;
    case SHIFTED_STANDARD_DEVIATION:
        show_statistic(s, statistics_deviation);
        break;
    case SHIFTED_AMORTIZE:
        amortization_key(s, fresh);
        break;
    case SHIFTED_CLEAR_STATISTICS:
        calculator_take_value(s);
        statistics_clear(&s->user.statistics);
        s->cleared = 1;
        break;
    default:
        return financial_key(s, key, 1, fresh);
    }
    return 1;
}

static void press(CalculatorState *s, uint8_t key, uint8_t fresh)
{
    uint8_t digit;
    switch (key) {
    case KEY_POINT:
        entry_add_point(typing(s));
        break;
    case KEY_CHANGE_SIGN:
        change_sign(s);
        break;
    case KEY_BACKSPACE:
        backspace(s);
        break;
    case KEY_ON_CLEAR:
        clear(s);
        break;
    case KEY_PLUS:
        chain_operator(s, OPERATION_ADD);
        break;
    case KEY_MINUS:
        chain_operator(s, OPERATION_SUBTRACT);
        break;
    case KEY_MULTIPLY:
        chain_operator(s, OPERATION_MULTIPLY);
        break;
    case KEY_DIVIDE:
        chain_operator(s, OPERATION_DIVIDE);
        break;
    case KEY_POWER:
        chain_operator(s, OPERATION_POWER);
        break;
    case KEY_EQUALS:
        if (!review_next(s))
            chain_equals(s);
        break;
    case KEY_PERCENT:
        chain_percent(s);
        break;
    case KEY_SWAP:
        chain_swap(s);
        break;
    case KEY_INPUT:
        chain_input(s);
        break;
    case KEY_RECIPROCAL:
        apply_unary(s, reciprocal);
        break;
    case KEY_SQUARE:
        apply_unary(s, square);
        break;
    case KEY_SQUARE_ROOT:
        apply_unary(s, dec_sqrt);
        break;
    case KEY_MEMORY_PLUS:
        add_to_memory(s, 0);
        break;
    case KEY_SIGMA_PLUS:
        add_statistics(s, 0);
        break;
    case KEY_DISPLAY_FORMAT:
        calculator_take_value(s);
        s->awaiting = AWAIT_DISPLAY_FORMAT;
        break;
    case KEY_STO:
        calculator_take_value(s);
        s->awaiting = AWAIT_STORE;
        break;
    case KEY_RCL:
        s->awaiting = AWAIT_RECALL;
        break;
    default:
        digit = key_digit(key);
        if (digit != NOT_A_DIGIT)
            entry_add_digit(typing(s), digit);
        else
            financial_key(s, key, 0, fresh);
        break;
    }
}

/* The keys that go on with the number being typed, or clear it, rather
   than take it: the digits, the point, ± and EEX, ON/C, ←, and RCL, which
   waits for the register to show in its place (SHIFT ← and SHIFT RCL,
   MAR and NOM%, take it). */
static uint8_t keeps_entry(uint8_t key, uint8_t shifted)
{
    return key_digit(key) != NOT_A_DIGIT || key == KEY_POINT || key == KEY_CHANGE_SIGN ||
           key == KEY_ON_CLEAR || ((key == KEY_BACKSPACE || key == KEY_RCL) && !shifted);
}

/* A key that takes a number typed beyond the range (99 EEX 99) shows its
   error instead of doing its work; returns 1 then. */
static uint8_t entry_out_of_range(CalculatorState *s, uint8_t key, uint8_t shifted)
{
    decimal value;
    if (!s->entry.active || keeps_entry(key, shifted))
        return 0;
    entry_value(&s->entry, &value);
    if (dec_status(&value) == DEC_OK)
        return 0;
    calculator_show_result(s, &value);
    return 1;
}

/* Every key but SHIFT ends what the key before left to show (CLEAr) and
   starts with x not fresh: the key makes it fresh by typing it or by
   working it out (calculator_show_result), for a TVM key after it. */
uint8_t calculator_press_key(CalculatorState *s, uint8_t key)
{
    uint8_t awaited = s->awaiting;
    uint8_t shifted = s->shift;
    uint8_t fresh = s->fresh;
    uint8_t outcome = KEY_DONE;
    finance_note_key(&s->finance, key);
    if (key == KEY_SHIFT && s->error == DEC_OK) {
        s->shift = !shifted;
        return KEY_DONE;
    }
    s->shift = 0;
    s->awaiting = AWAIT_NOTHING;
    s->fresh = 0;
    s->cleared = 0;
    if (s->error != DEC_OK) {
        chain_clear(s);
        s->error = DEC_OK;
    } else if (shifted && key == SHIFTED_OFF) {
        outcome = KEY_POWER_OFF;
    } else if (awaited == AWAIT_NOTHING || !complete_awaited(s, awaited, key, shifted)) {
        if (!entry_out_of_range(s, key, shifted) && (!shifted || !press_shifted(s, key, fresh)))
            press(s, key, fresh);
    }
    if (s->entry.active)
        s->fresh = 1;
    return outcome;
}
