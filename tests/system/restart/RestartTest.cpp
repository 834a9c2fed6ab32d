// abacor with the calculator firmware on an X server of the test's own,
// closed and started again with the same state file: what was typed is still
// there. A state file it cannot use gives one line saying why, a calculator
// fresh from reset, the file kept aside and a new one saved at the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <csignal>
#include <memory>

#include "ChildProcess.h"
#include "DesktopTest.h"
#include "firmware/board/CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"
#include "state/StateFormat.h"
#include "state/StateReader.h"
#include "state/StateWriter.h"
#include "state/UserDataBlock.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string fileText(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::uint64_t firmwareHash() { return StateFormat::romImageHash(firmwareImage()); }

class Restart : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        directory = fs::path(::testing::TempDir()) /
                    ("abacor-restart-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(directory);
        fs::create_directories(directory);
        statePath = directory / "calculator.state";
    }
    void TearDown() override {
        program.reset();
        fs::remove_all(directory);
    }

    // Starts abacor on the state file, its output in a log of this start,
    // and waits for its window.
    void start() {
        logPath = directory / ("start-" + std::to_string(++starts) + ".log");
        program = std::make_unique<ChildProcess>(
            std::vector<std::string>{ABACOR, "--rom", FIRMWARE_ROM, "--state", statePath.string()},
            std::vector<std::string>{desktop->displayVariable(), "LANG=C"}, logPath.string());
        const auto found = desktop->waitForWindow("Abacor", windowTimeout);
        ASSERT_TRUE(found) << "no window within the time allowed";
        window = *found;
    }

    // Alt+F4, as a user closes it; abacor saves and ends with status 0.
    void close() {
        ASSERT_TRUE(desktop->xdotool({"windowfocus", std::to_string(window), "key", "alt+F4"}));
        const std::optional<int> status = program->waitForExit(windowTimeout);
        ASSERT_TRUE(status) << "abacor is still running";
        EXPECT_EQ(*status, 0) << fileText(logPath);
    }

    // Types the keys on the PC keyboard, then waits for the display.
    ::testing::AssertionResult type(const std::vector<std::string>& keys, const std::string& display) {
        std::vector<std::string> arguments{"windowfocus", std::to_string(window), "key", "--delay", "200"};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        if (!desktop->xdotool(arguments)) return ::testing::AssertionFailure() << "xdotool failed";
        return waitForDisplay(display);
    }

    ::testing::AssertionResult waitForDisplay(const std::string& text) { return DesktopTest::waitForDisplay(window, 1, text); }

    std::unique_ptr<ChildProcess> program;
    WindowId window = 0;
    fs::path directory;
    fs::path statePath;
    fs::path logPath;
    int starts = 0;
};

TEST_F(Restart, TypedValuesAreThereAfterTheWindowIsClosedAndOpenedAgain) {
    start();
    ASSERT_TRUE(waitForDisplay("0.00"));
    // 5 into the memory, then the TVM registers N, I/YR, PV and FV.
    ASSERT_TRUE(type({"5", "m"}, "5.00 [M]"));
    ASSERT_TRUE(type({"3", "6", "0", "n"}, "360.00 [M N]"));
    ASSERT_TRUE(type({"6", "period", "5", "i"}, "6.50 [M I/YR]"));
    ASSERT_TRUE(type({"2", "0", "0", "0", "0", "0", "p"}, "200,000.00 [M PV]"));
    ASSERT_TRUE(type({"0", "f"}, "0.00 [M FV]"));
    close();
    ASSERT_TRUE(fs::exists(statePath));

    start();
    EXPECT_TRUE(waitForDisplay("0.00 [M FV]"));
    // PMT right after FV solves from the four registers; RCL M+ shows the memory.
    EXPECT_TRUE(type({"t"}, "-1,264.14 [M PMT]"));
    EXPECT_TRUE(type({"Escape", "r", "m"}, "5.00 [M]"));
    close();
    EXPECT_EQ(fileText(logPath), "");
}

// A new build of the firmware, started on the state of the one before:
// the user's data is there, from reset, and a line says so.
TEST_F(Restart, AStateOfAnotherBuildGivesItsUserData) {
    CalculatorSession typed(movedFirmwareImage());
    ASSERT_TRUE(typed.type(keyNumbers("5 M+ 12 +")));
    writeBytes(statePath, encodeState(std::get<MachineState>(captureMachineState(typed.machine)),
                                      StateFormat::romImageHash(movedFirmwareImage())));

    start();
    EXPECT_TRUE(waitForDisplay("0.00 [M]"));
    EXPECT_TRUE(type({"r", "m"}, "5.00 [M]"));
    close();
    EXPECT_EQ(fileText(logPath), "abacor: the state " + statePath.string() +
                                     " was saved with another ROM image: starting from reset with its memories, TVM "
                                     "registers, statistics, cash flows and display format\n");
    EXPECT_FALSE(fs::exists(statePath.string() + ".unusable"));
    EXPECT_TRUE(std::holds_alternative<MachineState>(decodeState(fileBytes(statePath), firmwareHash())));
}

// The session ends, by a hang-up or with the display itself gone: what was
// typed is saved all the same, and the program ends with status 0.
TEST_F(Restart, TheStateIsSavedWhenTheSessionEnds) {
    start();
    ASSERT_TRUE(waitForDisplay("0.00"));
    ASSERT_TRUE(type({"5", "m"}, "5.00 [M]"));
    program->signal(SIGHUP);
    std::optional<int> status = program->waitForExit(windowTimeout);
    ASSERT_TRUE(status) << "abacor is still running";
    EXPECT_EQ(*status, 0) << fileText(logPath);

    {
        VirtualDesktop ownDesktop;
        ASSERT_TRUE(ownDesktop.ready()) << ownDesktop.error();
        program = std::make_unique<ChildProcess>(std::vector<std::string>{ABACOR, "--rom", FIRMWARE_ROM, "--state", statePath.string()},
                                                 std::vector<std::string>{ownDesktop.displayVariable(), "LANG=C"}, logPath.string());
        const auto found = ownDesktop.waitForWindow("Abacor", windowTimeout);
        ASSERT_TRUE(found);
        ASSERT_TRUE(DesktopTest::waitForDisplay(*found, 1, "5.00 [M]", ownDesktop));
        ASSERT_TRUE(ownDesktop.xdotool({"windowfocus", std::to_string(*found), "key", "--delay", "200", "Escape", "2", "m"}));
        ASSERT_TRUE(DesktopTest::waitForDisplay(*found, 1, "2.00 [M]", ownDesktop));
    }
    status = program->waitForExit(windowTimeout);
    ASSERT_TRUE(status) << "abacor is still running";
    EXPECT_EQ(*status, 0) << fileText(logPath);

    start();
    EXPECT_TRUE(waitForDisplay("2.00 [M]"));
    EXPECT_TRUE(type({"Escape", "r", "m"}, "7.00 [M]"));
    close();
}

struct UnusableState {
    const char* what;
    std::function<std::vector<std::uint8_t>(MachineState&)> make;  // from a state with 5 in the memory
    const char* reason;
};

TEST_F(Restart, AStateItCannotUseGivesAFreshStartAndIsKept) {
    CalculatorSession typed(firmwareImage());
    ASSERT_TRUE(typed.type(keyNumbers("5 M+")));
    const MachineState saved = std::get<MachineState>(captureMachineState(typed.machine));
    const auto encoded = [](const MachineState& state) { return encodeState(state, firmwareHash()); };

    const std::vector<UnusableState> cases = {
        {"truncated", [&](MachineState& s) { auto b = encoded(s); b.resize(b.size() - 100); return b; }, "it is truncated"},
        {"corrupt", [&](MachineState& s) { auto b = encoded(s); b[1000] ^= 0x40; return b; },
         "it is corrupt (its checksum does not match)"},
        {"another format version", [&](MachineState& s) { auto b = encoded(s); b[8] = 1; return b; },
         "it has format version 1, this program reads version 2"},
        {"another ROM image, another layout of the user's data",
         [](MachineState& s) {
             ++s.memory[UserDataBlock::descriptorAddress + 5];
             return encodeState(s, firmwareHash() + 1);
         },
         "it was saved with another ROM image, whose user data has layout version 2, this one's 1"},
        {"an EventCallback period of 0", [&](MachineState& s) { s.callbackPeriod = 0; return encoded(s); },
         "it is corrupt (the EventCallback's period is 0)"},
    };
    for (const UnusableState& unusable : cases) {
        SCOPED_TRACE(unusable.what);
        MachineState state = saved;
        const std::vector<std::uint8_t> bytes = unusable.make(state);
        fs::remove_all(directory);
        fs::create_directories(directory);
        writeBytes(statePath, bytes);

        start();
        EXPECT_TRUE(waitForDisplay("0.00"));
        close();
        EXPECT_EQ(fileText(logPath), "abacor: starting from reset, the saved state " + statePath.string() +
                                         " cannot be used: " + unusable.reason + " (kept as " + statePath.string() +
                                         ".unusable)\n");
        EXPECT_EQ(fileBytes(statePath.string() + ".unusable"), bytes);
        const auto savedAtClose = decodeState(fileBytes(statePath), firmwareHash());
        EXPECT_TRUE(std::holds_alternative<MachineState>(savedAtClose)) << "no usable state saved at the close";
    }
}

}  // namespace
