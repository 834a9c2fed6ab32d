#pragma once
#include <cstdint>

template <class Device>
class DeviceTick;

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
    // fire(), then what repeats() asks for: the delay() until the event is
    // due again, or release() and doesNotRepeat. The run loop calls this
    // one, so that an event may do all of it in one call. (A plain number
    // rather than an optional: GCC returns that through memory, slowly.)
    static constexpr std::int64_t doesNotRepeat = -1;
    virtual std::int64_t fireAndRearm() {
        fire();
        if (repeats()) return delay();
        release();
        return doesNotRepeat;
    }
    // The machine goes away while the event is still queued. Nothing fires;
    // an event that owns itself frees itself, any other stays with its owner.
    virtual void discard() {}
    // fire() changes nothing but devices, their register bits and interrupt
    // requests: never the CPU's registers, the queue's other entries or
    // anything the run loop's callers look at. The run loop may then go on
    // to the next slice without the CPU leaving its loop. Only a timer's tick
    // does (TickedDevice.h), and the run loop fires it as one.
    bool touchesOnlyDevices() const { return onlyDevices; }

    // Whether an entry of the queue points to the event (the event whose due
    // time ends the current slice is out of the queue until it has fired).
    bool isQueued() const { return queuedEntries != 0; }

protected:
    Event() = default;

private:
    friend class EventQueue;
    template <class Device>
    friend class DeviceTick;
    explicit Event(bool touchesOnlyDevices) : onlyDevices(touchesOnlyDevices) {}

    const bool onlyDevices = false;
    // Entries of the queue that point to the event, kept by the queue.
    int queuedEntries = 0;
};
