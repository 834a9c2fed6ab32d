#include "FinanceCaseRom.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/Machine.h"
#include "support/RomFiles.h"

namespace {

// Far more than any case takes.
constexpr std::uint64_t stateLimit = 200'000'000;
constexpr std::uint32_t resultCapacity = 24;  // finance_case_result in finance_case_rom.c

// Notes the machine time whenever the program enters finance_case_mark, and
// the lowest stack pointer.
class MarkTimes final : public InstructionObserver {
public:
    explicit MarkTimes(std::uint16_t mark) : mark(mark) {}
    void beforeInstruction(Machine& machine) override {
        if (machine.pc == mark) times.push_back(machine.machineTime + machine.sliceStates);
        lowestStack = std::min(lowestStack, machine.wordRegister(7));
    }
    std::vector<std::uint64_t> times;
    std::uint16_t lowestStack = 0xFFFF;

private:
    std::uint16_t mark;
};

std::uint16_t symbol(const std::string& symbolPath, const std::string& name) {
    const auto address = romSymbolAddress(symbolPath, name);
    if (!address) throw std::runtime_error("no " + name + " in " + symbolPath);
    return *address;
}

}  // namespace

FinanceCaseRom::FinanceCaseRom(const std::string& romPath, const std::string& symbolPath)
    : image(readRomImage(romPath)),
      number(symbol(symbolPath, "finance_case_number")),
      waiting(symbol(symbolPath, "finance_case_waiting")),
      given(symbol(symbolPath, "finance_case_given")),
      result(symbol(symbolPath, "finance_case_result")),
      mark(symbol(symbolPath, "finance_case_mark")) {
    if (image.empty()) throw std::runtime_error("cannot read " + romPath);
}

FinanceCaseRom::Run FinanceCaseRom::run(int caseNumber) const {
    auto machine = std::make_unique<Machine>();
    machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size()));
    machine->reset();
    std::uint8_t flag = 0;
    while (flag == 0 && machine->machineTime < stateLimit) {
        machine->runSlice();
        machine->readMemory(waiting, &flag, 1);
    }
    machine->addressSpace.writeByte(number, static_cast<std::uint8_t>(caseNumber));
    machine->addressSpace.writeByte(given, 1);

    MarkTimes marks(mark);
    machine->instructionObserver = &marks;
    while (!machine->powerDown.isHalted() && machine->machineTime < stateLimit) machine->runSlice();
    machine->instructionObserver = nullptr;

    Run run;
    run.finished = machine->powerDown.isHalted() && marks.times.size() == 2;
    run.lowestStack = marks.lowestStack;
    if (run.finished) run.solveStates = marks.times[1] - marks.times[0];
    char text[resultCapacity] = {};
    machine->readMemory(result, reinterpret_cast<std::uint8_t*>(text), resultCapacity - 1);
    run.result = text;
    return run;
}
