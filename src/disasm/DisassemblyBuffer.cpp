/*
 * Implements the disassembler's text buffer. formatInstruction reads the word at disasmAddress and
 * hands it to the instruction formatter, whose routines append text through appendFormatted, read
 * secondWord and call advance.
 */
#include "disasm/DisassemblyBuffer.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/Machine.h"
#include "disasm/InstructionFormatter.h"

DisassemblyBuffer::DisassemblyBuffer(Machine& owner) : machine(owner) {}

void DisassemblyBuffer::formatInstruction() {
    disasm::formatInstruction(*this, machine.addressSpace.readWordInHostOrder(disasmAddress));
}

void DisassemblyBuffer::appendFormatted(std::string_view pattern,
                                        std::initializer_list<FormatArgument> arguments) {
    const std::string expanded =
        expandTemplate(pattern, std::span(arguments.begin(), arguments.size()));
    // One character stays reserved for the terminating zero.
    const std::size_t room = textCapacity - 1 - textLength;
    const std::size_t count = std::min(expanded.size(), room);
    std::copy_n(expanded.data(), count, text + textLength);
    textLength += static_cast<std::uint32_t>(count);
    text[textLength] = '\0';
}

std::uint16_t DisassemblyBuffer::secondWord() const {
    return machine.addressSpace.readWord(static_cast<std::uint16_t>(disasmAddress + 2));
}

void DisassemblyBuffer::advance(std::uint16_t length, std::uint32_t states) {
    // The address wraps within 16 bits: 0xFFFE plus 4 gives 0x0002.
    disasmAddress = static_cast<std::uint16_t>(disasmAddress + length);
    stateTotal += states;
}
