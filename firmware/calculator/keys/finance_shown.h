/* The financial part of the calculator's state, kept in CalculatorState
   (and so across OFF): which financial value the display shows. The
   time-value-of-money registers and the cash flows are the user's data
   (user_data.h).

   The key dispatcher hands the financial keys to financial_key
   (financial_keys.h), tells finance_note_key of every key before it acts on
   it, and lights finance_annunciators in the display image. */
#ifndef CALCULATOR_FINANCE_H
#define CALCULATOR_FINANCE_H

#include <stdint.h>

#include "finance/tvm.h"
#include "lcd_layout.h"

/* `shown` when the display shows no financial value. */
#define FINANCE_NOTHING_SHOWN 0

typedef struct {
    uint8_t shown;   /* the annunciator (LCD_N ... LCD_IRR) of the value shown */
    uint8_t before;  /* what was shown before the key being handled */
} FinanceState;

/* Power-on and CLR ALL: no financial value shown. */
void finance_clear(FinanceState *f);
/* Every key but SHIFT, before the dispatcher acts on it: the value shown
   stops being a financial one unless the key shows one again. */
void finance_note_key(FinanceState *f, uint8_t key);
/* BEGIN in BEGIN mode, and the annunciator of the value shown. */
void finance_annunciators(const FinanceState *f, const TvmRegisters *t, uint8_t image[LCD_BYTES]);

/* Called with 1 before a key's solution that searches (I/YR and IRR) and
   with 0 after it, so that the board support can light BUSY meanwhile. */
typedef void (*BusyIndicator)(uint8_t busy);
void finance_set_busy_indicator(BusyIndicator indicator);

#endif
