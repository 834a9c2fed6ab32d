// abacor-run gives the same output, byte for byte, every time the same
// command runs, also while every core of the host is busy: where slices end,
// and so when the firmware takes its interrupts, follows machine time only.
#include <gtest/gtest.h>

#include <string>

#include "support/BusyHost.h"
#include "support/RunCommand.h"

namespace {

// A TVM problem typed and solved, then I/YR solved while keys come in; then
// the registers, the display, the RAM and the machine time. With the host's
// clock, runs on a busy host give many different outputs.
const std::string command =
    std::string(ABACOR_RUN) + " --type '360n6.5i200000p0ftIIII' --wait 100000 --regs --display --dump 0xF780:0x800 2>&1";

TEST(RepeatableRun, TheSameCommandGivesTheSameOutputOnABusyHost) {
    const BusyHost busy;
    const CommandOutcome first = runCommand(command);
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_NE(first.output.find("6.50 [I/YR]"), std::string::npos) << first.output;  // the rate, solved again
    for (int run = 2; run <= 10; ++run) {
        const CommandOutcome again = runCommand(command);
        EXPECT_EQ(again.output, first.output) << "run " << run;
    }
}

}  // namespace
