#include "runner/RunnerOptions.h"

#include <gtest/gtest.h>

namespace {

RunnerOptions parse(std::vector<std::string> arguments) {
    ParseResult result = parseRunnerOptions(arguments);
    EXPECT_TRUE(std::holds_alternative<RunnerOptions>(result));
    return std::holds_alternative<RunnerOptions>(result) ? std::get<RunnerOptions>(result) : RunnerOptions{};
}

TEST(RunnerOptions, ReadsEveryOptionAndKeepsTheScriptInOrder) {
    const RunnerOptions options =
        parse({"--rom", "a.rom", "--states", "0x100", "--until-halt", "--press", "18", "--wait", "500",
               "--hold", "35:0x10", "--release", "18", "--type", "12+", "--trace", "7", "--dump", "0xF780:32",
               "--dump", "16:1", "--regs", "--display", "--screenshot", "out.png"});
    EXPECT_EQ(options.romPath, "a.rom");
    EXPECT_EQ(options.states, 256u);
    EXPECT_TRUE(options.untilHalt);
    EXPECT_EQ(options.traceCount, 7u);
    EXPECT_TRUE(options.regs);
    EXPECT_TRUE(options.display);
    EXPECT_EQ(options.screenshotPath, "out.png");
    ASSERT_EQ(options.dumps.size(), 2u);
    EXPECT_EQ(options.dumps[0].start, 0xF780);
    EXPECT_EQ(options.dumps[0].count, 32u);
    EXPECT_EQ(options.dumps[1].start, 16);

    using Kind = ScriptStep::Kind;
    ASSERT_EQ(options.script.size(), 5u);
    EXPECT_EQ(options.script[0].kind, Kind::Press);
    EXPECT_EQ(options.script[0].keyCode, 18);
    EXPECT_EQ(options.script[1].kind, Kind::Wait);
    EXPECT_EQ(options.script[1].states, 500u);
    EXPECT_EQ(options.script[2].kind, Kind::Hold);
    EXPECT_EQ(options.script[2].keyCode, 35);
    EXPECT_EQ(options.script[2].states, 16u);
    EXPECT_EQ(options.script[3].kind, Kind::Release);
    EXPECT_EQ(options.script[4].kind, Kind::Type);
    EXPECT_EQ(options.script[4].text, "12+");
}

TEST(RunnerOptions, HelpWinsOverEverythingElse) {
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(parseRunnerOptions({"--states", "5", "--help"})));
}

TEST(RunnerOptions, RejectsBadArgumentsWithAMessageNamingThem) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},
        {"--states"},
        {"--states", "ten"},
        {"--states", "0x"},
        {"--states", "-5"},
        {"--press", "19"},  // row 9
        {"--press", "61"},  // column 6
        {"--press", "08"},  // column 0
        {"--press", "111"},
        {"--release", ""},
        {"--hold", "18"},
        {"--hold", "18:"},
        {"--hold", "99:5"},
        {"--dump", "0x10000:1"},
        {"--dump", "0:0x10001"},
        {"--dump", "0xF780"},
        {"--type", "1j"},  // lower-case j presses nothing
        {"--trace", "x"},
        {"positional"},
    };
    for (const auto& arguments : bad) {
        ParseResult result = parseRunnerOptions(arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(result)) << arguments[0];
        EXPECT_NE(std::get<UsageError>(result).message.find(arguments[0]), std::string::npos)
            << std::get<UsageError>(result).message;
    }
}

}  // namespace
