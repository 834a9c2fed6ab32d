#include "core/Machine.h"

#include "core/EventCallback.h"
#include "core/KeyPressEvents.h"
#include "cpu/SliceExecution.h"

Machine::Machine(HostCallback callback, void* data, HostClock& hostClock)
    : hostCallback(callback),
      hostData(data),
      chip(*this),
      addressSpace(chip),
      disassembly(*this),
      powerDown(chip),
      clock(hostClock) {
    chip.resetRegisters();
    eventCallback = std::make_unique<EventCallback>(*this, hostCallback, hostData, clock);
    schedule(*eventCallback);
}

// Nothing still queued fires; the key presses, which own themselves, are
// freed (see Event::discard).
Machine::~Machine() {
    for (const EventQueue::Entry& entry : eventQueue.list()) entry.event->discard();
}

Machine* createMachine(HostCallback hostCallback, void* hostData, HostClock& clock) {
    return new Machine(hostCallback, hostData, clock);
}

MachineHandle makeMachine(HostCallback hostCallback, void* hostData, HostClock& clock) {
    return MachineHandle(createMachine(hostCallback, hostData, clock));
}

void MachineDestroyer::operator()(Machine* machine) const { machine->destroy(); }

void Machine::destroy() { delete this; }

void Machine::reset() {
    powerDown.clearPowerDown();
    cpu.setCcr(Ccr::I);
    cpu.pc = addressSpace.readWord(0x0000);
    requests = 0;
}

void Machine::run() {
    std::uint64_t mark = now;
    running = true;
    while (running) {
        runUntil(mark + 1);
        if (now > mark) {
            mark = now + 160'000;
            clock.sleepMilliseconds(20);
        }
        // While halted, an event that reschedules itself at the unchanged
        // machine time can keep the EventCallback from ever coming first.
        if (isIdle()) eventCallback->callHostIfOverdue();
    }
}

void Machine::runUntil(std::uint64_t until) {
    do runSlices(until);
    while (running && now < until && !isIdle());
}

void Machine::stop() { running = false; }

void Machine::pressKey(KeyNumber keyNumber) { schedule(*new KeyPressDown(chip, keyNumber)); }

void Machine::releaseKey(KeyNumber keyNumber) { schedule(*new KeyPressUp(chip, keyNumber)); }

void Machine::pressKeyFor(std::uint32_t duration, KeyNumber keyNumber) {
    schedule(*new KeyPressTimed(chip, keyNumber, duration));
}

bool Machine::loadRom(const std::uint8_t* data, std::uint32_t size) { return addressSpace.loadRom(data, size); }

DisplayImage Machine::readDisplay() {
    addressSpace.clearDisplayChanged();
    DisplayImage image;
    for (std::uint32_t i = 0; i < image.size(); ++i) image[i] = shownDisplayByte(i);
    return image;
}

std::uint8_t Machine::shownDisplayByte(std::uint32_t index) {
    const bool displayOn = chip.registers.LCR[RegisterBit::ACT];
    return displayOn ? addressSpace.readByte(MemoryMap::displayStart + index) : 0;
}

bool Machine::displayChanged() { return addressSpace.displayChangedFlag(); }

void Machine::readMemory(std::uint16_t start, std::uint8_t* buffer, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) buffer[i] = addressSpace.readByte(start + i);
}

void Machine::schedule(Event& event) { eventQueue.insert(event, now + event.delay()); }

void Machine::cancel(Event& event) { eventQueue.remove(event); }

void Machine::runSlice() {
    beginSlice();
    if (cpuRunsInSlice) {
        if (instructionObserver)
            cpu::executeObservedSlice(*this);
        else
            cpu::executeSlice(*this);
    }
    finishSlice();
}

void Machine::executeInstruction() { cpu::executeOneInstruction(*this); }

void Machine::runSlices(std::uint64_t until) {
    continueUntil = until;
    runSlice();
    continueUntil = 0;
}

bool Machine::beginSliceAfterFiring(std::int64_t delay) {
    rearm(*sliceEvent.event, delay);
    beginSlice();
    return cpuRunsInSlice;
}

void Machine::rearm(Event& event, std::int64_t delay) {
    if (delay == Event::doesNotRepeat) {
        rearmedAtOnce = nullptr;
        return;
    }
    // An event may come back at once (a key held for no time goes up right
    // after it went down), but one that kept coming back at once would stand
    // machine time still for good: the second time in a row it waits a
    // state, so that the CPU runs in between.
    const bool again = delay == 0 && rearmedAtOnce == &event && rearmedAtOnceTime == now;
    rearmedAtOnce = delay == 0 ? &event : nullptr;
    rearmedAtOnceTime = now;
    eventQueue.insert(event, now + static_cast<std::uint64_t>(again ? 1 : delay));
}

void Machine::beginSlice() {
    sliceEvent = eventQueue.takeEarliest();
    cpuRunsInSlice = false;
    firingEarlyWhileHalted = false;
    if (now < sliceEvent.due) {
        if (powerDown.isHalted()) letTheCallbackGiveWay();
        budget = static_cast<std::uint32_t>(sliceEvent.due - now);
        if (powerDown.isHalted()) {
            firingEarlyWhileHalted = true;
        } else {
            spent = 0;
            cpuRunsInSlice = true;
        }
    }
}

// While the CPU is halted machine time stands still and the earliest event
// fires early. The EventCallback is due again a period after each of its
// firings, and a slow host shrinks that period: it would stay the earliest
// and keep the machine's own events (a timer's tick, the end of a key press)
// from ever coming. It gives way to them; the host still gets its turns, as
// run() calls it while the CPU is halted.
void Machine::letTheCallbackGiveWay() {
    if (sliceEvent.event != eventCallback.get() || eventQueue.empty()) return;
    const EventQueue::Entry callback = sliceEvent;
    sliceEvent = eventQueue.takeEarliest();
    eventQueue.insert(*callback.event, callback.due);
}

void Machine::finishSlice() {
    if (cpuRunsInSlice) now += spent;
    serviceInterrupts();
    Event& event = *sliceEvent.event;
    if (firingEarlyWhileHalted && !powerDown.isHalted()) {
        // The interrupt woke the CPU: the event waits for its due time, in
        // front of the entries due then, where it was. Otherwise the end of a
        // typed key would come before the firmware has run at all.
        eventQueue.insert(event, sliceEvent.due);
        return;
    }
    rearm(event, event.fireAndRearm());
}
