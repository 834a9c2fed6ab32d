#pragma once
#include <cstdint>

#include "core/DisplayImage.h"
#include "core/KeyAction.h"

// Everything outside the emulation (the entry point, the front panel, the
// headless runner) drives the calculator through this interface only.
class Calculator {
public:
    virtual void destroy() = 0;
    virtual void reset() = 0;
    virtual void run() = 0;
    virtual void stop() = 0;
    virtual void pressKey(KeyNumber keyNumber) = 0;
    virtual void releaseKey(KeyNumber keyNumber) = 0;
    // duration in units of 8,000 states
    virtual void pressKeyFor(std::uint32_t duration, KeyNumber keyNumber) = 0;
    // The keys the user gives, each applied in its turn (KeyQueue).
    virtual void giveKey(KeyAction action) = 0;
    virtual bool loadRom(const std::uint8_t* data, std::uint32_t size) = 0;
    virtual DisplayImage readDisplay() = 0;
    virtual bool displayChanged() = 0;
    virtual void readMemory(std::uint16_t start, std::uint8_t* buffer, std::uint32_t count) = 0;

protected:
    // destroy() is the way to delete a calculator.
    ~Calculator() = default;
};
