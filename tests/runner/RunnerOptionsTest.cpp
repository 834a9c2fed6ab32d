/*
 * Checks parseRunnerOptions, which turns the runner's arguments into RunnerOptions, HelpRequested
 * or UsageError. It checks that each option lands in its field and that script steps keep argument
 * order. It also checks that bad values get a message naming the option, that control bytes are
 * escaped in messages, and that a cap holds on key presses queued with no run between them.
 */
#include "runner/RunnerOptions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state/MachineState.h"

namespace {

// For arguments that must parse. On failure it records the failure and returns default options, so
// the caller's checks fail instead of std::get throwing.
RunnerOptions parse(std::vector<std::string> arguments) {
    ParseResult result = parseRunnerOptions(arguments);
    EXPECT_TRUE(std::holds_alternative<RunnerOptions>(result));
    return std::holds_alternative<RunnerOptions>(result) ? std::get<RunnerOptions>(result) : RunnerOptions{};
}

TEST(RunnerOptions, ReadsEveryOptionAndKeepsTheScriptInOrder) {
    // Numbers take decimal or 0x hex. --states 0x100 gives 256, --hold 35:0x10 gives 16 states,
    // and each --dump start:count pair is added in order.
    const RunnerOptions options =
        parse({"--rom", "a.rom", "--states", "0x100", "--until-halt", "--press", "18", "--wait", "500",
               "--hold", "35:0x10", "--release", "18", "--type", "12+", "--trace", "7", "--dump", "0xF780:32",
               "--dump", "16:1", "--regs", "--display", "--screenshot", "out.png", "--real-time"});
    EXPECT_EQ(options.romPath, "a.rom");
    EXPECT_EQ(options.states, 256u);
    EXPECT_TRUE(options.untilHalt);
    EXPECT_EQ(options.traceCount, 7u);
    EXPECT_TRUE(options.regs);
    EXPECT_TRUE(options.display);
    EXPECT_EQ(options.screenshotPath, "out.png");
    EXPECT_TRUE(options.realTime);
    ASSERT_EQ(options.dumps.size(), 2u);
    EXPECT_EQ(options.dumps[0].start, 0xF780);
    EXPECT_EQ(options.dumps[0].count, 32u);
    EXPECT_EQ(options.dumps[1].start, 16);

    using Kind = ScriptStep::Kind;
    // Only --press, --wait, --hold, --release and --type become script steps, five here. The other
    // options set fields.
    ASSERT_EQ(options.script.size(), 5u);
    EXPECT_EQ(options.script[0].kind, Kind::Press);
    EXPECT_EQ(options.script[0].keyCode.value, 18);
    EXPECT_EQ(options.script[1].kind, Kind::Wait);
    EXPECT_EQ(options.script[1].states, 500u);
    EXPECT_EQ(options.script[2].kind, Kind::Hold);
    EXPECT_EQ(options.script[2].keyCode.value, 35);
    EXPECT_EQ(options.script[2].states, 16u);
    EXPECT_EQ(options.script[3].kind, Kind::Release);
    EXPECT_EQ(options.script[4].kind, Kind::Type);
    EXPECT_EQ(options.script[4].text, "12+");
}

TEST(RunnerOptions, HelpWinsOverEverythingElse) {
    // --help wins even though it comes after a valid option.
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(parseRunnerOptions({"--states", "5", "--help"})));
}

TEST(RunnerOptions, RejectsBadArgumentsWithAMessageNamingThem) {
    // Key codes are two digits, one for the column and one for the row, as the notes show: 19, 61
    // and 08 fall outside the keyboard and 111 has three digits. A --hold needs states after a
    // colon, and a --dump needs a count, with its start and count both limited to the 16-bit
    // address space.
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
        {"--save-state", ""},
        {"--load-state", ""},
        {"--rom", ""},
        {"--screenshot", ""},
    };
    for (const auto& arguments : bad) {
        ParseResult result = parseRunnerOptions(arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(result)) << arguments[0];
        // The message must contain arguments[0]: the option for most rows, and the word itself for
        // the positional row.
        EXPECT_NE(std::get<UsageError>(result).message.find(arguments[0]), std::string::npos)
            << std::get<UsageError>(result).message;
    }
}

// What the user typed is shown whole, but nothing a terminal would act on.
TEST(RunnerOptions, MessagesShowTheArgumentsSafely) {
    // The fragments show the escaping. Control bytes and invalid UTF-8 become \xNN, and a
    // backslash is doubled. Valid multi-byte UTF-8 that is not a control passes through as it is,
    // while a C1 control is escaped byte by byte.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--type", "\x1B[2J"}, "bad value '\\x1B[2J' for --type: no key for the character '['"},
        {{"--type", "1\xC3\xA9"}, "bad value '1\xC3\xA9' for --type: no key for the character '\xC3\xA9'"},
        {{"--type", "\xE2\x82\xAC"}, "no key for the character '\xE2\x82\xAC'"},
        {{"--type", "\xFF\xC3"}, "bad value '\\xFF\\xC3' for --type: no key for the character '\\xFF'"},
        {{"--type", "\xC2\x9B" "0m"}, "bad value '\\xC2\\x9B0m'"},  // a C1 control: CSI
        {{"--dump", "a\\b"}, "bad value 'a\\\\b' for --dump"},
        {{"--\x1B]0;title\x07"}, "unknown option '--\\x1B]0;title\\x07'"},
    };
    for (const auto& [arguments, message] : cases) {
        const ParseResult result = parseRunnerOptions(arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(result)) << message;
        const std::string& shown = std::get<UsageError>(result).message;
        EXPECT_NE(shown.find(message), std::string::npos) << shown;
        // Whatever the case, no byte below 0x20 and no 0x7F may remain. Bytes from 0x80 up stay
        // allowed, so UTF-8 text survives.
        EXPECT_TRUE(std::ranges::none_of(shown, [](unsigned char c) { return c < 0x20 || c == 0x7F; })) << shown;
    }
}

// No more key presses wait in the machine at once than a state holds.
TEST(RunnerOptions, KeyPressesWithNoRunBetweenThemAreBounded) {
    const auto presses = [](std::size_t count) {
        std::vector<std::string> arguments;
        for (std::size_t i = 0; i < count; ++i) arguments.insert(arguments.end(), {"--press", "11"});
        return arguments;
    };
    // Builds a full queue of presses, then the given arguments, then one press fewer than a full
    // queue. This parses only when the middle arguments let the machine run.
    const auto withRunBetween = [&presses](const std::vector<std::string>& between) {
        std::vector<std::string> arguments = presses(longestKeyQueue);
        arguments.insert(arguments.end(), between.begin(), between.end());
        const std::vector<std::string> more = presses(longestKeyQueue - 1);
        arguments.insert(arguments.end(), more.begin(), more.end());
        return parseRunnerOptions(arguments);
    };
    EXPECT_TRUE(std::holds_alternative<RunnerOptions>(parseRunnerOptions(presses(longestKeyQueue))));
    // One press past longestKeyQueue is refused, and the message names the limit as 256 presses
    // and releases.
    const ParseResult tooMany = parseRunnerOptions(presses(longestKeyQueue + 1));
    ASSERT_TRUE(std::holds_alternative<UsageError>(tooMany));
    EXPECT_NE(std::get<UsageError>(tooMany).message.find("more than 256 key presses and releases"), std::string::npos);

    EXPECT_TRUE(std::holds_alternative<RunnerOptions>(withRunBetween({"--wait", "1"})));
    EXPECT_TRUE(std::holds_alternative<RunnerOptions>(withRunBetween({"--type", "5"})));
    EXPECT_TRUE(std::holds_alternative<RunnerOptions>(withRunBetween({"--hold", "11:1"})));
    // A wait or hold of 0 states runs nothing, so the presses on both sides count as one queue,
    // which is past the limit.
    EXPECT_TRUE(std::holds_alternative<UsageError>(withRunBetween({"--wait", "0"})));
    EXPECT_TRUE(std::holds_alternative<UsageError>(withRunBetween({"--hold", "11:0"})));
}

}  // namespace
