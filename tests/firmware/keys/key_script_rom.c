/* Runs a key script on the emulated chip. Once the program says it is
   waiting, the test writes the key numbers into key_script, their count into
   key_script_length, and sets key_script_given; the program then presses the
   keys one by one, drawing the display image after each as the board support
   does, and halts. The image is drawn once before the keys too, as at power-on.
   key_script_mark runs before every key and once after the last, so that the
   test can time each key. */
#include "keys/calculator.h"

#define KEY_SCRIPT_CAPACITY 192

uint8_t key_script[KEY_SCRIPT_CAPACITY];
volatile uint8_t key_script_length;
volatile uint8_t key_script_waiting;
volatile uint8_t key_script_given;
uint8_t key_script_image[LCD_BYTES];
CalculatorState key_script_state;

void key_script_mark(void) __attribute__((noinline));
void key_script_mark(void)
{
    __asm__ __volatile__("");
}

int main(void)
{
    uint8_t i;
    calculator_init(&key_script_state);
    calculator_display(&key_script_state, key_script_image);
    key_script_waiting = 1;
    while (!key_script_given)
        ;
    for (i = 0; i < key_script_length; ++i) {
        key_script_mark();
        calculator_press_key(&key_script_state, key_script[i]);
        calculator_display(&key_script_state, key_script_image);
    }
    key_script_mark();
    return 0;
}
