/*
 * Formats memory, CPU registers and display bytes as hexadecimal text for the runner's report.
 */
#include "runner/RunReport.h"

#include <cstdio>

#include "core/Machine.h"

namespace {

std::string hex(unsigned value, int digits) {
    char text[16];
    // Pads to at least digits upper-case digits; a wider value prints in full.
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

}  // namespace

std::string formatDump(Machine& machine, std::uint16_t start, std::uint32_t count) {
    std::string text;
    // Sixteen bytes a line, the last line shorter; a count of 0 gives an empty string.
    for (std::uint32_t offset = 0; offset < count; offset += 16) {
        // Addresses wrap at 16 bits: a dump of 16 bytes from FFF8 reads FFF8 to FFFF, then 0000 to
        // 0007, on one line.
        const auto lineStart = static_cast<std::uint16_t>(start + offset);
        text += hex(lineStart, 4) + ":";
        for (std::uint32_t i = offset; i < count && i < offset + 16; ++i) {
            std::uint8_t byte = 0;
            machine.readMemory(static_cast<std::uint16_t>(start + i), &byte, 1);
            text += ' ';
            text += hex(byte, 2);
        }
        text += "\n";
    }
    return text;
}

std::string formatRegisters(const Machine& machine) {
    std::string text = "PC " + hex(machine.cpu.pc, 4) + "  CCR " + hex(machine.cpu.ccr(), 2) + "\n";
    for (int n = 0; n < 8; ++n) {
        char field[16];
        // Only the first register goes without a leading space: "R0 0000 R1 0000 ...".
        std::snprintf(field, sizeof field, "%sR%d %04X", n ? " " : "", n, machine.cpu.wordRegister(n));
        text += field;
    }
    text += "\nmachineTime " + std::to_string(machine.machineTime()) + "\n";
    return text;
}

std::string formatDisplayBytes(const DisplayImage& display) {
    std::string text = "display:";
    for (std::uint8_t byte : display) {
        text += ' ';
        text += hex(byte, 2);
    }
    return text + "\n";
}
