// abacor on an X server of its own, run with the lastkey ROM: the KeyCode of
// the last key pressed on the display, with a point while a key is down (a
// display without the point waits for the next key). The window's shape and
// pixels, keys clicked and typed, right-button latching (also across a
// restart), zoom, the clipboard, the information box, dragging with
// snapping, and the ways to close it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <thread>

#include "ChildProcess.h"
#include "DesktopTest.h"
#include "core/KeyCode.h"

namespace {

using namespace std::chrono_literals;

constexpr int faceWidth = 312;
constexpr int faceHeight = 560;
// How long a check waits for the window to reach the state it checks.
constexpr auto stateTimeout = 20s;


class PanelWindow : public DesktopTest {
protected:
    // Starts abacor with the lastkey ROM and waits for its window and for the
    // ROM's first display.
    void start(const std::vector<std::string>& options = {"--fresh"}, int expectedScale = 1, const std::string& display = "0") {
        // Its state saved beside the log, not in the user's home, and apart
        // from other runs of these tests at the same time.
        files = ::testing::TempDir() + "abacor-panel-" + std::to_string(getpid());
        std::vector<std::string> command{ABACOR, "--rom", LASTKEY_ROM, "--state", files + ".state"};
        command.insert(command.end(), options.begin(), options.end());
        program = std::make_unique<ChildProcess>(command, std::vector<std::string>{desktop->displayVariable(), "LANG=C"},
                                                 files + ".log");
        const auto found = desktop->waitForWindow("Abacor", windowTimeout);
        ASSERT_TRUE(found) << "no window within the time allowed";
        window = *found;
        scale = expectedScale;
        ASSERT_TRUE(waitForDisplay(display));
    }

    // The state and log stay behind only when they may tell why a test failed.
    void TearDown() override {
        program.reset();
        if (!files.empty() && !HasFailure()) {
            std::remove((files + ".state").c_str());
            std::remove((files + ".log").c_str());
            std::remove((files + ".state.lock").c_str());
        }
    }

    Rect rect() {
        const ScreenRect r = desktop->windowRect(window);
        return {r.left, r.top, r.left + r.width, r.top + r.height};
    }

    // Screen position of faceplate point (x, y).
    std::pair<int, int> onScreen(std::pair<int, int> point) {
        const Rect r = rect();
        return {r.left + point.first * scale, r.top + point.second * scale};
    }

    void moveTo(std::pair<int, int> point) {
        const auto [x, y] = onScreen(point);
        ASSERT_TRUE(desktop->xdotool({"mousemove", std::to_string(x), std::to_string(y)}));
    }

    void click(std::pair<int, int> point, const char* button = "1") {
        moveTo(point);
        ASSERT_TRUE(desktop->xdotool({"click", button}));
    }

    std::pair<int, int> keyPoint(int keyCode) { return PanelOnScreen::pointIn(panel.regions().keys[keyIndexOf(KeyCode{keyCode}).at()]); }

    // Keys go to the window with the keyboard focus, which a window manager
    // would give the window the user works in; there is none here.
    void typeKeys(const std::vector<std::string>& keys, WindowId target = 0) {
        ASSERT_TRUE(desktop->xdotool({"windowfocus", std::to_string(target ? target : window)}));
        std::vector<std::string> arguments{"key", "--delay", "150"};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        ASSERT_TRUE(desktop->xdotool(arguments));
    }

    ::testing::AssertionResult waitForDisplay(const std::string& text) {
        return DesktopTest::waitForDisplay(window, scale, text);
    }

    // Polls the window until the key is drawn held, or drawn up.
    ::testing::AssertionResult waitForKeyShown(int keyCode, bool held) {
        const bool shown = pollUntil(stateTimeout, [&] {
            const auto picture = desktop->capture(window);
            return picture && panel.keyShownHeld(*picture, keyIndexOf(KeyCode{keyCode}), scale) == held;
        });
        if (shown) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "key " << keyCode << " is not drawn " << (held ? "held" : "up");
    }

    // Polls the window's rectangle until it passes the check: the X server
    // applies a move and a resize as separate requests, and under load the
    // program makes them well after the test's input.
    template <typename RectCheck>
    ::testing::AssertionResult waitForRect(RectCheck check) {
        Rect r;
        if (pollUntil(stateTimeout, [&] {
                r = rect();
                return check(r);
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window is " << r.right - r.left << " x " << r.bottom - r.top << " at (" << r.left
                                             << ", " << r.top << ")";
    }
    ::testing::AssertionResult waitForRect(const Rect& wanted) {
        return waitForRect([&wanted](const Rect& r) { return r == wanted; });
    }
    ::testing::AssertionResult waitForWindowSize(int width, int height) {
        return waitForRect([=](const Rect& r) { return r.right - r.left == width && r.bottom - r.top == height; });
    }

    void expectExitStatusZero() {
        const std::optional<int> status = program->waitForExit(displayTimeout);
        ASSERT_TRUE(status) << "abacor is still running";
        EXPECT_EQ(*status, 0);
    }

    std::unique_ptr<ChildProcess> program;
    std::string files;  // the state and log of this run, without their endings
    WindowId window = 0;
    int scale = 1;
};

TEST_F(PanelWindow, IsTheFaceplateCutToItsOutline) {
    start();
    EXPECT_TRUE(waitForWindowSize(faceWidth, faceHeight));
    EXPECT_TRUE(waitForKeyShown(36, false));

    Region outline;
    for (const ScreenRect& part : desktop->windowShape(window))
        outline.unite(Rect{part.left, part.top, part.left + part.width, part.top + part.height});
    EXPECT_EQ(outline.area(), panel.regions().window.area());
    EXPECT_EQ(outline.bounds(), panel.regions().window.bounds());
    EXPECT_FALSE(outline.contains(0, 0));  // a rounded corner
}

TEST_F(PanelWindow, ClickedKeysShowTheirCodes) {
    start();
    // 18 pulls its return line straight to "VSS"; 22 and 11 are off the regular pattern.
    for (const int keyCode : {36, 11, 18, 58, 22, 41}) {
        SCOPED_TRACE("KeyCode " + std::to_string(keyCode));
        click(keyPoint(keyCode));
        EXPECT_TRUE(waitForDisplay(std::to_string(keyCode)));
        EXPECT_TRUE(waitForKeyShown(keyCode, false));
    }
}

TEST_F(PanelWindow, TypedKeysShowTheirCodes) {
    start();
    const std::pair<const char*, const char*> typed[] = {{"7", "25"}, {"Return", "12"}, {"plus", "58"}, {"n", "11"}, {"Escape", "18"}};
    for (const auto& [key, code] : typed) {
        SCOPED_TRACE(key);
        typeKeys({key});
        EXPECT_TRUE(waitForDisplay(code));
    }
}

// A right click toggles the key under the pointer; a left click lets every
// held key go.
TEST_F(PanelWindow, RightClicksLatchKeysAndALeftClickLetsThemGo) {
    start();
    click(keyPoint(36), "3");
    EXPECT_TRUE(waitForDisplay("36."));  // the point: a key is down
    EXPECT_TRUE(waitForKeyShown(36, true));
    click(keyPoint(36), "3");
    EXPECT_TRUE(waitForDisplay("36"));
    EXPECT_TRUE(waitForKeyShown(36, false));

    click(keyPoint(47), "3");
    EXPECT_TRUE(waitForDisplay("47."));
    click(keyPoint(28), "3");
    EXPECT_TRUE(waitForKeyShown(47, true));
    EXPECT_TRUE(waitForKeyShown(28, true));
    click(keyPoint(28));
    EXPECT_TRUE(waitForDisplay("47"));
    EXPECT_TRUE(waitForKeyShown(47, false));
    EXPECT_TRUE(waitForKeyShown(28, false));
    click(keyPoint(58));
    EXPECT_TRUE(waitForDisplay("58"));
}

// Closed while a key is latched, it is not restored held: the next start
// shows no key down and takes the keys.
TEST_F(PanelWindow, AKeyLatchedAtTheCloseIsUpAfterTheRestart) {
    start();
    click(keyPoint(36), "3");
    ASSERT_TRUE(waitForDisplay("36."));
    typeKeys({"alt+F4"});
    expectExitStatusZero();
    start({}, 1, "36");
    EXPECT_TRUE(waitForKeyShown(36, false));
    click(keyPoint(45));
    EXPECT_TRUE(waitForDisplay("45"));
}

// It grows and shrinks about its centre, and stops at the largest scale that
// fits the screen (3 on this one).
TEST_F(PanelWindow, ZoomKeysRedrawTheWindowAtTheNewScaleAboutItsCentre) {
    start();
    const Rect before = rect();
    typeKeys({"ctrl+plus"});
    ASSERT_TRUE(waitForRect(Rect{before.left - faceWidth / 2, before.top - faceHeight / 2, before.right + faceWidth / 2,
                                 before.bottom + faceHeight / 2}));
    scale = 2;
    EXPECT_TRUE(waitForDisplay("0"));
    click(keyPoint(45));
    EXPECT_TRUE(waitForDisplay("45"));
    // One key at a time: each waits for the window the key before made.
    const auto atScaleThree = [](const Rect& r) {
        return r.right - r.left == 3 * faceWidth && r.bottom - r.top == 3 * faceHeight && r.top >= 0 && r.bottom <= VirtualDesktop::screenHeight;
    };
    typeKeys({"ctrl+plus"});
    ASSERT_TRUE(waitForRect(atScaleThree));
    typeKeys({"ctrl+plus"});
    EXPECT_TRUE(waitForRect(atScaleThree));
    typeKeys({"ctrl+minus"});
    EXPECT_TRUE(waitForWindowSize(2 * faceWidth, 2 * faceHeight));
    typeKeys({"ctrl+minus"});
    EXPECT_TRUE(waitForRect(before));
}

// --scale 4 would be taller than the screen: it starts at 3. Without
// --scale, a desktop whose X resources say Xft.dpi 192 asks for twice the size.
TEST_F(PanelWindow, StartsAtTheScaleAskedAsFarAsTheScreenHolds) {
    struct Case {
        std::vector<std::string> options;
        std::string resources;
        int scale;
    };
    const Case cases[] = {{{"--scale", "3"}, "", 3}, {{"--scale", "4"}, "", 3}, {{}, "Xft.dpi:\t192\n", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        desktop->setResources(c.resources);
        std::vector<std::string> options{"--fresh"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        start(options, c.scale);
        EXPECT_TRUE(waitForRect([&c](const Rect& r) {
            return r.right - r.left == c.scale * faceWidth && r.bottom - r.top == c.scale * faceHeight && r.top >= 0;
        }));
        click(keyPoint(57));
        EXPECT_TRUE(waitForDisplay("57"));
        program.reset();
    }
    desktop->setResources("");
}

TEST_F(PanelWindow, CopyAndPasteGoThroughTheDesktopsClipboard) {
    start();
    click(keyPoint(36));
    ASSERT_TRUE(waitForDisplay("36"));
    // The display's number, 36, back as typed keys "3" (KeyCode 47) then "6" (46).
    typeKeys({"ctrl+c", "ctrl+v"});
    EXPECT_TRUE(waitForDisplay("46"));
}

// The box is drawn in the window, over the keys: the pixels there change
// while it is open, a click on a key under it types nothing, Return closes it.
TEST_F(PanelWindow, TheEmblemOpensTheInformationBoxAndReturnClosesIt) {
    start();
    const std::pair<int, int> underTheBox = keyPoint(33);
    const int x = underTheBox.first, y = underTheBox.second;
    const auto pixelAt = [this, x, y]() -> std::optional<std::array<std::uint8_t, 3>> {
        const auto picture = desktop->capture(window);
        if (!picture) return std::nullopt;
        const std::uint8_t* p = &picture->pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->width) + static_cast<std::size_t>(x)) * 3];
        return std::array<std::uint8_t, 3>{p[0], p[1], p[2]};
    };
    const auto waitForPixel = [&pixelAt](auto wanted) {
        return pollUntil(windowTimeout, [&] {
            const auto pixel = pixelAt();
            return pixel && wanted(*pixel);
        });
    };
    const auto bare = pixelAt();
    ASSERT_TRUE(bare);
    click(PanelOnScreen::pointIn(panel.regions().emblem));
    ASSERT_TRUE(waitForPixel([&](auto pixel) { return pixel != *bare; })) << "no information box";
    click(keyPoint(33));
    typeKeys({"Return"});
    EXPECT_TRUE(waitForPixel([&](auto pixel) { return pixel == *bare; })) << "the information box stays";
    click(keyPoint(28));
    EXPECT_TRUE(waitForDisplay("28"));
}

struct DragCase {
    int toLeft;  // where the drag leaves the window's left edge
    int expectedLeft;
};

class WindowDrag : public PanelWindow, public ::testing::WithParamInterface<DragCase> {};

// Snapping takes a window whose edge is within 16 pixels of the screen's edge
// onto it.
TEST_P(WindowDrag, MovesTheWindowAndSnapsItToTheScreenEdge) {
    start();
    const Rect before = rect();
    const std::pair<int, int> grip{faceWidth / 2, 40};  // on the face, off every key and mark
    const auto [fromX, fromY] = onScreen(grip);
    const int toX = fromX + GetParam().toLeft - before.left;
    const int toY = fromY + 30;
    ASSERT_TRUE(desktop->xdotool({"mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", "1"}));
    for (int step = 1; step <= 4; ++step)
        ASSERT_TRUE(desktop->xdotool({"mousemove", std::to_string(fromX + (toX - fromX) * step / 4), std::to_string(fromY + (toY - fromY) * step / 4)}));
    ASSERT_TRUE(desktop->xdotool({"mouseup", "1"}));

    const int left = GetParam().expectedLeft, top = before.top + 30;
    EXPECT_TRUE(waitForRect(Rect{left, top, left + before.right - before.left, top + before.bottom - before.top}));
    EXPECT_TRUE(program->running());
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowDrag, ::testing::Values(DragCase{10, 0}, DragCase{16, 16}, DragCase{200, 200}));

TEST_F(PanelWindow, AClickOnTheCloseMarkEndsItWithStatusZero) {
    start();
    click(PanelOnScreen::pointIn(panel.regions().close));
    expectExitStatusZero();
}

TEST_F(PanelWindow, AltF4EndsItWithStatusZero) {
    start();
    typeKeys({"alt+F4"});
    expectExitStatusZero();
}

}  // namespace
