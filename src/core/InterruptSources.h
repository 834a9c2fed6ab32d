#pragma once
#include <cstdint>
#include <span>

#include "memory/RegisterFile.h"

// Vector numbers: the word at address 2 × vector holds the handler's start.
namespace InterruptVector {
inline constexpr int Reset = 0;
inline constexpr int IRQ0 = 4, IRQ1 = 5, IRQ2 = 6, IRQ3 = 7, IRQ4 = 8;
inline constexpr int TimerA = 11, TimerC = 13, TimerFL = 14, TimerFH = 15, TimerG = 16;
inline constexpr int AdConverter = 19, DirectTransition = 20;
}  // namespace InterruptVector

// One interrupt source: its vector, the bit that enables it, the flag that
// records its request, and the halted power modes it wakes. A vector without
// a row has no source and counts as disabled.
struct InterruptSource {
    int vector;
    const char* name;
    const char* handler;  // the firmware's handler is isr_<handler>
    RegisterBits RegisterFile::* enableRegister;
    int enableBit;
    RegisterBits RegisterFile::* requestRegister;  // nullptr: no request flag
    int requestFlag;
    std::uint8_t wakes;  // bit m: power mode m
};

extern const std::span<const InterruptSource> interruptSources;

// The row of the vector, or nullptr when the vector has no source.
const InterruptSource* interruptSource(int vector);

// Sets the request flag of the vector's source (IRR1 or IRR2).
void setRequestFlag(RegisterFile& registers, int vector);
