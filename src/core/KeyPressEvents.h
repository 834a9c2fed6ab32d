#pragma once
#include <cstdint>

#include "core/Event.h"
#include "core/KeyCode.h"

class Chip;

// A key going down, due at once. Deletes itself once it has fired.
class KeyPressDown final : public Event {
public:
    KeyPressDown(Chip& chip, KeyNumber keyNumber) : chip(chip), keyNumber(keyNumber) {}
    bool repeats() override { return false; }
    std::uint32_t delay() override { return 0; }
    void fire() override;
    const char* name() const override { return "KeyPressDown"; }
    KeyNumber key() const { return keyNumber; }
    void release() override { delete this; }
    void discard() override { delete this; }

private:
    Chip& chip;
    KeyNumber keyNumber;
};

// A key coming up, due at once. Deletes itself once it has fired.
class KeyPressUp final : public Event {
public:
    KeyPressUp(Chip& chip, KeyNumber keyNumber) : chip(chip), keyNumber(keyNumber) {}
    bool repeats() override { return false; }
    std::uint32_t delay() override { return 0; }
    void fire() override;
    const char* name() const override { return "KeyPressUp"; }
    KeyNumber key() const { return keyNumber; }
    void release() override { delete this; }
    void discard() override { delete this; }

private:
    Chip& chip;
    KeyNumber keyNumber;
};

// A key held for a time: down at once, up `duration` x 8,000 states later.
class KeyPressTimed final : public Event {
public:
    static constexpr std::uint32_t statesPerUnit = 8000;

    // `alreadyPressed`: the key went down before a saved machine was restored.
    KeyPressTimed(Chip& chip, KeyNumber keyNumber, std::uint32_t duration, bool alreadyPressed = false)
        : chip(chip), keyNumber(keyNumber), duration(duration), pressed(alreadyPressed) {}
    bool repeats() override { return !released; }
    std::uint32_t delay() override { return pressed && !released ? duration * statesPerUnit : 0; }
    void fire() override;
    const char* name() const override { return "KeyPressTimed"; }
    KeyNumber key() const { return keyNumber; }
    std::uint32_t holdUnits() const { return duration; }
    bool isPressed() const { return pressed; }
    void release() override { delete this; }
    void discard() override { delete this; }

private:
    Chip& chip;
    KeyNumber keyNumber;
    std::uint32_t duration;
    bool pressed = false;
    bool released = false;
};
