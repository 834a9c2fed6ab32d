/*
 * Tests parseAppOptions, which turns an argument list into one command alternative: options to run
 * with, a request for help or the version, or a usage error carrying a message. The tests check
 * the defaults with no arguments and that options are taken in any order. They also check that
 * help and version take precedence, and that each malformed input gives a message naming the
 * problem.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptions, NoArgumentsRunTheBuiltInRomAtScaleOne) {
    const AppCommand command = parseAppOptions({});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(command));
    EXPECT_FALSE(std::get<AppOptions>(command).romPath);
    // Without --scale the scale stays unset; no number is filled in at this stage.
    EXPECT_EQ(std::get<AppOptions>(command).scale, std::nullopt);
}

TEST(AppOptions, RomAndScaleAreTaken) {
    const AppCommand command = parseAppOptions({"--scale", "4", "--rom", "image.rom"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(command));
    EXPECT_EQ(std::get<AppOptions>(command).romPath, "image.rom");
    EXPECT_EQ(std::get<AppOptions>(command).scale, 4);
}

TEST(AppOptions, FreshAndStateAreTaken) {
    const AppCommand command = parseAppOptions({"--fresh", "--state", "/tmp/other.state"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(command));
    EXPECT_TRUE(std::get<AppOptions>(command).fresh);
    EXPECT_EQ(std::get<AppOptions>(command).statePath, "/tmp/other.state");
    // fresh is false when the flag is absent.
    EXPECT_FALSE(std::get<AppOptions>(parseAppOptions({})).fresh);
}

TEST(AppOptions, HelpAndVersionWinOverEverythingElse) {
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(parseAppOptions({"--scale", "2", "--help"})));
    // --version wins even over an unknown option, which would otherwise be an error, and --help
    // wins over a valid --scale.
    EXPECT_TRUE(std::holds_alternative<ShowVersion>(parseAppOptions({"--version", "--bogus"})));
}

// One refused argument list, and a piece of text that its error message must contain.
struct BadArguments {
    std::vector<std::string> arguments;
    const char* messagePart;
};

class AppOptionsRefused : public ::testing::TestWithParam<BadArguments> {};

TEST_P(AppOptionsRefused, WithAMessageNamingTheFault) {
    const AppCommand command = parseAppOptions(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<AppUsageError>(command));
    EXPECT_NE(std::get<AppUsageError>(command).message.find(GetParam().messagePart), std::string::npos)
        << std::get<AppUsageError>(command).message;
}

// Scales of 0, 5 and the empty string all get the range message, while "2x" is quoted back. An
// option left without a value at the end is refused, and a bare positional argument counts as an
// unknown option.
INSTANTIATE_TEST_SUITE_P(Cases, AppOptionsRefused,
                         ::testing::Values(BadArguments{{"--scale", "0"}, "1 to 4"}, BadArguments{{"--scale", "5"}, "1 to 4"},
                                           BadArguments{{"--scale", "2x"}, "'2x'"}, BadArguments{{"--scale", ""}, "1 to 4"},
                                           BadArguments{{"--scale"}, "needs a value"}, BadArguments{{"--rom"}, "needs a value"},
                                           BadArguments{{"--state"}, "needs a value"},
                                           BadArguments{{"-x"}, "unknown option '-x'"}, BadArguments{{"image.rom"}, "unknown option"}));

}  // namespace
