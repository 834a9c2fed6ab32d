#pragma once
#include <cstdint>

class Machine;

// Keeps a machine at real time for a host that calls it from its frames:
// each call runs the machine for the real time that has passed since the
// last one, and says whether the machine now waits for input, when the host
// may stop calling until the user does something.
class RealTimePacer {
public:
    // A longer frame (a stall, a page in the background) counts as this
    // long: the machine then falls behind real time rather than racing to
    // catch up while the page stops answering.
    static constexpr double longestFrameMilliseconds = 50;
    // The most events one frame fires while the CPU is halted, machine time
    // standing still meanwhile.
    static constexpr int haltedSliceLimit = 10'000;

    // Runs the machine for `elapsedMilliseconds` of real time, or until it
    // waits for input. True when it waits for input.
    bool advance(Machine& machine, double elapsedMilliseconds);

private:
    // States of real time not yet run; negative when the last slice ran past.
    std::int64_t owed = 0;
};

// Nothing happens until a key is pressed: the CPU sleeps, no interrupt
// request waits to wake it at the end of the next slice, and nothing but the
// host's periodic event is queued.
bool waitsForInput(const Machine& machine);
