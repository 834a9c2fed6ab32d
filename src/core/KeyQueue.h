#pragma once
#include <bitset>
#include <cstdint>
#include <deque>

#include "core/Event.h"
#include "core/KeyAction.h"
#include "core/KeyPressEvents.h"

class Machine;

// The keys the user gives, applied one after the other in machine time, so
// that however the host delivers them (several in one batch, a press and its
// release together, late because the host was busy) the firmware sees each
// key as typed: down for at least holdStates, then up for at least
// holdStates before the next key goes down, in the order given. A typed key
// is a timed press held holdStates and followed by as long a pause, as the
// headless runner's --type makes.
//
// While the CPU is halted machine time stands still, and the queue's next
// step comes early like any event's: once the key has woken the CPU and the
// CPU sleeps again with nothing but a key able to wake it, the key has been
// seen.
class KeyQueue final : public Event {
public:
    // A typed key's hold, in KeyPressTimed units (480,000 states, 60 ms).
    static constexpr std::uint32_t typedKeyDuration = 60;
    static constexpr std::uint32_t holdStates = typedKeyDuration * KeyPressTimed::statesPerUnit;
    // How often a queue held back by a busy calculator looks again (10 ms).
    static constexpr std::uint32_t busyCheckStates = 80'000;

    explicit KeyQueue(Machine& machine);

    // Queues the key; when nothing else waits and the last key's time is
    // over it is applied at once, at the current machine time.
    void give(KeyAction action);

    // While display segment `busySegment` is lit and the CPU runs, the next
    // key waits, as a careful typist waits for the calculator: the firmware
    // then takes none of them from its buffer. A key `exemptKeyNumber` that
    // waits goes ahead of the others at once, so that it can stop the work.
    void holdBackWhileLit(int busySegment, KeyNumber exemptKeyNumber);

    // Nothing waits and the last key's time is over.
    bool idle() const { return !armed; }

    // The window closes: the keys still waiting are dropped, and every key
    // this queue holds down is let go by a key-up event, which a state saved
    // now keeps. The queue leaves the machine's event queue.
    void abandon();

    // Every key that is down with no event queued to release it goes up: a
    // restored machine holds no key that nobody holds.
    void releaseKeysLeftDown();

    // The CPU may sleep with a timer left running that never wakes it: its
    // ticks then fire early one after the other at one machine time, and
    // the key's next event would never come. The host calls this on each of
    // its turns while the CPU is halted; after haltedTurnLimit turns at one
    // machine time, the next key event comes now (bringForward), as it would
    // once the CPU had slept its time.
    static constexpr int haltedTurnLimit = 10;
    void hostTurnWhileHalted();
    // The next key event (the end of a typed key, the queue's next step)
    // comes now, unless an interrupt is about to wake the CPU or a key
    // pressed or released has yet to reach the switch.
    void bringForward();

    // Event
    bool repeats() override { return armed; }
    std::uint32_t delay() override;
    void fire() override;
    const char* name() const override { return "KeyQueue"; }
    void release() override {}

private:
    // Applies the first key that may go now and sets nextAt to the end of
    // its time; or, held back, sets nextAt to the next look.
    void applyNext();
    // The CPU sleeps, no interrupt waits and no event of the machine comes
    // before the queue's next step: nothing but a key can wake the CPU.
    bool atRest() const;
    bool heldBack() const;
    void arm();

    Machine& machine;
    std::deque<KeyAction> waiting;
    std::uint64_t nextAt = 0;  // machine time from which the next key may go
    bool armed = false;         // queued, or firing and about to be again
    std::bitset<Keys::count + 1> pressed;  // by KeyNumber: pressed and not yet released
    int busySegment = -1;
    KeyNumber exemptKeyNumber;
    std::uint64_t haltedAt = 0;  // machine time of the host's turns counted
    int haltedTurns = 0;
};
