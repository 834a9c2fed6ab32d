/* The financial keys: the five TVM registers with P/YR, ×P/YR, BEG/END,
   CLR TVM, EFF% and NOM%, and the cash flows with CFj, Nj, CLR CF, NPV
   and IRR.

   A TVM key stores x when the key before typed it or worked it out from
   the value before (x is fresh), and otherwise solves for its register
   from the other four; STO or RCL and then a TVM key stores into it or
   shows it. The register's value shows with its annunciator. Every result
   is an ordinary value shown for further arithmetic.

   A search (I/YR, IRR) lights BUSY throughout. When ON/C stops it, the
   key changes nothing: the display shows again what it showed before. */
#include "financial_keys.h"

#include "keyboard_layout.h"

static BusyIndicator busy_indicator;

static const uint8_t tvm_keys[TVM_REGISTERS] = { KEY_N, KEY_I_YR, KEY_PV, KEY_PMT, KEY_FV };
static const uint8_t tvm_values[TVM_REGISTERS] = {
    FINANCE_SHOWN_N, FINANCE_SHOWN_I_YR, FINANCE_SHOWN_PV, FINANCE_SHOWN_PMT, FINANCE_SHOWN_FV
};

void finance_set_busy_indicator(BusyIndicator indicator)
{
    busy_indicator = indicator;
}

static void show_busy(uint8_t busy)
{
    if (busy_indicator)
        busy_indicator(busy);
}

/* Shows the financial value `shown` with its annunciator, or the error
   `status`. A register's value is not one worked out from x: a TVM key
   after it solves. */
static void show(CalculatorState *s, uint8_t status, const decimal *value, uint8_t shown)
{
    decimal error;
    if (status != DEC_OK) {
        dec_make_error(&error, status);
        value = &error;
    }
    calculator_show_result(s, value);
    s->fresh = 0;
    if (dec_status(value) == DEC_OK)
        s->finance.shown = shown;
}

/* The outcome of a key that may search: as show(), or for a search that
   ON/C stopped the display and x as they were before the key. */
static void show_outcome(CalculatorState *s, uint8_t status, const decimal *value, uint8_t shown,
                         uint8_t fresh)
{
    if (status != DEC_STOPPED) {
        show(s, status, value, shown);
        return;
    }
    s->finance.shown = s->finance.before;
    s->fresh = fresh;
}

void finance_show_outcome(CalculatorState *s, uint8_t status, const decimal *value, uint8_t shown,
                          uint8_t fresh)
{
    show_outcome(s, status, value, shown, fresh);
}

void finance_show_busy(uint8_t busy)
{
    show_busy(busy);
}

/* The TVM register of a key, or TVM_REGISTERS for another key. */
static uint8_t tvm_register(uint8_t key)
{
    uint8_t reg;
    for (reg = 0; reg < TVM_REGISTERS && tvm_keys[reg] != key; ++reg)
        ;
    return reg;
}

/* I/YR is searched for, with BUSY lit; the others have a closed form. */
static uint8_t solve(TvmRegisters *t, uint8_t reg)
{
    uint8_t status;
    if (reg != TVM_I_YR)
        return tvm_solve(t, reg);
    show_busy(1);
    status = tvm_solve(t, reg);
    show_busy(0);
    return status;
}

static void tvm_key(CalculatorState *s, uint8_t reg, uint8_t fresh)
{
    TvmRegisters *t = &s->user.tvm;
    uint8_t status = DEC_OK;
    if (fresh)
        t->value[reg] = *calculator_take_value(s);
    else
        status = solve(t, reg);
    show_outcome(s, status, &t->value[reg], tvm_values[reg], fresh);
}

/* P/YR from x. */
static void periods_per_year_key(CalculatorState *s)
{
    show(s, tvm_set_periods_per_year(&s->user.tvm, &s->x), &s->x, FINANCE_SHOWN_P_YR);
}

uint8_t financial_store_or_recall(CalculatorState *s, uint8_t key, uint8_t shifted, uint8_t recall)
{
    TvmRegisters *t = &s->user.tvm;
    uint8_t reg = tvm_register(key);
    if (shifted && key == SHIFTED_P_YR) {
        if (recall)
            show(s, DEC_OK, &t->periods_per_year, FINANCE_SHOWN_P_YR);
        else
            periods_per_year_key(s);
        return 1;
    }
    if (shifted || reg == TVM_REGISTERS)
        return 0;
    if (!recall)
        t->value[reg] = s->x;
    show(s, DEC_OK, &t->value[reg], tvm_values[reg]);
    return 1;
}

/* NPV at the periodic rate I/YR / P/YR. */
static void npv_key(CalculatorState *s)
{
    const TvmRegisters *t = &s->user.tvm;
    decimal rate, npv;
    calculator_take_value(s);
    tvm_periodic_rate(&rate, t, &t->value[TVM_I_YR]);
    cash_flows_npv(&npv, &s->user.flows, &rate);
    show(s, DEC_OK, &npv, FINANCE_SHOWN_NPV);
}

/* IRR per year, periodic IRR times P/YR in percent; it becomes I/YR, at
   which the flows' NPV is then zero. A number being typed stays as it is
   until the search ends: stopped, it is still being typed. */
static void irr_key(CalculatorState *s, uint8_t fresh)
{
    TvmRegisters *t = &s->user.tvm;
    decimal rate;
    uint8_t status;
    show_busy(1);
    status = cash_flows_irr(&rate, &s->user.flows);
    show_busy(0);
    if (status == DEC_OK) {
        tvm_annual_rate(&rate, t, &rate);
        status = dec_status(&rate);
    }
    if (status == DEC_OK)
        t->value[TVM_I_YR] = rate;
    show_outcome(s, status, &rate, FINANCE_SHOWN_IRR, fresh);
}

/* ×P/YR: the number of payments in that many years, into N. */
static void times_periods_key(CalculatorState *s)
{
    TvmRegisters *t = &s->user.tvm;
    decimal n;
    dec_mul(&n, &s->x, &t->periods_per_year);
    if (dec_status(&n) == DEC_OK)
        t->value[TVM_N] = n;
    show(s, dec_status(&n), &n, FINANCE_SHOWN_N);
}

/* The clear keys show CLEAr until the next key. Returns 0 for a key
   without a financial shifted function. */
static uint8_t shifted_key(CalculatorState *s, uint8_t key, uint8_t fresh)
{
    TvmRegisters *t = &s->user.tvm;
    decimal result;
    switch (key) {
    case SHIFTED_IRR:
        irr_key(s, fresh);
        break;
    case SHIFTED_TIMES_P_YR:
        calculator_take_value(s);
        times_periods_key(s);
        break;
    case SHIFTED_P_YR:
        calculator_take_value(s);
        periods_per_year_key(s);
        break;
    case SHIFTED_BEGIN_END:
        calculator_take_value(s);
        t->begin = !t->begin;
        break;
    case SHIFTED_CLEAR_TVM:
        calculator_take_value(s);
        tvm_clear(t);
        s->cleared = 1;
        break;
    case SHIFTED_EFFECTIVE_RATE:
        tvm_effective_rate(&result, t, calculator_take_value(s));
        calculator_show_result(s, &result);
        break;
    case SHIFTED_NOMINAL_RATE:
        tvm_nominal_rate(&result, t, calculator_take_value(s));
        calculator_show_result(s, &result);
        break;
    case SHIFTED_CLEAR_CASH_FLOWS:
        calculator_take_value(s);
        cash_flows_clear(&s->user.flows);
        s->cleared = 1;
        break;
    default:
        return 0;
    }
    return 1;
}

uint8_t financial_key(CalculatorState *s, uint8_t key, uint8_t shifted, uint8_t fresh)
{
    CashFlows *flows = &s->user.flows;
    uint8_t reg = tvm_register(key);
    if (shifted)
        return shifted_key(s, key, fresh);
    if (reg != TVM_REGISTERS) {
        tvm_key(s, reg, fresh);
    } else if (key == KEY_NPV) {
        npv_key(s);
    } else if (key == KEY_CFJ) {
        const decimal *amount = calculator_take_value(s);
        show(s, cash_flows_add(flows, amount), amount, FINANCE_SHOWN_CASH_FLOW);
        s->finance.flow = (uint8_t)(flows->count - 1);
    } else if (key == KEY_NJ) {
        const decimal *repeat = calculator_take_value(s);
        show(s, cash_flows_set_repeat(flows, repeat), repeat, FINANCE_SHOWN_REPEAT);
        s->finance.flow = (uint8_t)(flows->count - 1);
    } else {
        return 0;
    }
    return 1;
}
