// The sample cases (reference/decimal_sample.h) run by the arithmetic built
// for the H8/300 on the emulated chip: the checksum of every result must be
// the one the same C gives on the host.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Machine.h"
#include "decimal_case.h"
#include "decimal_sample.h"
#include "support/RomFiles.h"

namespace {

struct SampleRom {
    const char* level;
    const char* romPath;
    const char* symbolPath;
};

void PrintTo(const SampleRom& rom, std::ostream* os) { *os << "sample ROM at -" << rom.level; }

constexpr SampleRom sampleRoms[] = {DECIMAL_SAMPLE_ROMS};
constexpr std::size_t sampleCount = std::size(sample_cases);
// Far more than the sample takes (a few hundred cases of at most a few
// hundred thousand states each).
constexpr std::uint64_t stateLimit = 1'000'000'000;

std::uint16_t readWord(Machine& machine, std::uint16_t address) {
    std::uint8_t bytes[2];
    machine.readMemory(address, bytes, 2);
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

class DecimalChipTest : public ::testing::TestWithParam<SampleRom> {};

TEST_P(DecimalChipTest, ResultsMatchTheHost) {
    const SampleRom& rom = GetParam();
    const std::vector<std::uint8_t> image = readRomImage(rom.romPath);
    const std::optional<std::uint16_t> checksums = romSymbolAddress(rom.symbolPath, "sample_checksums");
    const std::optional<std::uint16_t> done = romSymbolAddress(rom.symbolPath, "sample_done");
    ASSERT_FALSE(image.empty()) << "cannot read " << rom.romPath;
    ASSERT_TRUE(checksums && done) << "no sample_checksums or sample_done in " << rom.symbolPath;

    auto machine = makeMachine();
    ASSERT_TRUE(machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size())));
    machine->reset();
    while (!machine->powerDown.isHalted() && machine->machineTime() < stateLimit) machine->runSlice();
    ASSERT_EQ(readWord(*machine, *done), sampleCount)
        << "cases finished when the chip stopped after " << machine->machineTime() << " states";

    for (std::size_t i = 0; i < sampleCount; ++i) {
        decimal result;
        if (!decimal_case_run(sample_cases[i], &result)) dec_make_error(&result, DEC_INVALID);
        char text[24];
        decimal_case_format(&result, text);
        EXPECT_EQ(readWord(*machine, static_cast<std::uint16_t>(*checksums + 2 * i)),
                  decimal_case_checksum(&result))
            << "case " << i << ": " << sample_cases[i] << " gives " << text << " on the host";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, DecimalChipTest, ::testing::ValuesIn(sampleRoms),
                         [](const ::testing::TestParamInfo<SampleRom>& info) {
                             return std::string(info.param.level);
                         });

}  // namespace
