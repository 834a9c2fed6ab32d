#include "devices/TimerChannel.h"

#include "core/Event.h"
#include "core/Machine.h"

// STUB: to be completed.
class TimerChannel::Tick final : public Event {
public:
    bool repeats() override { return false; }
    std::uint32_t delay() override { return 0; }
    void fire() override {}
    const char* name() const override { return "Timer"; }
    void release() override {}
};

TimerChannel::TimerChannel(Machine& owner, TimerId timer) : id(timer), machine(owner), tickEvent(std::make_unique<Tick>()) {}
TimerChannel::~TimerChannel() = default;
void TimerChannel::start() {}
void TimerChannel::stop() {}
void TimerChannel::update() {}
void TimerChannel::reconfigure() {}
bool TimerChannel::isClocked() const { return false; }
Event& TimerChannel::tick() { return *tickEvent; }
