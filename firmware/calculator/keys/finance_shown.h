/* The financial part of the calculator's state, kept in CalculatorState
   (and so across OFF): which financial value the display shows, whose
   annunciator it lights. The time-value-of-money registers and the cash
   flows are the user's data (user_data.h).

   The key dispatcher tells finance_note_key of every key before it acts on
   it, the financial keys (financial_keys.h) note the value they show, and
   the display image lights its annunciator. */
#ifndef CALCULATOR_FINANCE_SHOWN_H
#define CALCULATOR_FINANCE_SHOWN_H

#include <stdint.h>

/* The financial value shown, if any. */
enum FinancialValue {
    FINANCE_NOTHING_SHOWN,
    FINANCE_SHOWN_N,
    FINANCE_SHOWN_I_YR,
    FINANCE_SHOWN_PV,
    FINANCE_SHOWN_PMT,
    FINANCE_SHOWN_FV,
    FINANCE_SHOWN_P_YR,
    FINANCE_SHOWN_NPV,
    FINANCE_SHOWN_IRR,
    FINANCE_SHOWN_CASH_FLOW,   /* the amount of flow `flow` */
    FINANCE_SHOWN_REPEAT,      /* the Nj of flow `flow` */
    FINANCE_SHOWN_INTEREST,    /* AMORT's figures */
    FINANCE_SHOWN_PRINCIPAL,
    FINANCE_SHOWN_BALANCE
};

typedef struct {
    uint8_t shown;   /* enum FinancialValue */
    uint8_t before;  /* what was shown before the key being handled */
    uint8_t flow;    /* the cash flow last stored, shown or corrected */
} FinanceState;

/* Power-on and CLR ALL: no financial value shown. */
void finance_clear(FinanceState *f);
/* Every key but SHIFT, before the dispatcher acts on it: the value shown
   stops being a financial one unless the key shows one again. */
void finance_note_key(FinanceState *f, uint8_t key);
/* The annunciator (lcd_layout.h) of the financial value shown: only while
   one is shown. */
uint8_t finance_annunciator(const FinanceState *f);

#endif
