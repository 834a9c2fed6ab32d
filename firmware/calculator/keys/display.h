/* The display image, and how values are shown in it: the choice between the
   fixed and the scientific form, which RND shares with the display so that
   it rounds to what is seen. */
#ifndef CALCULATOR_DISPLAY_H
#define CALCULATOR_DISPLAY_H

#include <stdint.h>

#include "calculator_state.h"
#include "lcd_layout.h"

typedef struct {
    uint8_t scientific;  /* shown as mantissa and exponent */
    uint8_t decimals;    /* digits after the point */
    decimal shown;       /* the value rounded to the digits shown */
} ValueLayout;

/* The fixed form with FIX n decimals, or with fewer when the integer part
   leaves no room for them; a value that rounds to zero there shows as 0.
   The scientific form in SCI, and for values too large for the fixed form. */
void display_layout(const CalculatorState *s, const decimal *value, ValueLayout *layout);

/* The display image: byte n / 8, bit n % 8 lights segment n of lcd_layout.h,
   ready to be copied to display RAM. */
void calculator_display(const CalculatorState *s, uint8_t image[LCD_BYTES]);

#endif
