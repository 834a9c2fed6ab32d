#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/HostClock.h"
#include "core/Machine.h"
#include "memory/RegisterAddresses.h"

// More than a spinning branch takes: once machine time is this far past an
// event's due time, the event has fired.
constexpr std::uint64_t firingSlack = 16;

// A host clock the test sets by hand; sleeps are recorded, not slept.
class FakeClock final : public HostClock {
public:
    std::uint64_t counter() override { return now; }
    std::uint64_t frequency() override { return 100'000; }  // 1,000 ticks per 10 ms
    void sleepMilliseconds(unsigned milliseconds) override { sleeps.push_back(milliseconds); }

    std::uint64_t now = 0;
    std::vector<unsigned> sleeps;
};

// An event whose behaviour a test chooses; it logs its firings.
class ScriptedEvent final : public Event {
public:
    ScriptedEvent(std::string label, std::uint32_t delayStates, std::vector<std::string>& log)
        : label(std::move(label)), delayStates(delayStates), log(log) {}

    bool repeats() override { return repeatCount > 0 ? (--repeatCount, true) : false; }
    std::uint32_t delay() override { return delayStates; }
    void fire() override {
        log.push_back(label);
        if (onFire) onFire();
    }
    const char* name() const override { return label.c_str(); }
    void release() override { ++releases; }

    std::string label;
    std::uint32_t delayStates;
    int repeatCount = 0;
    int releases = 0;
    std::function<void()> onFire;

private:
    std::vector<std::string>& log;
};

// A machine whose timers are stopped (all module clocks off in CKSTPR1), so
// that only the events a test schedules share the queue with the
// EventCallback.
inline MachineHandle makeQuietMachine(FakeClock& clock, HostCallback callback = nullptr,
                                                 void* data = nullptr) {
    auto machine = makeMachine(callback, data, clock);
    machine->addressSpace.writeByte(RegisterAddress::CKSTPR1, 0x00);
    return machine;
}
