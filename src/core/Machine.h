#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "core/Calculator.h"
#include "core/EventQueue.h"
#include "core/HostClock.h"
#include "core/InstructionObserver.h"
#include "core/KeyQueue.h"
#include "core/MachineHandle.h"
#include "cpu/CpuState.h"
#include "cpu/PowerDownController.h"
#include "disasm/DisassemblyBuffer.h"
#include "memory/AddressSpace.h"
#include "memory/Chip.h"

class Machine;
class EventCallback;
struct MachineState;
namespace cpu {
class Core;
}

// The whole emulated calculator: CPU state, chip, memory, power-down control,
// event queue and run loop. One thread does everything. Made by
// makeMachine(), which owns it.
class Machine final : public Calculator {
public:
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Calculator
    void destroy() override;
    void reset() override;
    void run() override;
    void stop() override;
    void pressKey(KeyNumber keyNumber) override;
    void releaseKey(KeyNumber keyNumber) override;
    void pressKeyFor(std::uint32_t duration, KeyNumber keyNumber) override;
    void giveKey(KeyAction action) override { keyQueue.give(action); }
    bool loadRom(const std::uint8_t* data, std::uint32_t size) override;
    DisplayImage readDisplay() override;
    bool displayChanged() override;
    void readMemory(std::uint16_t start, std::uint8_t* buffer, std::uint32_t count) override;


    // Display byte `index` as the display shows it (0 while it is switched
    // off); unlike readDisplay, the changed flag stays as it is.
    std::uint8_t shownDisplayByte(std::uint32_t index);

    // Run loop (EventQueue and slices).
    void schedule(Event& event);
    void cancel(Event& event);
    void endSlice() { budget = 0; }
    void runSlice();
    // Runs the machine until machine time reaches `until`, the CPU halts or
    // `running` is cleared (stop()), whichever comes first: the host drives
    // time with it, the desktop's run() between its sleeps and a page from
    // its frames (setting `running` itself). At least one slice, so that a
    // halted CPU's events still fire: one a call, since machine time stands
    // still while the CPU is halted.
    void runUntil(std::uint64_t until);
    // Slices, at least one, one after the other without leaving the CPU
    // while each ends at an event that touches only devices (a timer's
    // tick), no interrupt request waits and machine time stays below
    // `until`: what so many calls of runSlice() would do, faster.
    void runSlices(std::uint64_t until);
    // Called by the CPU when a slice's budget is spent, with the states
    // spent and CCR.I stored (the rest of the CPU may be behind): ends the slice and
    // begins the next when runSlices() may go on without leaving the CPU.
    // True when the CPU then runs the next slice, from no states spent to
    // the new budget.
    bool continueWithNextSlice() {
        Event& event = *sliceEvent.event;
        if (now + spent >= continueUntil || interruptWaiting() || powerDown.isHalted() ||
            !event.touchesOnlyDevices())
            return false;
        now += spent;
        // Only a timer's tick touches only devices (Event.h); fired as one,
        // its usual count compiles into the slice loop.
        const std::int64_t delay = static_cast<DeviceTick<TimerChannel>&>(event).fireAndRearm();
        // A timer's tick, re-armed, mostly comes first again: insert() and
        // takeEarliest() would then leave the queue as it is.
        const std::uint64_t due = now + static_cast<std::uint64_t>(delay);
        if (delay > 0 && eventQueue.wouldComeFirst(due)) {
            sliceEvent.due = due;
            budget = static_cast<std::uint32_t>(delay);
            spent = 0;
            return true;
        }
        return beginSliceAfterFiring(delay);
    }
    // The CPU is halted: machine time stands still until an interrupt wakes
    // it, so the host may wait for its own input meanwhile.
    bool isIdle() const { return powerDown.isHalted(); }

    // Interrupt controller.
    void requestInterrupt(int vector);
    void raiseIrq(int pin);
    bool interruptEnabled(int vector) const;
    // At a slice end: takes the lowest pending request unless CCR.I is set.
    void serviceInterrupts() {
        if (interruptWaiting()) takeLowestRequest();
    }
    bool interruptWaiting() const { return requests != 0 && !cpu.interruptsMasked(); }

    // CPU: one instruction, whatever the slice's budget.
    void executeInstruction();

    // run() sets `running` and stop() clears it; a host that drives time
    // with runUntil() itself (a page from its frames) sets it with start().
    void start() { running = true; }
    bool isRunning() const { return running; }

    // Told about every instruction before it runs, while not null.
    void setInstructionObserver(InstructionObserver* observer) { instructionObserver = observer; }
    InstructionObserver* currentInstructionObserver() const { return instructionObserver; }

    // The periodic host event, for saving and restoring its place in the queue.
    EventCallback& callbackEvent() { return *eventCallback; }

    // The run state: machine time, in states (8,000,000 a second); the
    // slice in progress, its budget and the states the CPU has run of it;
    // the interrupt requests waiting, a bit per vector.
    std::uint64_t machineTime() const { return now; }
    std::uint32_t sliceBudget() const { return budget; }
    std::uint32_t sliceStates() const { return spent; }
    std::uint32_t pendingInterrupts() const { return requests; }

    // The members in the order they are built, the private ones among them.
private:
    HostCallback hostCallback;
    void* hostData;
    bool running = false;
    std::uint64_t now = 0;

public:
    // The machine's parts: the devices, the CPU's instructions, the state
    // file, the runner and the tests work on these directly, and the slice
    // loop reads them in place.
    EventQueue eventQueue;
    Chip chip;
    AddressSpace addressSpace;

private:
    // Nothing in the running system uses it: a debugger's text buffer.
    DisassemblyBuffer disassembly;

public:
    PowerDownController powerDown;

private:
    std::uint32_t budget = 0;
    std::uint32_t requests = 0;

public:
    cpu::CpuState cpu;  // registers, PC and condition codes

private:
    std::uint32_t spent = 0;
    HostClock& clock;
    InstructionObserver* instructionObserver = nullptr;

public:
    // The keys the user gives, applied one after the other in machine time.
    KeyQueue keyQueue{*this};

private:
    // The CPU's slice loop and a state restored work on the run state.
    friend class cpu::Core;
    friend void restoreMachineState(Machine& machine, const MachineState& state);
    // Tests set it up directly (tests/support/MachineInternals.h).
    friend struct MachineInternals;
    friend Machine* createMachine(HostCallback hostCallback, void* hostData, HostClock& clock);
    Machine(HostCallback hostCallback, void* hostData, HostClock& clock);
    // destroy() is the way to end a Machine.
    virtual ~Machine();

    void takeLowestRequest();
    void acceptInterrupt(int vector);
    // The two halves of a slice, around the CPU's run.
    void beginSlice();
    void letTheCallbackGiveWay();
    void finishSlice();
    // The slice's event has fired between slices: it goes back into the
    // queue after `delay`, if it has one, and the next slice begins; true
    // when the CPU runs in it.
    bool beginSliceAfterFiring(std::int64_t delay);
    // Queues the event that has just fired again after `delay`, unless it
    // does not repeat.
    void rearm(Event& event, std::int64_t delay);

    // The slice in progress: its event, out of the queue until it fires,
    // whether the CPU runs in it, and whether the CPU was halted before the
    // event was due.
    EventQueue::Entry sliceEvent{};
    bool cpuRunsInSlice = false;
    bool firingEarlyWhileHalted = false;
    // Machine time below which runSlices() goes on; 0 outside it.
    std::uint64_t continueUntil = 0;
    // The event that the last firing re-armed at once, and when (see
    // rearm()). A tick re-armed in continueWithNextSlice() leaves it: its
    // delay is not 0, and machine time has moved on.
    const Event* rearmedAtOnce = nullptr;
    std::uint64_t rearmedAtOnceTime = 0;

    std::unique_ptr<EventCallback> eventCallback;
};
