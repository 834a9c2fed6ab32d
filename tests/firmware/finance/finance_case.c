/* Reads and runs the cases of the financial reference table. */
#include "finance_case.h"

#include "decimal_case.h"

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
static uint8_t read_tvm(const char *text, FinanceCase *c)
{
    uint8_t begin = field_is(text, "begin");
    uint8_t reg;
    text = read_periods_per_year(next_field(text), &c->tvm);
    if (!text)
        return 0;
    c->tvm.begin = begin;
    c->unknown = TVM_REGISTERS;
    for (reg = 0; reg < TVM_REGISTERS; ++reg, text = next_field(text)) {
        if (*text == '?')
            c->unknown = reg;
        else if (!decimal_case_read(text, &c->tvm.value[reg]))
            return 0;
    }
    return c->unknown != TVM_REGISTERS;
}

/* Flows up to the ':', "amount" or "amount*Nj"; entry_status is the error
   of the first that the calculator refuses. */
static uint8_t read_flows(const char *text, FinanceCase *c)
{
    decimal value;
    const char *star;
    cash_flows_clear(&c->flows);
    c->entry_status = DEC_OK;
    for (; *text && *text != ':'; text = next_field(text)) {
        if (!decimal_case_read(text, &value))
            return 0;
        if (c->entry_status == DEC_OK)
            c->entry_status = cash_flows_add(&c->flows, &value);
        for (star = text; *star && *star != ' ' && *star != '*'; ++star)
            ;
        if (*star != '*')
            continue;
        if (!decimal_case_read(star + 1, &value))
            return 0;
        if (c->entry_status == DEC_OK)
            c->entry_status = cash_flows_set_repeat(&c->flows, &value);
    }
    return 1;
}

/* "<kind> <name> ..." with, after the name, for tvm the fields of
   read_tvm, for eff "<P/YR> <nominal rate>", for npv "<P/YR> <I/YR>
   <flows>", for irr "<P/YR> <flows>". */
uint8_t finance_case_read(const char *text, FinanceCase *c)
{
    const char *parameters = next_field(next_field(text));
    if (field_is(text, "tvm")) {
        c->kind = FINANCE_CASE_TVM;
        return read_tvm(parameters, c);
    }
    if (field_is(text, "eff"))
        c->kind = FINANCE_CASE_EFF;
    else if (field_is(text, "npv"))
        c->kind = FINANCE_CASE_NPV;
    else if (field_is(text, "irr"))
        c->kind = FINANCE_CASE_IRR;
    else
        return 0;
    text = read_periods_per_year(parameters, &c->tvm);
    if (!text)
        return 0;
    if (c->kind == FINANCE_CASE_EFF)
        return decimal_case_read(text, &c->nominal);
    if (c->kind == FINANCE_CASE_NPV) {
        if (!decimal_case_read(text, &c->tvm.value[TVM_I_YR]))
            return 0;
        text = next_field(text);
    }
    return read_flows(text, c);
}

void finance_case_solve(FinanceCase *c, decimal *result)
{
    decimal rate;
    uint8_t status = DEC_OK;
    switch (c->kind) {
    case FINANCE_CASE_TVM:
        status = tvm_solve(&c->tvm, c->unknown);
        *result = c->tvm.value[c->unknown];
        break;
    case FINANCE_CASE_EFF:
        tvm_effective_rate(result, &c->tvm, &c->nominal);
        break;
    case FINANCE_CASE_NPV:
        status = c->entry_status;
        tvm_periodic_rate(&rate, &c->tvm, &c->tvm.value[TVM_I_YR]);
        cash_flows_npv(result, &c->flows, &rate);
        break;
    case FINANCE_CASE_IRR:
        status = c->entry_status;
        if (status == DEC_OK)
            status = cash_flows_irr(&rate, &c->flows);
        if (status == DEC_OK)
            tvm_annual_rate(result, &c->tvm, &rate);
        break;
    }
    if (status != DEC_OK)
        dec_make_error(result, status);
}
