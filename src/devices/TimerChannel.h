#pragma once
#include <cstdint>
#include <memory>

class Machine;
class Event;

enum class TimerId { A, C, FL, FH, G };

// One of the counting timers. Its tick event is due once per count; the
// counter itself lives in the register file.
class TimerChannel {
public:
    TimerChannel(Machine& machine, TimerId id);
    ~TimerChannel();
    TimerChannel(const TimerChannel&) = delete;
    TimerChannel& operator=(const TimerChannel&) = delete;

    // Queue the tick, one period from now, unless it is queued already.
    void start();
    // Take the tick out of the queue, if it is in it.
    void stop();
    // Start when clocked and a clock is selected, otherwise stop.
    void update();
    // Period from the clock-select bits, then update().
    void reconfigure();
    // The module is enabled and the power mode feeds the selected clock.
    bool isClocked() const;

    Event& tick();

    const TimerId id;
    bool scheduled = false;
    std::int32_t period = -1;  // states per count; -1: no clock selected

private:
    class Tick;
    void countStep();

    Machine& machine;
    std::unique_ptr<Tick> tickEvent;
};
