// Each differential program, built for the H8/300, runs on the emulator
// until it halts or marks itself done; its results buffer must hold exactly
// the bytes the host build of the same C wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "DifferentialRoms.h"
#include "completion.h"
#include "core/Machine.h"

// Lets gtest show a parameter in its messages as the program and its level, the same form the
// failure messages below use.
void PrintTo(const DifferentialRom& rom, std::ostream* os) { *os << rom.program << " at -" << rom.level; }

namespace {

// Far more than any program needs (the slowest takes a few million states).
constexpr std::uint64_t stateLimit = 400'000'000;

// An unreadable path gives an empty vector, and so does an empty file; the test treats both as
// unreadable.
std::vector<std::uint8_t> readFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The byte at the lower address is the high byte, as the H8/300 stores words: bytes 0x12, 0x34
// give 0x1234.
std::uint16_t readWord(Machine& machine, std::uint16_t address) {
    std::uint8_t bytes[2];
    machine.readMemory(address, bytes, 2);
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

// 255 gives "0xFF".
std::string hex(std::uint32_t value) {
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << value;
    return text.str();
}

// The bytes around a position, the one at the position in brackets.
std::string context(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    // The window runs from eight bytes before the position to seven after it, cut off at either
    // end of the vector. With at = 3, bytes 0 to 10 are shown.
    std::ostringstream text;
    // Comparing before subtracting keeps the unsigned index from wrapping below zero.
    const std::size_t first = at < 8 ? 0 : at - 8;
    for (std::size_t i = first; i < bytes.size() && i < at + 8; ++i) {
        text << (i == at ? " [" : " ") << std::hex << std::uppercase;
        // Each byte is printed one nibble at a time, so it always gets two digits: 0x0A shows as
        // "0A", not "A".
        text << static_cast<int>(bytes[i] >> 4) << static_cast<int>(bytes[i] & 15);
        if (i == at) text << "]";
    }
    return text.str();
}

// HaltedForGood and Done both lead on to the comparison of results. HaltedWaiting and StateLimit
// fail the test.
enum class Ending { Done, HaltedForGood, HaltedWaiting, StateLimit };

// Runs slices until the program has marked completion or the CPU has halted
// with interrupts masked (nothing can wake it then).
Ending runToCompletion(Machine& machine, const DifferentialRom& rom) {
    // The limit and the marks are checked only between slices, so machine time can pass the limit
    // by up to one slice.
    while (machine.machineTime() < stateLimit) {
        machine.runSlice();
        // The mark is checked before the halt, so a program that writes it and then sleeps still
        // counts as Done.
        if (readWord(machine, rom.doneAddress) == DONE_MARK) return Ending::Done;
        if (machine.powerDown.isHalted())
            return (machine.cpu.ccr() & Ccr::I) ? Ending::HaltedForGood : Ending::HaltedWaiting;
    }
    return Ending::StateLimit;
}

class DifferentialTest : public ::testing::TestWithParam<DifferentialRom> {};

TEST_P(DifferentialTest, ResultsMatchTheHostBuild) {
    const DifferentialRom& rom = GetParam();
    const std::vector<std::uint8_t> image = readFile(rom.romPath);
    const std::vector<std::uint8_t> expected = readFile(rom.expectedPath);
    ASSERT_FALSE(image.empty()) << "cannot read " << rom.romPath;
    ASSERT_FALSE(expected.empty()) << "cannot read " << rom.expectedPath;

    auto machine = makeMachine();
    ASSERT_TRUE(machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size())));
    machine->reset();
    const Ending ending = runToCompletion(*machine, rom);
    ASSERT_NE(ending, Ending::StateLimit)
        << rom.program << " at -" << rom.level << " still running after " << stateLimit << " states, PC "
        << hex(machine->cpu.pc);
    ASSERT_NE(ending, Ending::HaltedWaiting)
        << rom.program << " at -" << rom.level << " sleeps waiting for an interrupt, PC " << hex(machine->cpu.pc);

    // Comparing the counts first means the byte comparison below reads exactly as many bytes as
    // the program wrote.
    const std::uint16_t length = readWord(*machine, rom.resultsLengthAddress);
    ASSERT_EQ(length, expected.size()) << rom.program << " at -" << rom.level
                                       << ": number of result bytes written on the H8/300 and on the host";

    std::vector<std::uint8_t> actual(expected.size());
    machine->readMemory(rom.resultsAddress, actual.data(), static_cast<std::uint32_t>(actual.size()));
    std::size_t differing = 0;
    std::size_t first = 0;
    // The loop runs backwards, so `first` ends at the lowest differing index. Differences at 5 and
    // 9 leave differing = 2 and first = 5.
    for (std::size_t i = expected.size(); i-- > 0;) {
        if (actual[i] != expected[i]) {
            ++differing;
            first = i;
        }
    }
    // When nothing differs, `first` stays 0, but the message is built only on failure.
    EXPECT_EQ(differing, 0u) << rom.program << " at -" << rom.level << ": result byte " << first << " is "
                             << hex(actual[first]) << " on the H8/300, " << hex(expected[first])
                             << " on the host (" << differing << " bytes differ)\n  H8/300:"
                             << context(actual, first) << "\n  host:  " << context(expected, first);
}

// gtest accepts only letters, digits and underscores in these names, so each program and level
// string must keep to them.
INSTANTIATE_TEST_SUITE_P(Programs, DifferentialTest, ::testing::ValuesIn(differentialRoms),
                         [](const ::testing::TestParamInfo<DifferentialRom>& info) {
                             return std::string(info.param.program) + "_" + info.param.level;
                         });

}  // namespace
