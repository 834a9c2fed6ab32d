/* The keyboard: waits for keys on the row lines' interrupt inputs, scans the
   matrix when a row moves, settles with the tick, and queues the keys in the
   order they were pressed, so that none is lost while the calculator is busy:
   32 wait at most, and a key that finds no room is dropped.
   One key counts at a time: keys held together count only as each is left
   alone. */
#ifndef CALCULATOR_KEYBOARD_H
#define CALCULATOR_KEYBOARD_H

#include <stdint.h>

/* Rows on their interrupt inputs, waiting for a press. */
void keyboard_init(void);

/* The oldest key pressed and not yet taken, by its number in
   keyboard_layout.h, or NO_KEY (key_matrix.h). */
uint8_t keyboard_take_key(void);
uint8_t keyboard_has_key(void);
/* Whether `key` waits in the queue; if so it is taken, and with it every
   key queued before it. */
uint8_t keyboard_take_through(uint8_t key);
/* Drops every key not yet taken. */
void keyboard_forget_keys(void);

/* No key is held or settling: the keyboard waits for a press. */
uint8_t keyboard_all_up(void);

/* One tick of the settling clock (tick.h). */
void keyboard_tick(void);

#endif
