/* Reads and runs the cases of the financial reference table. */
#include "finance_case.h"

#include "cash_flows.h"
#include "decimal_case.h"
#include "tvm.h"

/* The field after the one at text; fields are separated by spaces. */
static const char *next_field(const char *text)
{
    while (*text && *text != ' ')
        ++text;
    while (*text == ' ')
        ++text;
    return text;
}

static uint8_t field_is(const char *text, const char *word)
{
    while (*word && *text == *word) {
        ++text;
        ++word;
    }
    return *word == 0 && (*text == ' ' || *text == 0);
}

/* "<P/YR>" as the first field: returns the text after it, or 0. */
static const char *read_periods_per_year(const char *text, TvmRegisters *t)
{
    decimal periods;
    tvm_init(t);
    if (!decimal_case_read(text, &periods) || tvm_set_periods_per_year(t, &periods) != DEC_OK)
        return 0;
    return next_field(text);
}

/* "<end|begin> <P/YR> <N> <I/YR> <PV> <PMT> <FV>", one of the five "?". */
static uint8_t run_tvm(const char *text, decimal *result)
{
    TvmRegisters t;
    uint8_t begin = field_is(text, "begin");
    uint8_t reg, unknown = TVM_REGISTERS, status;
    text = read_periods_per_year(next_field(text), &t);
    if (!text)
        return 0;
    t.begin = begin;
    for (reg = 0; reg < TVM_REGISTERS; ++reg, text = next_field(text)) {
        if (*text == '?')
            unknown = reg;
        else if (!decimal_case_read(text, &t.value[reg]))
            return 0;
    }
    if (unknown == TVM_REGISTERS)
        return 0;
    status = tvm_solve(&t, unknown);
    if (status == DEC_OK)
        *result = t.value[unknown];
    else
        dec_make_error(result, status);
    return 1;
}

/* "<P/YR> <nominal rate>" */
static uint8_t run_eff(const char *text, decimal *result)
{
    TvmRegisters t;
    decimal nominal;
    text = read_periods_per_year(text, &t);
    if (!text || !decimal_case_read(text, &nominal))
        return 0;
    tvm_effective_rate(result, &t, &nominal);
    return 1;
}

/* Flows up to the ':', "amount" or "amount*Nj"; the status of the first
   that the calculator refuses. */
static uint8_t read_flows(const char *text, CashFlows *flows, uint8_t *status)
{
    decimal value;
    const char *c;
    cash_flows_clear(flows);
    *status = DEC_OK;
    for (; *text && *text != ':'; text = next_field(text)) {
        if (!decimal_case_read(text, &value))
            return 0;
        if (*status == DEC_OK)
            *status = cash_flows_add(flows, &value);
        for (c = text; *c && *c != ' ' && *c != '*'; ++c)
            ;
        if (*c != '*')
            continue;
        if (!decimal_case_read(c + 1, &value))
            return 0;
        if (*status == DEC_OK)
            *status = cash_flows_set_repeat(flows, &value);
    }
    return 1;
}

/* "<P/YR> <I/YR> <flows>" or, for the IRR, "<P/YR> <flows>". */
static uint8_t run_cash_flows(const char *text, uint8_t irr, decimal *result)
{
    TvmRegisters t;
    CashFlows flows;
    decimal rate;
    uint8_t status;
    text = read_periods_per_year(text, &t);
    if (!text)
        return 0;
    if (!irr) {
        if (!decimal_case_read(text, &t.value[TVM_I_YR]))
            return 0;
        text = next_field(text);
    }
    if (!read_flows(text, &flows, &status))
        return 0;
    if (status == DEC_OK && irr)
        status = cash_flows_irr(&rate, &flows);
    if (status != DEC_OK) {
        dec_make_error(result, status);
    } else if (irr) {
        tvm_annual_rate(result, &t, &rate);
    } else {
        tvm_periodic_rate(&rate, &t, &t.value[TVM_I_YR]);
        cash_flows_npv(result, &flows, &rate);
    }
    return 1;
}

uint8_t finance_case_run(const char *text, decimal *result)
{
    const char *parameters = next_field(next_field(text));
    if (field_is(text, "tvm"))
        return run_tvm(parameters, result);
    if (field_is(text, "eff"))
        return run_eff(parameters, result);
    if (field_is(text, "npv"))
        return run_cash_flows(parameters, 0, result);
    if (field_is(text, "irr"))
        return run_cash_flows(parameters, 1, result);
    return 0;
}
