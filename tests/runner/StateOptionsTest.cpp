// abacor-run continues from a saved state and saves its own; a state it
// cannot use ends the run with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/RunCommand.h"
#include "support/TestWithFolder.h"

namespace fs = std::filesystem;

namespace {

// A folder of each test's own: ctest runs them side by side.
class StateOptionsTest : public TestWithFolder {
protected:
    CommandOutcome run(const std::string& arguments) {
        return runCommand(std::string(ABACOR_RUN) + " " + arguments + " 2>&1");
    }
    std::string file(const char* name) const { return (directory / name).string(); }
};

// The machine time that --regs prints.
std::uint64_t machineTimeIn(const std::string& output) {
    const auto at = output.find("machineTime ");
    if (at == std::string::npos) return 0;
    return std::stoull(output.substr(at + 12));
}

TEST_F(StateOptionsTest, RunContinuesFromTheSavedMachineTime) {
    const CommandOutcome first = run("--states 300000 --regs --save-state " + file("first.state"));
    ASSERT_EQ(first.status, 0) << first.output;
    const CommandOutcome next = run("--load-state " + file("first.state") + " --wait 1000 --regs --save-state " +
                                    file("second.state"));

    ASSERT_EQ(next.status, 0) << next.output;
    // Machine time goes on from the saved one (it stands still while the
    // ROM is halted).
    EXPECT_GT(machineTimeIn(first.output), 0u) << first.output;
    EXPECT_GE(machineTimeIn(next.output), machineTimeIn(first.output)) << next.output;
    EXPECT_TRUE(fs::exists(file("second.state")));
}

TEST_F(StateOptionsTest, UnusableStateEndsTheRunWithItsReason) {
    ASSERT_EQ(run("--states 1000 --save-state " + file("cut.state")).status, 0);
    fs::resize_file(file("cut.state"), 100);

    const CommandOutcome cut = run("--load-state " + file("cut.state") + " --states 1000");
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.output.find("cannot use the state " + file("cut.state") + ": it is truncated"), std::string::npos)
        << cut.output;
    const CommandOutcome missing = run("--load-state " + file("none.state"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("there is none"), std::string::npos) << missing.output;
}

// A device is never replaced by a state file, even through a link (as root,
// /dev/null itself would go).
TEST_F(StateOptionsTest, ASaveLeavesADeviceAlone) {
    const fs::path link = directory / "null.state";
    fs::create_symlink("/dev/null", link);
    const CommandOutcome outcome = run("--states 1000 --save-state " + link.string());

    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("abacor-run: cannot save the state to " + link.string() + ": it is not a regular file"),
              std::string::npos)
        << outcome.output;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
