#include "core/KeyQueue.h"

#include <algorithm>

#include "core/EventCallback.h"
#include "core/Machine.h"

KeyQueue::KeyQueue(Machine& owner) : machine(owner) {}

void KeyQueue::holdBackWhileLit(int segment, KeyNumber exemptKey) {
    busySegment = segment;
    exemptKeyNumber = exemptKey;
}

void KeyQueue::give(KeyAction action) {
    waiting.push_back(action);
    if (armed) return;
    if (machine.machineTime() >= nextAt) applyNext();
    arm();
}

void KeyQueue::arm() {
    armed = true;
    machine.schedule(*this);
}

std::uint32_t KeyQueue::delay() {
    return nextAt > machine.machineTime() ? static_cast<std::uint32_t>(nextAt - machine.machineTime()) : 0;
}

// Early, while the CPU is halted, the last key's time is over too once the
// firmware is done with it: the CPU sleeps and nothing but a key can wake it.
// A CPU that sleeps between the ticks of its keyboard's settling cuts the
// slice short, and the event of the slice fires early then too: not yet.
void KeyQueue::fire() {
    if (machine.machineTime() < nextAt && !atRest()) return;
    if (waiting.empty()) {
        nextAt = machine.machineTime();
        armed = false;
        return;
    }
    applyNext();
}

bool KeyQueue::atRest() const {
    if (!machine.isIdle() || machine.interruptWaiting()) return false;
    const Event* callback = &machine.callbackEvent();
    const auto& entries = machine.eventQueue.list();
    return std::none_of(entries.begin(), entries.end(), [&](const EventQueue::Entry& entry) {
        return entry.event != callback && entry.event != this && entry.due < nextAt;
    });
}

bool KeyQueue::heldBack() const {
    if (busySegment < 0 || machine.isIdle()) return false;
    return machine.shownDisplayByte(busySegment / 8) >> (busySegment % 8) & 1;
}

void KeyQueue::applyNext() {
    const std::uint64_t now = machine.machineTime();
    auto next = waiting.begin();
    if (heldBack()) {
        next = std::find_if(waiting.begin(), waiting.end(), [this](const KeyAction& a) { return a.keyNumber == exemptKeyNumber; });
        if (next == waiting.end()) {
            nextAt = now + busyCheckStates;
            return;
        }
    }
    const KeyAction action = *next;
    waiting.erase(next);
    switch (action.kind) {
    case KeyAction::Kind::Type:
        machine.pressKeyFor(typedKeyDuration, action.keyNumber);
        nextAt = now + 2 * std::uint64_t{holdStates};
        break;
    case KeyAction::Kind::Press:
        machine.pressKey(action.keyNumber);
        pressed.set(static_cast<std::size_t>(action.keyNumber.value));
        nextAt = now + holdStates;
        break;
    case KeyAction::Kind::Release:
        machine.releaseKey(action.keyNumber);
        pressed.reset(static_cast<std::size_t>(action.keyNumber.value));
        nextAt = now + holdStates;
        break;
    }
}

void KeyQueue::abandon() {
    waiting.clear();
    if (armed) machine.cancel(*this);
    armed = false;
    for (int key = 1; key <= Keys::count; ++key)
        if (pressed.test(static_cast<std::size_t>(key))) machine.releaseKey(KeyNumber{key});
    pressed.reset();
}

void KeyQueue::releaseKeysLeftDown() {
    std::bitset<Keys::count + 1> released;
    for (const EventQueue::Entry& entry : machine.eventQueue.list()) {
        if (const auto* up = dynamic_cast<const KeyPressUp*>(entry.event)) released.set(static_cast<std::size_t>(up->key().value));
        if (const auto* timed = dynamic_cast<const KeyPressTimed*>(entry.event)) released.set(static_cast<std::size_t>(timed->key().value));
    }
    for (int key = 1; key <= Keys::count; ++key)
        if (machine.chip.keySwitch(KeyNumber{key}).state() == 1 && !released.test(static_cast<std::size_t>(key))) machine.releaseKey(KeyNumber{key});
}

void KeyQueue::hostTurnWhileHalted() {
    if (machine.machineTime() != haltedAt) {
        haltedAt = machine.machineTime();
        haltedTurns = 0;
    }
    if (++haltedTurns < haltedTurnLimit) return;
    haltedTurns = 0;
    bringForward();
}

void KeyQueue::bringForward() {
    if (machine.interruptWaiting()) return;
    for (const EventQueue::Entry& entry : machine.eventQueue.list()) {
        Event* event = entry.event;
        // The last key step has yet to reach the switch (the host's turns can
        // run out right after it was given): it comes first, and nothing may
        // go ahead of it.
        if (dynamic_cast<KeyPressDown*>(event) || dynamic_cast<KeyPressUp*>(event)) return;
        if (event != this && dynamic_cast<KeyPressTimed*>(event) == nullptr) continue;
        if (event == this) nextAt = machine.machineTime();
        if (entry.due > machine.machineTime()) {
            machine.cancel(*event);
            machine.eventQueue.insert(*event, machine.machineTime());
        }
        return;
    }
}
