#pragma once
#include <cstdint>
#include <memory>

class Machine;
class Event;

// Timer W: counts TCW every 8192 states while on; an overflow resets the CPU.
class Watchdog {
public:
    static constexpr std::uint32_t statesPerCount = 8192;

    explicit Watchdog(Machine& machine);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void start();
    void stop();
    // Start while clocked, otherwise stop.
    void update();
    // WDON is set and the power mode feeds the watchdog's clock.
    bool isClocked() const;

    Event& tick();

    bool scheduled = false;

private:
    class Tick;
    void countStep();

    Machine& machine;
    std::unique_ptr<Tick> tickEvent;
};
