/*
 * Key events set the chip's key switches through setKey, which has the chip reevaluate after every
 * change; a timed press goes down on one firing and up on the next.
 */
#include "core/KeyPressEvents.h"

#include "memory/Chip.h"

namespace {

void setKey(Chip& chip, KeyNumber keyNumber, std::uint8_t state) {
    chip.keySwitch(keyNumber).setState(state);
    chip.reevaluate();
}

}  // namespace

void KeyPressDown::fire() { setKey(chip, keyNumber, 1); }

void KeyPressUp::fire() { setKey(chip, keyNumber, 0); }

void KeyPressTimed::fire() {
    // A press restored as already down goes straight to its release; once released, repeats()
    // turns false and the event is not queued again.
    if (!pressed) {
        setKey(chip, keyNumber, 1);
        pressed = true;
    } else {
        setKey(chip, keyNumber, 0);
        released = true;
    }
}
