// Files and arguments that abacor and abacor-run cannot use: a reason on
// one line and the exit status that says what went wrong, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "support/RunCommand.h"
#include "support/TestWithFolder.h"

namespace {

class StartupFailure : public TestWithFolder {
protected:
    void SetUp() override {
        TestWithFolder::SetUp();
        tooLarge = writeFile("large.rom", std::string(60'929, '\x5A'));
    }

    std::string tooLarge;
};

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

struct Case {
    std::string arguments;
    int status;
    std::string reason;  // within the first line
};

// abacor-run: 2 and the reason, then the usage, for a bad argument; 1 and
// only the reason for a file it cannot use.
TEST_F(StartupFailure, RunnerGivesTheReasonAndItsStatus) {
    const std::string folder = directory.string();
    const Case cases[] = {
        {"--states", 2, "abacor-run: --states needs a value"},
        {"--rom", 2, "abacor-run: --rom needs a value"},
        {"--states abc", 2, "bad value 'abc' for --states"},
        {"--states -5", 2, "bad value '-5' for --states"},
        {"--wait 99999999999999999999999", 2, "for --wait"},
        {"--press 0", 2, "bad value '0' for --press"},
        {"--release 60", 2, "bad value '60' for --release"},
        {"--hold 35", 2, "for --hold (expected KEYCODE:STATES)"},
        {"--hold 35:x", 2, "for --hold"},
        {"--dump 0x10000:4", 2, "for --dump"},
        {"--dump 0xF780", 2, "for --dump"},
        {"--trace x", 2, "for --trace"},
        {"--type '~'", 2, "no key for the character '~'"},
        {"stray", 2, "unknown option 'stray'"},
        {"--rom " + folder, 1, "cannot read the ROM image"},
        {"--rom " + tooLarge, 1, "is larger than 60,928 bytes"},
        {"--states 10 --screenshot " + folder, 1, "abacor-run: cannot write"},
    };
    for (const Case& c : cases) {
        const CommandOutcome outcome = runCommand(std::string(ABACOR_RUN) + " " + c.arguments + " 2>&1");
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(firstLine(outcome.output).find(c.reason), std::string::npos) << c.arguments << "\n" << outcome.output;
        if (c.status == 1) {
            EXPECT_EQ(outcome.output, firstLine(outcome.output) + "\n") << c.arguments;
        }
    }
}

// abacor hands the ROM over before it looks for a display: a ROM it cannot
// use is a fatal error with exit status 1 even where no display exists.
TEST_F(StartupFailure, ProgramRefusesARomItCannotUse) {
    for (const std::string& rom : {(directory / "missing.rom").string(), directory.string(), tooLarge}) {
        const CommandOutcome outcome = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LANG=C LC_ALL=C " +
                                                  std::string(ABACOR) + " --rom " + rom + " 2>&1");
        EXPECT_EQ(outcome.status, 1) << rom << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find("Cannot load the rom image"), std::string::npos) << rom << "\n" << outcome.output;
    }
}

}  // namespace
