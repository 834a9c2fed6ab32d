// A new build of the firmware, started on the state file of the build
// before it: the user's values (registers, M, TVM registers, P/YR, BEGIN,
// display format, statistics, cash flows) typed into one are there in the
// other, recalled by keys, when both lay the user's data out alike; when
// they do not, the calculator starts fresh and the file is kept aside.
#include <gtest/gtest.h>

#include "firmware/board/CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"
#include "state/StateFile.h"
#include "state/StateFormat.h"
#include "state/UserDataBlock.h"
#include "support/TestWithFolder.h"

namespace fs = std::filesystem;

namespace {

// A value in every part of the user's data.
constexpr const char* typedValues =
    "DISP 4 1.5 STO 3 2.25 ± STO 9 7 M+ "
    "360 N 6.5 I/YR 200000 PV 1264.14 ± PMT 1000 FV 4 SHIFT I/YR SHIFT PV "
    "3 Σ+ 5 Σ+ 10000 ± CFj 2000 CFj 5 Nj 3000 CFj";

// Each value recalled, as the build that was typed on shows it.
struct Recall {
    const char* keys;
    const char* display;
};
const Recall recalls[] = {
    {"ON/C", "0.0000 [BEGIN M STAT]"},
    {"RCL 3", "1.5000 [BEGIN M STAT]"},
    {"RCL 9", "-2.2500 [BEGIN M STAT]"},
    {"RCL M+", "7.0000 [BEGIN M STAT]"},
    {"RCL N", "360.0000 [BEGIN M N STAT]"},
    {"RCL I/YR", "6.5000 [BEGIN M I/YR STAT]"},
    {"RCL PV", "200,000.0000 [BEGIN M PV STAT]"},
    {"RCL PMT", "-1,264.1400 [BEGIN M PMT STAT]"},
    {"RCL FV", "1,000.0000 [BEGIN M FV STAT]"},
    {"RCL SHIFT I/YR", "4.0000 [BEGIN M P/YR STAT]"},
    {"SHIFT ÷", "4.0000 [BEGIN M STAT]"},
    {"SHIFT ×", "1.4142 [BEGIN M STAT]"},
    {"NPV", "2,253.8413 [BEGIN M NPV STAT]"},
    {"SHIFT NPV", "30.4421 [BEGIN M IRR STAT]"},
};

// The values of a calculator that started without the user's data.
void expectFresh(CalculatorSession& session) {
    EXPECT_EQ(session.display(), "0.00");
    ASSERT_TRUE(session.type(keyNumbers("RCL 3")));
    EXPECT_EQ(session.display(), "0.00");
    ASSERT_TRUE(session.type(keyNumbers("RCL SHIFT I/YR")));
    EXPECT_EQ(session.display(), "12.00 [P/YR]");
}

class Upgrade : public TestWithFolder {
protected:
    void SetUp() override {
        TestWithFolder::SetUp();
        path = directory / "calculator.state";
    }

    // The moved build's state after the values were typed, in the state file.
    void saveTypedValues(CalculatorSession& old) {
        ASSERT_TRUE(old.type(keyNumbers(typedValues)));
        std::string error;
        ASSERT_TRUE(saveState(old.machine, movedFirmwareImage(), path, error)) << error;
    }

    // The firmware the program embeds, started on the state file.
    std::unique_ptr<CalculatorSession> startNewBuild(const std::vector<std::uint8_t>& rom) {
        return std::make_unique<CalculatorSession>(rom, [&](Machine& machine) { outcome = restoreOrReset(machine, rom, path); });
    }

    fs::path path;
    RestoreOutcome outcome;
};

TEST_F(Upgrade, ValuesTypedIntoOneBuildAreThereInTheNext) {
    ASSERT_NE(firmwareImage(), movedFirmwareImage());
    CalculatorSession old(movedFirmwareImage());
    saveTypedValues(old);
    const std::vector<std::uint8_t> saved = fileBytes(path);

    const auto upgraded = startNewBuild(firmwareImage());
    EXPECT_FALSE(outcome.restored);
    EXPECT_TRUE(outcome.userDataCarried);
    EXPECT_EQ(outcome.message, "the state " + path.string() +
                                   " was saved with another ROM image: starting from reset with its memories, TVM "
                                   "registers, statistics, cash flows and display format");
    // Left for the next save to replace.
    EXPECT_EQ(fileBytes(path), saved);
    EXPECT_FALSE(fs::exists(path.string() + ".unusable"));

    for (const Recall& recall : recalls) {
        ASSERT_TRUE(old.type(keyNumbers(recall.keys)));
        ASSERT_TRUE(upgraded->type(keyNumbers(recall.keys)));
        EXPECT_EQ(old.display(), recall.display) << recall.keys;
        EXPECT_EQ(upgraded->display(), recall.display) << recall.keys;
    }
}

TEST_F(Upgrade, AnotherLayoutOfTheUserDataStartsFreshAndKeepsTheFileAside) {
    CalculatorSession old(movedFirmwareImage());
    saveTypedValues(old);
    const std::vector<std::uint8_t> saved = fileBytes(path);
    // The same firmware, but its descriptor gives the next layout version.
    std::vector<std::uint8_t> rom = firmwareImage();
    ++rom[UserDataBlock::descriptorAddress + 5];

    const auto upgraded = startNewBuild(rom);
    EXPECT_FALSE(outcome.restored);
    EXPECT_FALSE(outcome.userDataCarried);
    EXPECT_EQ(outcome.message, "starting from reset, the saved state " + path.string() +
                                   " cannot be used: it was saved with another ROM image, whose user data has layout "
                                   "version 1, this one's 2 (kept as " + path.string() + ".unusable)");
    EXPECT_EQ(fileBytes(path.string() + ".unusable"), saved);
    expectFresh(*upgraded);
}

// A block that is not as the firmware sealed it is never used: not by the
// emulator (a state saved while a key changed the block), not by the
// firmware (a block damaged in RAM before its start).
TEST_F(Upgrade, ADamagedBlockStartsFresh) {
    const std::vector<std::uint8_t>& rom = firmwareImage();
    const auto savedBlock = UserDataBlock::findDescriptor(movedFirmwareImage());
    const auto newBlock = UserDataBlock::findDescriptor(rom);
    ASSERT_TRUE(savedBlock && newBlock);
    // The first byte of register 0.
    const std::uint16_t savedValue = savedBlock->address + UserDataBlock::headerSize;
    const std::uint16_t newValue = newBlock->address + UserDataBlock::headerSize;

    CalculatorSession old(movedFirmwareImage());
    ASSERT_TRUE(old.type(keyNumbers(typedValues)));
    const std::uint8_t sealed = old.machine.addressSpace.readByte(savedValue);
    old.machine.addressSpace.writeByte(savedValue, sealed ^ 0x55);
    std::string error;
    ASSERT_TRUE(saveState(old.machine, movedFirmwareImage(), path, error)) << error;
    const auto unfinished = startNewBuild(rom);
    EXPECT_EQ(outcome.message, "starting from reset, the saved state " + path.string() +
                                   " cannot be used: it was saved with another ROM image, and its user data was "
                                   "saved unfinished (its block's header does not match it) (kept as " +
                                   path.string() + ".unusable)");
    expectFresh(*unfinished);

    old.machine.addressSpace.writeByte(savedValue, sealed);
    ASSERT_TRUE(saveState(old.machine, movedFirmwareImage(), path, error)) << error;
    const auto damaged = std::make_unique<CalculatorSession>(rom, [&](Machine& machine) {
        ASSERT_TRUE(std::holds_alternative<StateRestored>(restoreSavedState(machine, rom, fileBytes(path))));
        machine.addressSpace.writeByte(newValue, machine.addressSpace.readByte(newValue) ^ 0x55);
    });
    expectFresh(*damaged);
}

}  // namespace
