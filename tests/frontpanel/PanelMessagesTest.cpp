/*
 * Drives a panel on the small test face through its message handlers and checks the effects
 * recorded by the fakes. The fixture SmallPanelTest supplies panel, calculator and host. Covered
 * are creation, closing, the timer, typed characters, zoom, copy and paste with the failure
 * notice, function keys and the information box.
 */
#include <gtest/gtest.h>

#include "DisplayBuilder.h"
#include "SmallPanel.h"
#include "core/KeyCode.h"
#include "frontpanel/FaceplateTables.h"
#include "frontpanel/Zoom.h"

namespace {

using Log = std::vector<std::string>;

class PanelMessages : public SmallPanelTest {};

TEST_F(PanelMessages, CreationShapesTheWindowAndStartsTheRefreshTimer) {
    EXPECT_EQ(host.reshapes, 1);
    // The small face is 60 by 40 at scale 1, placed at the fake's starting corner (100, 100).
    EXPECT_EQ(host.window, (Rect{100, 100, 160, 140}));
    EXPECT_EQ(host.shape.rectangles(), SmallFace::regions().window.rectangles());
    EXPECT_EQ(host.timerPeriod, 55u);
}

TEST_F(PanelMessages, ClosingTheWindowStopsTheCalculator) {
    panel->onDestroy();
    EXPECT_EQ(calculator.log, Log{"stop"});
}

TEST_F(PanelMessages, TheTimerRepaintsTheDisplayOnlyWhenItChanged) {
    panel->onTimer();
    EXPECT_TRUE(host.invalidated.empty());
    calculator.changed = true;
    panel->onTimer();
    EXPECT_EQ(host.invalidated, std::vector<Rect>{SmallFace::display});
}

TEST_F(PanelMessages, TypedCharactersGiveTheirKeysAsTyped) {
    struct Case {
        unsigned character;
        const char* expected;  // "" for nothing
    };
    // The expected numbers follow (tens - 1) * 8 + units of the key code. For example, '5' on code
    // 36 gives 22 and 'J' on code 33 gives 19. 'j' and 's' type nothing because only the
    // upper-case J and S appear in the typed table.
    const Case cases[] = {
        {'5', "type 22"}, {'n', "type 1"},  {'N', "type 1"}, {'\r', "type 2"},
        {27, "type 8"},   {'J', "type 19"}, {'j', ""},      {'s', ""},
        {'!', ""},        {0x100 + '5', "type 22"},  // only the low 8 bits count
    };
    for (const Case& c : cases) {
        calculator.log.clear();
        panel->onCharacter(c.character);
        EXPECT_EQ(calculator.log, c.expected[0] ? Log{c.expected} : Log{}) << c.character;
    }
    // Typing gives each key as a single action, so no key is left held and nothing is repainted.
    EXPECT_TRUE(host.invalidated.empty());
    for (int i = 0; i < Keys::count; ++i) EXPECT_FALSE(panel->keyDown(KeyIndex{i}));
}

// The window grows and shrinks about its centre and comes back where it was.
TEST_F(PanelMessages, ZoomStepsBetweenOneAndFourAboutTheWindowsCentre) {
    // The fourth ZoomIn stays at 4, the largest scale.
    const int expectedScales[] = {2, 3, 4, 4};
    for (int expected : expectedScales) {
        panel->onCommand(PanelCommand::ZoomIn);
        EXPECT_EQ(panel->scale(), expected);
    }
    EXPECT_EQ(host.reshapes, 4);  // once at creation, then 2, 3 and 4
    // The centre of {100, 100, 160, 140} is (130, 120). At scale 4 the window is 240 by 160, so it
    // starts at 130 - 120 = 10 and 120 - 80 = 40.
    EXPECT_EQ(host.window, (Rect{10, 40, 10 + 4 * 60, 40 + 4 * 40}));
    EXPECT_EQ(host.shape.rectangles(), zoomedRegion(SmallFace::regions().window, 4).rectangles());
    // The whole window is invalidated, in window coordinates.
    EXPECT_EQ(host.invalidated.back(), (Rect{0, 0, 240, 160}));
    for (int step = 0; step < 4; ++step) panel->onCommand(PanelCommand::ZoomOut);
    EXPECT_EQ(panel->scale(), 1);
    // The count is 1 at creation, plus 3 zoom-ins, plus 3 zoom-outs. The zoom at scale 4 and the
    // zoom at scale 1 reshape nothing.
    EXPECT_EQ(host.reshapes, 7);
    EXPECT_EQ(host.window, (Rect{100, 100, 160, 140}));
}

TEST_F(PanelMessages, ZoomStopsAtTheLargestScaleThatFitsTheScreen) {
    // At scale 2 the window is 120 by 80 and fits the 150 by 100 screen. At scale 3, 180 by 120
    // does not fit, so zooming stops at 2.
    host.screen = {0, 0, 150, 100};
    for (int step = 0; step < 3; ++step) panel->onCommand(PanelCommand::ZoomIn);
    EXPECT_EQ(panel->scale(), 2);
    // Centred on (130, 120) the window would end at 190 and 160. It is pushed back to the screen's
    // right and bottom edges: 150 - 120 = 30 and 100 - 80 = 20.
    EXPECT_EQ(host.window, (Rect{30, 20, 150, 100}));
}

TEST_F(PanelMessages, TheTimerRepaintsTheZoomedDisplay) {
    panel->onCommand(PanelCommand::ZoomIn);
    calculator.changed = true;
    panel->onTimer();
    // The invalidated area is the display rectangle at scale 2, window coordinates doubled.
    EXPECT_EQ(host.invalidated.back(), (Rect{10, 50, 110, 70}));
}

TEST_F(PanelMessages, CopyPutsTheDisplayedNumberOnTheClipboard) {
    Display shown;
    shown.show("1,264.14").light("minus");
    calculator.display = shown.image();
    panel->onCommand(PanelCommand::Copy);
    // The thousands separator is dropped and the lit minus annunciator becomes a leading sign.
    EXPECT_EQ(host.clipboard, "-1264.14");

    // A blank display copies nothing and leaves the clipboard as it was.
    calculator.display = {};
    host.clipboard = "kept";
    panel->onCommand(PanelCommand::Copy);
    EXPECT_EQ(host.clipboard, "kept");
}

TEST_F(PanelMessages, PasteTypesTheNumberKeyByKey) {
    host.clipboard = "-12.5";
    panel->onCommand(PanelCommand::Paste);
    // Trace for "-12.5": 1 is code 27 and gives 15, 2 is code 37 and gives 23, '.' is code 38 and
    // gives 24, 5 is code 36 and gives 22. The sign comes last as change sign, code 16, giving 6.
    EXPECT_EQ(calculator.log, (Log{"type 15", "type 23", "type 24", "type 22", "type 6"}));
}

TEST_F(PanelMessages, PasteOfSomethingElseTypesNothing) {
    // Neither text produces a single typed key.
    for (const char* text : {"twelve", "1E100"}) {
        host.clipboard = text;
        panel->onCommand(PanelCommand::Paste);
    }
    host.clipboard.reset();
    panel->onCommand(PanelCommand::Paste);
    EXPECT_TRUE(calculator.log.empty());
}

// A paste that cannot be typed says so: the display flashes and a notice
// tells why, both gone after a while.
TEST_F(PanelMessages, AFailedPasteFlashesTheDisplayAndSaysWhy) {
    host.clipboard = "1E100";
    panel->onCommand(PanelCommand::Paste);
    EXPECT_TRUE(panel->noticeShown());
    EXPECT_TRUE(panel->showsPassingThings());
    EXPECT_NE(std::find(host.invalidated.begin(), host.invalidated.end(), SmallFace::display), host.invalidated.end());
    // The 200-tick cap ends the loop even if the flash and notice never clear.
    for (int tick = 0; tick < 200 && panel->showsPassingThings(); ++tick) panel->onTimer();
    EXPECT_FALSE(panel->noticeShown());
    EXPECT_FALSE(panel->showsPassingThings());
}

// F2, F9 and F4 type SHIFT, ± and DISP; F1 shows the key hints only while
// it is down, and a lost focus takes them away.
TEST_F(PanelMessages, FunctionKeysTypeTheKeysWithoutACharacterAndF1ShowsHints) {
    // F7 reaches no key, so only three entries are logged.
    for (const int f : {2, 9, 4, 7}) {
        panel->onFunctionKey(f, true);
        panel->onFunctionKey(f, false);
    }
    const auto typed = [](const char* name) { return "type " + std::to_string(keyNumberOf(keyCodeNamed(name)).value); };
    EXPECT_EQ(calculator.log, (Log{typed("SHIFT"), typed("CHANGE_SIGN"), typed("DISPLAY_FORMAT")}));

    panel->onFunctionKey(1, true);
    EXPECT_TRUE(panel->keyHintsShown());
    // A repeated key-down keeps the hints shown, and only the release hides them.
    panel->onFunctionKey(1, true);  // the key repeats
    panel->onFunctionKey(1, false);
    EXPECT_FALSE(panel->keyHintsShown());
    panel->onFunctionKey(1, true);
    panel->onPointerLeft();
    EXPECT_FALSE(panel->keyHintsShown());
}

// While the information box is open the keys wait; Escape closes it.
TEST_F(PanelMessages, TheInformationBoxTakesTheKeysUntilItIsClosed) {
    panel->onLeftButtonDown(42, 4);  // the emblem
    panel->onLeftButtonUp(42, 4);
    ASSERT_TRUE(panel->informationShown());
    panel->onCharacter('5');
    panel->onFunctionKey(2, true);
    EXPECT_TRUE(calculator.log.empty());
    // Escape closes the box and is not given to the calculator as a key.
    panel->onCharacter(27);
    EXPECT_FALSE(panel->informationShown());
    panel->onCharacter('5');
    EXPECT_EQ(calculator.log, (Log{"type 22"}));
}

}  // namespace
