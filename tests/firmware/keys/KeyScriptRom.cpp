/*
 * Loads the ROM image and the addresses of its key-script symbols once, then runs each script on a
 * new machine. The run resets the chip and waits for the program's waiting flag. It writes the key
 * numbers, their count and then the given flag into the program's RAM. While the program runs, it
 * times the marks it makes. Finally it reads back the display image, the finished flag and each
 * key's states.
 */
#include "KeyScriptRom.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Machine.h"
#include "support/RomFiles.h"
#include "support/RomMarks.h"

namespace {

// Far more than any script takes.
constexpr std::uint64_t stateLimit = 500'000'000;
// Writing more keys than this would run past key_script; it also keeps the count within the one
// byte of key_script_length.
constexpr std::size_t scriptCapacity = 192;  // key_script in key_script_rom.c

std::uint8_t readByte(Machine& machine, std::uint16_t address) {
    std::uint8_t byte;
    machine.readMemory(address, &byte, 1);
    return byte;
}

}  // namespace

KeyScriptRom::KeyScriptRom(const std::string& romPath, const std::string& symbolPath)
    : image(readRomImage(romPath)),
      script(requiredRomSymbol(symbolPath, "key_script")),
      length(requiredRomSymbol(symbolPath, "key_script_length")),
      waiting(requiredRomSymbol(symbolPath, "key_script_waiting")),
      given(requiredRomSymbol(symbolPath, "key_script_given")),
      displayImage(requiredRomSymbol(symbolPath, "key_script_image")),
      mark(requiredRomSymbol(symbolPath, "key_script_mark")) {
    if (image.empty()) throw std::runtime_error("cannot read " + romPath);
}

KeyScriptRom::Run KeyScriptRom::run(const std::vector<int>& keys) const {
    if (keys.size() > scriptCapacity)
        throw std::invalid_argument("a script of at most " + std::to_string(scriptCapacity) + " keys");
    auto machine = makeMachine();
    machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size()));
    machine->reset();
    while (readByte(*machine, waiting) == 0 && machine->machineTime() < stateLimit) machine->runSlice();
    for (std::size_t i = 0; i < keys.size(); ++i)
        machine->addressSpace.writeByte(static_cast<std::uint16_t>(script + i), static_cast<std::uint8_t>(keys[i]));
    machine->addressSpace.writeByte(length, static_cast<std::uint8_t>(keys.size()));
    // The given flag is written last, so the keys and their count are already in RAM when the
    // program leaves its wait loop.
    machine->addressSpace.writeByte(given, 1);

    MarkTimes marks(mark);
    machine->setInstructionObserver(&marks);
    while (!machine->powerDown.isHalted() && machine->machineTime() < stateLimit) machine->runSlice();
    machine->setInstructionObserver(nullptr);

    Run result;
    result.lowestStack = marks.lowestStack;
    // The program marks once before each key and once after the last, so 3 keys must give 4 marks
    // as well as a halt.
    result.finished = machine->powerDown.isHalted() && marks.times.size() == keys.size() + 1;
    machine->readMemory(displayImage, result.image.data(), static_cast<std::uint32_t>(result.image.size()));
    // Each entry is the gap between two neighbouring marks: marks at 100, 400 and 900 give 300 and
    // 500 states, one for each key's press and redraw.
    for (std::size_t i = 1; i < marks.times.size(); ++i) result.keyStates.push_back(marks.times[i] - marks.times[i - 1]);
    return result;
}
