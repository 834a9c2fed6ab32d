#pragma once
// A suite of tests of abacor's window on one X server of the suite's own.
// Without Xvfb or xdotool every test skips, saying what to install.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "PanelOnScreen.h"
#include "VirtualDesktop.h"

class DesktopTest : public ::testing::Test {
protected:
    static constexpr auto windowTimeout = std::chrono::seconds(30);  // abacor runs at the lowest priority: a busy host delays it
    static constexpr auto displayTimeout = std::chrono::seconds(10);

    static void SetUpTestSuite() {
        if (programInstalled("Xvfb") && programInstalled("xdotool")) desktop = std::make_unique<VirtualDesktop>();
    }
    static void TearDownTestSuite() { desktop.reset(); }

    void SetUp() override {
        if (!desktop) GTEST_SKIP() << "Xvfb or xdotool is not installed (Debian packages xvfb, xdotool): tools/install-dependencies.sh";
        ASSERT_TRUE(desktop->ready()) << desktop->error();
    }

    // Polls the window until its display shows text; the last text seen, on failure.
    ::testing::AssertionResult waitForDisplay(WindowId window, int scale, const std::string& text) {
        return waitForDisplay(window, scale, text, *desktop);
    }
    static ::testing::AssertionResult waitForDisplay(WindowId window, int scale, const std::string& text, VirtualDesktop& on) {
        static const PanelOnScreen face;
        std::string seen = "(no picture)";
        const bool shown = pollUntil(displayTimeout, [&] {
            const auto picture = on.capture(window);
            if (!picture) return false;
            seen = face.displayText(*picture, scale);
            return seen == text;
        });
        if (shown) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the display shows \"" << seen << "\", not \"" << text << "\"";
    }

    // Asks `done` every 20 ms until it holds or the timeout has passed; whether it held.
    template <typename Done>
    static bool pollUntil(std::chrono::steady_clock::duration timeout, Done done) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    static inline std::unique_ptr<VirtualDesktop> desktop;
    PanelOnScreen panel;
};
