/* The display driver: the display controller, the calculator's image in
   display RAM (segments as lcd_layout.h numbers them, so that the face and
   the firmware agree), and the BUSY annunciator. */
#ifndef CALCULATOR_LCD_H
#define CALCULATOR_LCD_H

#include <stdint.h>

#include "keys/calculator.h"

void lcd_on(void);
/* Blank: the controller stops showing display RAM, which keeps its bytes. */
void lcd_off(void);
/* The calculator's display image; only the bytes that change are written. */
void lcd_show(const CalculatorState *s);
/* BUSY on (1) or off (0) over what is shown, while a long solution runs
   (finance_set_busy_indicator). */
void lcd_busy(uint8_t busy);

#endif
