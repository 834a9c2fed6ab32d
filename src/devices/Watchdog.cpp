#include "devices/Watchdog.h"

#include "core/Event.h"
#include "core/Machine.h"

// STUB: to be completed.
class Watchdog::Tick final : public Event {
public:
    bool repeats() override { return false; }
    std::uint32_t delay() override { return 8192; }
    void fire() override {}
    const char* name() const override { return "Timer W"; }
    void release() override {}
};

Watchdog::Watchdog(Machine& owner) : machine(owner), tickEvent(std::make_unique<Tick>()) {}
Watchdog::~Watchdog() = default;
void Watchdog::start() {}
void Watchdog::stop() {}
void Watchdog::update() {}
bool Watchdog::isClocked() const { return false; }
Event& Watchdog::tick() { return *tickEvent; }
