// abacor-run as a user runs it: the binary, its output and its exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/RunCommand.h"
#include "support/TestWithFolder.h"

namespace {

// abacor-run with these arguments; standard error goes with the output.
CommandOutcome runAbacor(const std::string& arguments) {
    return runCommand(std::string(ABACOR_RUN) + " " + arguments + " 2>&1");
}

class CommandLineTest : public TestWithFolder {};

// Lights all 128 segments, turns the display on and halts with CCR.I set:
//   mov.w #F740,r0; mov.b #FF,r1l; mov.b #16,r2l
//   loop: mov.b r1l,@r0; adds #1,r0; dec.b r2l; bne loop
//   bset #5,@FFC1:8; orc #80,ccr; sleep; bra -4
const std::string allSegmentsRom(
    "\x00\x04\x00\x00\x79\x00\xF7\x40\xF9\xFF\xFA\x10\x68\x89\x0B\x00\x1A\x0A\x46\xF8"
    "\x7F\xC1\x70\x50\x04\x80\x01\x80\x40\xFC",
    30);

TEST_F(CommandLineTest, PrintsTheDisplayAndWritesAScreenshot) {
    const std::string rom = writeFile("all.rom", allSegmentsRom);
    const std::string png = (directory / "all.png").string();
    const CommandOutcome outcome = runAbacor("--rom " + rom + " --until-halt --states 1000000 --display --screenshot " + png);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("display: FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n"), std::string::npos)
        << outcome.output;
    EXPECT_NE(outcome.output.find("-8,8,8,8,8,8,8,8,8,8,8,8, [SHIFT"), std::string::npos) << outcome.output;
    std::ifstream file(png, std::ios::binary);
    std::string signature(8, '\0');
    file.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

// The built-in ROM is the calculator's firmware, typed on from machine time 0.
TEST_F(CommandLineTest, RunsTheBuiltInRomWithoutRom) {
    const CommandOutcome outcome = runAbacor("--type '12.5*4=' --display");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("display: "), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("\n50.00\n"), std::string::npos) << outcome.output;
}

TEST_F(CommandLineTest, ExitStatusSaysWhatWentWrong) {
    const std::string tooLarge = writeFile("large.rom", std::string(60'929, '\0'));
    const std::string fits = writeFile("fits.rom", std::string(60'928, '\0'));
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"--help", 0, "Usage: abacor-run"},
        {"--states 10 --press 19", 2, "bad value '19' for --press"},
        {"--nonsense", 2, "unknown option '--nonsense'"},
        {"--rom " + (directory / "missing.rom").string(), 1, "cannot read the ROM image"},
        {"--rom " + tooLarge, 1, "is larger than 60,928 bytes"},
        {"--rom " + fits + " --states 100", 0, ""},
        {"--rom " + fits + " --screenshot " + (directory / "no" / "such" / "x.png").string(), 1, "abacor-run: "},
        {"--save-state ''", 2, "--save-state needs a file name"},
        {"--rom " + directory.string(), 1, "cannot read the ROM image '" + directory.string() + "': it is a directory"},
    };
    for (const Case& c : cases) {
        const CommandOutcome outcome = runAbacor(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.arguments << "\n" << outcome.output;
    }
}

// Only a regular file is read as a ROM image: a pipe would keep the runner
// waiting for ever (the test's timeout ends it).
TEST_F(CommandLineTest, APipeIsNoRomImage) {
    const auto pipe = directory / "image.rom";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const CommandOutcome outcome =
        runCommand("timeout 10 " + std::string(ABACOR_RUN) + " --rom " + pipe.string() + " --states 100 2>&1");
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("it is not a regular file"), std::string::npos) << outcome.output;
}

TEST_F(CommandLineTest, ARomImageShorterThanItsVectorTableIsRunWithAWarning) {
    for (const std::string& image : {std::string(), std::string(1, '\0'), std::string(41, '\0')}) {
        const std::string rom = writeFile("short.rom", image);
        const CommandOutcome outcome = runAbacor("--rom " + rom + " --states 100");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        const std::string size = image.size() == 1 ? "1 byte" : std::to_string(image.size()) + " bytes";
        EXPECT_NE(outcome.output.find("abacor-run: warning: the ROM image '" + rom + "' is " + size +
                                      " long, shorter than its vector table (42 bytes)"),
                  std::string::npos)
            << outcome.output;
    }
    const std::string whole = writeFile("whole.rom", std::string(42, '\0'));
    EXPECT_EQ(runAbacor("--rom " + whole + " --states 100").output, "");
}

}  // namespace
