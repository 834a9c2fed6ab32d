#pragma once
#include <memory>

class Machine;
class Event;

// Timer W: counts TCW every 8192 states while on; an overflow resets the CPU.
class Watchdog {
public:
    explicit Watchdog(Machine& machine);
    ~Watchdog();

    void start();
    void stop();
    void update();
    bool isClocked() const;

    Event& tick();

    bool scheduled = false;

private:
    class Tick;
    Machine& machine;
    std::unique_ptr<Tick> tickEvent;
};
