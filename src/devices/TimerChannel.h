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

    void start();
    void stop();
    void update();
    void reconfigure();
    bool isClocked() const;

    Event& tick();

    const TimerId id;
    bool scheduled = false;
    std::int32_t period = -1;  // states per count; -1: no clock selected

private:
    class Tick;
    Machine& machine;
    std::unique_ptr<Tick> tickEvent;
};
