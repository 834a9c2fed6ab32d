// abacor with the calculator firmware on an X server of its own, at its idle
// priority, while two busy loops at normal priority keep both cores of the
// host busy: numbers pasted, typed and clicked in quick bursts all arrive,
// in order, however late the host lets abacor see them.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "ChildProcess.h"
#include "DesktopTest.h"
#include "core/KeyCode.h"
#include "frontpanel/FaceplateTables.h"

namespace {

using namespace std::chrono_literals;

// abacor gets a small share of a core: a display may take long to come.
constexpr auto loadedTimeout = std::chrono::seconds(120);

// "1234567" as the calculator groups it: "1,234,567".
std::string grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

class TypingUnderLoad : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        program = std::make_unique<ChildProcess>(
            std::vector<std::string>{ABACOR, "--rom", FIRMWARE_ROM, "--fresh", "--state", ::testing::TempDir() + "abacor-load.state"},
            std::vector<std::string>{desktop->displayVariable(), "LANG=C"}, ::testing::TempDir() + "abacor-load.log");
        const auto found = desktop->waitForWindow("Abacor", windowTimeout);
        ASSERT_TRUE(found) << "no window within the time allowed";
        window = *found;
        ASSERT_TRUE(shows("0.00"));
        ASSERT_TRUE(desktop->xdotool({"windowfocus", std::to_string(window)}));
        for (int core = 0; core < 2; ++core)
            busyLoops.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{"sh", "-c", "while :; do :; done"},
                                                               std::vector<std::string>{}));
    }

    ::testing::AssertionResult shows(const std::string& text) {
        std::string seen = "(no picture)";
        const auto deadline = std::chrono::steady_clock::now() + loadedTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (const auto picture = desktop->capture(window)) {
                seen = panel.displayText(*picture, 1);
                if (seen == text) return ::testing::AssertionSuccess();
            }
            std::this_thread::sleep_for(50ms);
        }
        return ::testing::AssertionFailure() << "the display shows \"" << seen << "\", not \"" << text << "\"";
    }

    // Each key pressed and released at once, all in one go.
    bool click(const std::string& digits) {
        std::vector<std::string> arguments;
        const ScreenRect at = desktop->windowRect(window);
        for (const char digit : digits) {
            const KeyCode keyCode = keyCodeNamed(std::string("DIGIT_") + digit);
            const auto [x, y] = PanelOnScreen::pointIn(panel.regions().keys[keyIndexOf(keyCode).at()]);
            arguments.insert(arguments.end(), {"mousemove", std::to_string(at.left + x), std::to_string(at.top + y), "click", "1"});
        }
        return desktop->xdotool(arguments);
    }

    std::unique_ptr<ChildProcess> program;
    std::vector<std::unique_ptr<ChildProcess>> busyLoops;
    WindowId window = 0;
};

// A number drawn as the user might key it: no leading zero.
std::string randomDigits(std::mt19937& random, int count) {
    std::string text(1, static_cast<char>('1' + random() % 9));
    while (static_cast<int>(text.size()) < count) text += static_cast<char>('0' + random() % 10);
    return text;
}

TEST_F(TypingUnderLoad, EveryPastedAndTypedNumberArrivesWhole) {
    std::mt19937 random(19);
    const auto started = std::chrono::steady_clock::now();
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string pasted = randomDigits(random, 12);
        ASSERT_TRUE(desktop->setClipboard(pasted));
        ASSERT_TRUE(desktop->xdotool({"key", "Escape", "ctrl+v"}));
        ASSERT_TRUE(shows(grouped(pasted) + "."));

        const std::string a = randomDigits(random, 1 + static_cast<int>(random() % 6));
        const std::string b = randomDigits(random, 1 + static_cast<int>(random() % 5));
        ASSERT_TRUE(desktop->xdotool({"key", "Escape", "type", "--delay", "30", a + "+" + b + "="}));
        ASSERT_TRUE(shows(grouped(std::to_string(std::stoll(a) + std::stoll(b))) + ".00"));
    }
    std::cout << "[ load     ] " << rounds << " rounds of a pasted 12-digit number and a typed sum in "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() << " s\n";
}

// Three clicks sent in one burst, faster than a hand clicks: a slow window
// callback and the overdue call after it are two host turns with no slice
// between, and the queue's steps must keep their order however the host
// turns fall.
TEST_F(TypingUnderLoad, EveryClickedNumberArrivesWhole) {
    std::mt19937 random(23);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(desktop->xdotool({"key", "Escape"}));
        const std::string clicked = randomDigits(random, 3);
        ASSERT_TRUE(click(clicked));
        ASSERT_TRUE(shows(clicked + "."));
    }
}

}  // namespace
