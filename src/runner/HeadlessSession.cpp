#include "runner/HeadlessSession.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/KeyCode.h"
#include "core/KeyPressEvents.h"
#include "core/Machine.h"
#include "disasm/Disassembler.h"
#include "frontpanel/CharacterTable.h"

namespace {

// Due at the end of a run, so that the slice in progress stops right there
// instead of running on to the next event of the machine.
class RunTarget final : public Event {
public:
    explicit RunTarget(std::uint32_t states) : states(states) {}
    bool repeats() override { return false; }
    std::uint32_t delay() override { return states; }
    void fire() override { reached = true; }
    const char* name() const override { return "RunTarget"; }
    void release() override {}

    bool reached = false;

private:
    std::uint32_t states;
};

}  // namespace

HeadlessSession::HeadlessSession(Machine& owner, const RunnerOptions& runOptions, std::ostream& traceOutput)
    : machine(owner), options(runOptions), trace(traceOutput), tracesLeft(runOptions.traceCount) {
    if (tracesLeft > 0) machine.setInstructionObserver(this);
}

HeadlessSession::~HeadlessSession() {
    if (machine.currentInstructionObserver() == this) machine.setInstructionObserver(nullptr);
}

void HeadlessSession::play() {
    const CharacterTable characters;
    for (const ScriptStep& step : options.script) {
        bool goOn = true;
        switch (step.kind) {
        case ScriptStep::Kind::Press:
            machine.pressKey(keyNumberOf(step.keyCode));
            break;
        case ScriptStep::Kind::Release:
            machine.releaseKey(keyNumberOf(step.keyCode));
            break;
        case ScriptStep::Kind::Hold:
            machine.pressKey(keyNumberOf(step.keyCode));
            goOn = runFor(step.states);
            machine.releaseKey(keyNumberOf(step.keyCode));
            break;
        case ScriptStep::Kind::Wait:
            goOn = runFor(step.states);
            break;
        case ScriptStep::Kind::Type:
            // Through the key queue, as the window types.
            for (unsigned char c : step.text) machine.giveKey(KeyAction::type(keyNumberOf(characters.keyCodeFor(c))));
            goOn = runUntilTyped();
            break;
        }
        if (!goOn) return;
    }
    runUntil(options.states);
}

// A wait beyond the end of machine time runs until then (for ever, in
// practice), rather than wrapping round to a moment already past.
bool HeadlessSession::runFor(std::uint64_t states) {
    const std::uint64_t left = std::numeric_limits<std::uint64_t>::max() - machine.machineTime();
    return runUntil(machine.machineTime() + std::min(states, left));
}

bool HeadlessSession::runUntil(std::uint64_t target) {
    int haltedSlices = 0;
    while (machine.machineTime() < target) {
        // Event delays are 32-bit: a long run goes in steps.
        const std::uint64_t step = std::min<std::uint64_t>(target - machine.machineTime(), 0xFFFF'FFFF);
        RunTarget stepEnd(static_cast<std::uint32_t>(step));
        machine.schedule(stepEnd);
        while (!stepEnd.reached && haltedSlices < haltedSliceLimit) {
            if (options.untilHalt && haltedForGood()) break;
            machine.runSlices(target);
            haltedSlices = machine.powerDown.isHalted() ? haltedSlices + 1 : 0;
        }
        if (!stepEnd.reached) {
            machine.cancel(stepEnd);
            break;
        }
    }
    return !(options.untilHalt && haltedForGood());
}

// A wait for the next key that stays halted for haltedSliceLimit turns gives
// up, as runFor's does: the key comes then.
bool HeadlessSession::runUntilTyped() {
    int haltedSlices = 0;
    while (!machine.keyQueue.idle()) {
        if (options.untilHalt && haltedForGood()) {
            machine.keyQueue.abandon();
            return false;
        }
        machine.runSlices(machine.eventQueue.dueOf(machine.keyQueue).value_or(machine.machineTime()));
        haltedSlices = machine.powerDown.isHalted() ? haltedSlices + 1 : 0;
        if (haltedSlices == haltedSliceLimit) {
            machine.keyQueue.bringForward();
            haltedSlices = 0;
        }
    }
    return true;
}

bool HeadlessSession::haltedForGood() const { return machine.powerDown.isHalted() && (machine.cpu.ccr() & Ccr::I); }

void HeadlessSession::beforeInstruction(Machine& m) {
    const DisassembledInstruction instruction = disassembleInstruction(m, m.cpu.pc);
    char address[8];
    std::snprintf(address, sizeof address, "%04X  ", m.cpu.pc);
    trace << address << instruction.text << '\n';
    if (--tracesLeft == 0) m.setInstructionObserver(nullptr);
}
