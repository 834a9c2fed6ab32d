/* Which financial value the display shows. */
#include "finance_shown.h"

#include "keyboard_layout.h"
#include "lcd_layout.h"

/* The annunciator of each financial value. */
static const uint8_t annunciators[] = {
    [FINANCE_SHOWN_N] = LCD_N,
    [FINANCE_SHOWN_I_YR] = LCD_I_YR,
    [FINANCE_SHOWN_PV] = LCD_PV,
    [FINANCE_SHOWN_PMT] = LCD_PMT,
    [FINANCE_SHOWN_FV] = LCD_FV,
    [FINANCE_SHOWN_P_YR] = LCD_P_YR,
    [FINANCE_SHOWN_NPV] = LCD_NPV,
    [FINANCE_SHOWN_IRR] = LCD_IRR,
    [FINANCE_SHOWN_CASH_FLOW] = LCD_CF,
    [FINANCE_SHOWN_REPEAT] = LCD_CF,
    /* AMORT's figures: the interest by the rate, the principal by the
       payment and the balance by the loan, whose signs they have. */
    [FINANCE_SHOWN_INTEREST] = LCD_I_YR,
    [FINANCE_SHOWN_PRINCIPAL] = LCD_PMT,
    [FINANCE_SHOWN_BALANCE] = LCD_PV
};

void finance_clear(FinanceState *f)
{
    f->shown = FINANCE_NOTHING_SHOWN;
    f->before = FINANCE_NOTHING_SHOWN;
    f->flow = 0;
}

void finance_note_key(FinanceState *f, uint8_t key)
{
    if (key == KEY_SHIFT)
        return;
    f->before = f->shown;
    f->shown = FINANCE_NOTHING_SHOWN;
}

uint8_t finance_annunciator(const FinanceState *f)
{
    return annunciators[f->shown];
}
