/* The calculator's firmware: start-up after a reset, then one key at a time
   from the keyboard's queue to the key dispatcher (calculator.h), and the
   display after each. Between keys the CPU sleeps. OFF blanks the display
   and stands the chip by until ON/C; the calculator's state stays in RAM
   meanwhile and comes back as it was. ON/C typed while a rate is searched
   for, or an amortization schedule worked out, stops it. The user's data
   is sealed after every key, so that a state saved between keys gives it
   whole to a new build. */
#include <interrupts.h>

#include "finance/rate_solver.h"
#include "keyboard.h"
#include "keyboard_layout.h"
#include "keys/calculator.h"
#include "keys/financial_keys.h"
#include "lcd.h"
#include "power.h"
#include "tick.h"

/* Kept through a reset (abacor.ld): a new build takes the user's data over
   from the block the emulator writes there, which the descriptor names. */
static CalculatorState calculator __attribute__((section(".udata")));

const UserDataDescriptor user_data_descriptor __attribute__((section(".udesc"))) = {
    USER_DATA_MAGIC, USER_DATA_VERSION, (uint16_t)&calculator.user, sizeof calculator.user
};

/* The rate solver's stop request, which the amortization asks too. The
   ON/C is taken, and the keys typed before it go with it: they were meant
   for the result that the search no longer gives. */
static uint8_t on_clear_typed(void)
{
    return keyboard_take_through(KEY_ON_CLEAR);
}

static uint8_t next_key(void)
{
    uint8_t key;
    power_wait_until(keyboard_has_key);
    key = keyboard_take_key();
    enable_interrupts();
    return key;
}

/* Keys pressed once OFF has come, and the ON/C that wakes the calculator
   (counted by the keyboard as it wakes), are not keys for the dispatcher. */
static void switch_off(void)
{
    power_wait_until(keyboard_all_up);
    keyboard_forget_keys();
    lcd_off();
    power_standby();
    keyboard_forget_keys();
    lcd_on();
}

int main(void)
{
    power_init();
    tick_init(keyboard_tick);
    keyboard_init();
    finance_set_busy_indicator(lcd_busy);
    rate_solver_set_stop_request(on_clear_typed);
    calculator_init(&calculator);
    lcd_show(&calculator);
    lcd_on();
    enable_interrupts();

    for (;;) {
        uint8_t key = next_key();
        uint8_t outcome = calculator_press_key(&calculator, key);
        user_data_seal(&calculator.user);
        if (outcome == KEY_POWER_OFF)
            switch_off();
        lcd_show(&calculator);
    }
}
