// abacor run as a command, where no display can be reached: what it says and
// its exit status. With a display, tests/system/panel drives the window.
#include <gtest/gtest.h>

#include <string>

#include "support/RunCommand.h"

namespace {

// No X server, no Wayland compositor; the output is standard output and
// standard error together.
CommandOutcome runWithoutDisplay(const std::string& arguments, const std::string& language = "C") {
    return runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u LC_ALL -u LC_MESSAGES LANG=" + language + " '" + ABACOR +
                      "' " + arguments + " 2>&1");
}

int lineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(AbacorCommand, HelpListsTheOptions) {
    const CommandOutcome outcome = runWithoutDisplay("--help");
    EXPECT_EQ(outcome.status, 0);
    for (const char* option : {"--rom FILE", "--scale N", "--version", "--help"})
        EXPECT_NE(outcome.output.find(option), std::string::npos) << option;
}

TEST(AbacorCommand, VersionIsOneLine) {
    const CommandOutcome outcome = runWithoutDisplay("--version");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output.rfind("abacor ", 0), 0u) << outcome.output;
    EXPECT_EQ(lineCount(outcome.output), 1);
}

TEST(AbacorCommand, BadArgumentsExitWithStatusTwo) {
    const CommandOutcome outcome = runWithoutDisplay("--scale 7");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.output.find("--scale takes a whole number from 1 to 4"), std::string::npos) << outcome.output;
}

TEST(AbacorCommand, WithoutADisplayItSaysSoInOneLine) {
    const CommandOutcome outcome = runWithoutDisplay("");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(lineCount(outcome.output), 1) << outcome.output;
    EXPECT_NE(outcome.output.find("no display"), std::string::npos) << outcome.output;
}

struct RomFailure {
    const char* language;
    const char* text;
};

class UnreadableRom : public ::testing::TestWithParam<RomFailure> {};

// The ROM is handed over before the window is set up, so its failure is told
// even without a display, in the user's language.
TEST_P(UnreadableRom, IsAFatalErrorInTheUsersLanguage) {
    const CommandOutcome outcome = runWithoutDisplay("--rom /nonexistent/image.rom", GetParam().language);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find(GetParam().text), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("/nonexistent/image.rom"), std::string::npos) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(Languages, UnreadableRom,
                         ::testing::Values(RomFailure{"C", "Fatal Error: Cannot load the rom image"},
                                           RomFailure{"fr_FR.UTF-8", "Erreur irrécuperable: La ROM de la calulatrice ne peut être chargée"}));

}  // namespace
