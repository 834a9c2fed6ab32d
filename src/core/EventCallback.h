#pragma once
#include <cstdint>

#include "core/Event.h"
#include "core/MachineHandle.h"

// The periodic event that runs the host's callback (the window-message pump)
// and adapts its period so that it fires about every 10 ms of real time.
class EventCallback final : public Event {
public:
    static constexpr std::uint32_t initialPeriod = 1000;
    static constexpr std::uint32_t maximumPeriod = 1'000'000;
    static constexpr std::uint32_t minimumPeriod = 1;

    EventCallback(Machine& machine, HostCallback hostCallback, void* hostData, HostClock& clock);

    bool repeats() override { return true; }
    std::uint32_t delay() override { return period; }
    void fire() override;
    const char* name() const override { return "EventCallback"; }
    void release() override {}

    // Calls the host callback now if the last call lies 10 ms of real time
    // back or more; the period and the queue are left alone.
    void callHostIfOverdue();

    // The host callback running now was called by callHostIfOverdue, not
    // by a firing (which measures the rate and sets the period).
    bool callingOverdue() const { return overdueCall; }

    Machine& machine;
    HostCallback hostCallback;
    void* hostData;
    std::uint32_t period = initialPeriod;
    std::uint64_t ticksPer10ms;
    std::uint64_t lastCount;

private:
    void callHost(std::uint64_t now);

    HostClock& clock;
    std::uint64_t lastHostCall;
    bool overdueCall = false;
};
