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
        const auto deadline = std::chrono::steady_clock::now() + displayTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (const auto picture = on.capture(window)) {
                seen = face.displayText(*picture, scale);
                if (seen == text) return ::testing::AssertionSuccess();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return ::testing::AssertionFailure() << "the display shows \"" << seen << "\", not \"" << text << "\"";
    }

    static inline std::unique_ptr<VirtualDesktop> desktop;
    PanelOnScreen panel;
};
