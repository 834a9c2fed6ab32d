#pragma once
#include <cstdint>

// Something that happens at a point of machine time. The queue only points to
// events; whoever creates an event owns it.
class Event {
public:
    virtual ~Event() = default;
    // Asked right after fire(): true means "schedule me again".
    virtual bool repeats() = 0;
    // States from the moment of scheduling until the event is due.
    virtual std::uint32_t delay() = 0;
    virtual void fire() = 0;
    virtual const char* name() const = 0;
    // Called instead of rescheduling when repeats() is false.
    virtual void release() = 0;
    // The machine goes away while the event is still queued. Nothing fires;
    // an event that owns itself frees itself, any other stays with its owner.
    virtual void discard() {}
};
