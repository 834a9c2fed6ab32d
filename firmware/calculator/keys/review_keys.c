/* AMORT and the cash flows' review. */
#include "review_keys.h"

#include "finance/amortization.h"
#include "financial_keys.h"
#include "keyboard_layout.h"

/* The number x, also while it is being typed, which stays typed until
   the key succeeds. */
static void peek_value(const CalculatorState *s, decimal *x)
{
    /* Reading the entry without finishing it leaves the number still being typed if AMORT is
       stopped. */
    if (s->entry.active)
        entry_value(&s->entry, x);
    else
        *x = s->x;
}

static void show(CalculatorState *s, uint8_t status, const decimal *value, uint8_t shown)
{
    /* The fresh of 0 matters only for DEC_STOPPED, which is the one status where show_outcome
       restores x. */
    finance_show_outcome(s, status, value, shown, 0);
}

/* After one of AMORT's figures, the next one; returns 0 after anything else. */
static uint8_t next_amortization_figure(CalculatorState *s)
{
    const Amortization *a = &s->amortization;
    /* This reads finance.before because the figure shown before this key is what decides the next
       one. */
    switch (s->finance.before) {
    case FINANCE_SHOWN_INTEREST:
        show(s, DEC_OK, &a->principal, FINANCE_SHOWN_PRINCIPAL);
        return 1;
    case FINANCE_SHOWN_PRINCIPAL:
        show(s, DEC_OK, &a->balance, FINANCE_SHOWN_BALANCE);
        return 1;
    case FINANCE_SHOWN_BALANCE:
        show(s, DEC_OK, &a->interest, FINANCE_SHOWN_INTEREST);
        return 1;
    default:
        return 0;
    }
}

void amortization_key(CalculatorState *s, uint8_t fresh)
{
    decimal x;
    int16_t first = 1, last = 0;
    uint8_t status;
    if (next_amortization_figure(s))
        return;
    peek_value(s, &x);
    /* An x that isn't an integer sets last to 0, and so does a held y that isn't an integer. */
    if (!dec_to_int(&x, &last) || (s->input_held && !dec_to_int(&s->y, &first)))
        last = 0;
    finance_show_busy(1);
    status = amortize(&s->amortization, &s->user.tvm, first, last,
                      s->user.scientific ? AMORTIZATION_UNROUNDED : (int8_t)s->user.decimals);
    finance_show_busy(0);
    /* Only a run that was not stopped uses up x and the INPUT. A stopped run leaves both as they
       were. */
    if (status != DEC_STOPPED) {
        calculator_take_value(s);
        s->input_held = 0;
    }
    finance_show_outcome(s, status, &s->amortization.interest, FINANCE_SHOWN_INTEREST, fresh);
}

/* Flow j's amount or Nj, j becoming the flow that STO corrects. */
static void show_flow(CalculatorState *s, uint8_t j, uint8_t shown)
{
    const CashFlows *flows = &s->user.flows;
    decimal value;
    /* An index past the last flow shows DEC_INVALID and keeps x. */
    if (j >= flows->count) {
        show(s, DEC_INVALID, &s->x, shown);
        return;
    }
    if (shown == FINANCE_SHOWN_CASH_FLOW)
        cash_flows_amount(&value, flows, j);
    else
        dec_from_int(&value, flows->repeat[j]);
    show(s, DEC_OK, &value, shown);
    /* Remembering j lets STO correct this flow and lets = go on from it. */
    s->finance.flow = j;
}

uint8_t review_next(CalculatorState *s)
{
    uint8_t next_flow;
    /* With an operation pending, = belongs to the arithmetic, not to the review. */
    if (s->pending != OPERATION_NONE)
        return 0;
    switch (s->finance.before) {
    case FINANCE_SHOWN_CASH_FLOW:
        show_flow(s, s->finance.flow, FINANCE_SHOWN_REPEAT);
        return 1;
    case FINANCE_SHOWN_REPEAT:
        next_flow = (uint8_t)(s->finance.flow + 1);
        /* After the last flow, the review wraps to flow 0. With 3 flows, showing flow 2's Nj,
           next_flow is 3, so CF0 shows. */
        show_flow(s, next_flow < s->user.flows.count ? next_flow : 0, FINANCE_SHOWN_CASH_FLOW);
        return 1;
    default:
        return next_amortization_figure(s);
    }
}

uint8_t review_store_or_recall(CalculatorState *s, uint8_t key, uint8_t recall)
{
    CashFlows *flows = &s->user.flows;
    uint8_t shown = key == KEY_CFJ ? FINANCE_SHOWN_CASH_FLOW : FINANCE_SHOWN_REPEAT;
    uint8_t j = s->finance.flow;
    int16_t number;
    uint8_t status;
    if (key != KEY_CFJ && key != KEY_NJ)
        return 0;
    if (recall) {
        /* A negative index, one that isn't an integer, or one past the last flow becomes
           CASH_FLOWS_MAX, which is beyond any flow held, so show_flow shows the error. */
        if (!dec_to_int(calculator_take_value(s), &number) || number < 0 || number >= flows->count)
            number = CASH_FLOWS_MAX;
        show_flow(s, (uint8_t)number, shown);
        return 1;
    }
    /* STO stores x as it stands, into the flow last stored, shown or corrected. */
    if (key == KEY_CFJ)
        status = cash_flows_replace(flows, j, &s->x);
    else
        status = cash_flows_set_repeat_of(flows, j, &s->x);
    /* On success, the flow is shown as now held. On failure, the error is shown and the flow stays
       unchanged. */
    if (status == DEC_OK)
        show_flow(s, j, shown);
    else
        show(s, status, &s->x, shown);
    return 1;
}
