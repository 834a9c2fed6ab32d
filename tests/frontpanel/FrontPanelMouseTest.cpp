#include <gtest/gtest.h>

#include "SmallPanel.h"
#include "core/KeyCode.h"
#include "frontpanel/FaceplateTables.h"

namespace {

using Log = std::vector<std::string>;

class PanelMouse : public SmallPanelTest {};

TEST_F(PanelMouse, AClickOnAKeyHoldsItUntilTheRelease) {
    panel->onLeftButtonDown(15, 15);
    EXPECT_TRUE(panel->keyDown(KeyIndex{0}));
    EXPECT_TRUE(host.captured);
    EXPECT_EQ(host.invalidated, std::vector<Rect>{SmallFace::key0});
    panel->onLeftButtonUp(15, 15);
    EXPECT_FALSE(panel->keyDown(KeyIndex{0}));
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(host.invalidated, (std::vector<Rect>{SmallFace::key0, SmallFace::key0}));
    EXPECT_EQ(calculator.log, (Log{"press 1", "release 1"}));
}

TEST_F(PanelMouse, APressOnAKeyNeverDragsAndItsReleaseAnywhereLetsGo) {
    panel->onLeftButtonDown(15, 15);
    panel->onMouseMove(25, 30);
    panel->onMouseMove(-40, 90);
    panel->onLeftButtonUp(-40, 90);
    EXPECT_TRUE(host.moves.empty());
    EXPECT_EQ(calculator.log, (Log{"press 1", "release 1"}));
}

TEST_F(PanelMouse, AKeyPressReleasedOverTheCloseMarkStops) {
    panel->onLeftButtonDown(15, 15);
    panel->onLeftButtonUp(52, 4);
    EXPECT_EQ(calculator.log, (Log{"press 1", "release 1", "stop"}));
}

TEST_F(PanelMouse, ASmallMoveOffTheKeysStillOpensTheInformationBox) {
    panel->onLeftButtonDown(42, 4);
    panel->onMouseMove(44, 6);
    panel->onLeftButtonUp(44, 6);
    EXPECT_TRUE(panel->informationShown());
    EXPECT_TRUE(host.moves.empty());
    EXPECT_TRUE(calculator.log.empty());
}

TEST_F(PanelMouse, AMoveOfThreePixelsDragsTheWindowAndOpensNothing) {
    panel->onLeftButtonDown(42, 4);
    panel->onMouseMove(45, 4);  // starts the drag; the window does not move yet
    EXPECT_TRUE(host.moves.empty());
    panel->onMouseMove(47, 1);
    EXPECT_EQ(host.moves, (std::vector<Rect>{Rect{105, 97, 165, 137}}));
    panel->onLeftButtonUp(42, 4);
    EXPECT_FALSE(panel->informationShown());
    EXPECT_FALSE(host.captured);
    panel->onMouseMove(50, 10);  // the button is up: no more moves
    EXPECT_EQ(host.moves.size(), 1u);
}

struct DropCase {
    int left;            // window's left edge after the drag
    int expectedLeft;    // after snapping
};

class DragAndDrop : public PanelMouse, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DragAndDrop, SnapsTheLeftEdgeWithinSixteenPixels) {
    panel->onLeftButtonDown(45, 30);
    panel->onMouseMove(45, 33);
    panel->onMouseMove(45 + GetParam().left - 100, 30);
    panel->onLeftButtonUp(45 + GetParam().left - 100, 30);
    EXPECT_EQ(host.window.left, GetParam().expectedLeft);
    EXPECT_EQ(host.window.top, 100);
}

INSTANTIATE_TEST_SUITE_P(Cases, DragAndDrop,
                         ::testing::Values(DropCase{10, 0}, DropCase{16, 16}, DropCase{-15, 0}, DropCase{300, 300}));

// A right click toggles the key under the pointer: it latches a key, latches
// another beside it, and lets either go; a left click on a latched key lets
// every held key go.
TEST_F(PanelMouse, TheRightButtonTogglesTheKeyUnderThePointer) {
    panel->onRightButtonDown(35, 15);
    panel->onRightButtonDown(15, 15);
    EXPECT_TRUE(panel->keyDown(KeyIndex{7}));
    EXPECT_TRUE(panel->keyDown(KeyIndex{0}));
    panel->onRightButtonDown(35, 15);
    panel->onRightButtonDown(0, 39);  // off the keys: nothing
    EXPECT_FALSE(panel->keyDown(KeyIndex{7}));
    EXPECT_EQ(calculator.log, (Log{"press 18", "press 1", "release 18"}));

    panel->onRightButtonDown(35, 15);
    panel->onLeftButtonDown(15, 15);  // already held: stays held
    panel->onLeftButtonUp(15, 15);
    EXPECT_FALSE(panel->keyDown(KeyIndex{0}));
    EXPECT_FALSE(panel->keyDown(KeyIndex{7}));
    EXPECT_EQ(calculator.log, (Log{"press 18", "press 1", "release 18", "press 18", "release 1", "release 18"}));
}

TEST_F(PanelMouse, AReleaseWithoutAPressDoesNothing) {
    panel->onMouseMove(20, 20);
    panel->onLeftButtonUp(52, 4);
    EXPECT_TRUE(calculator.log.empty());
    EXPECT_FALSE(panel->informationShown());
}

TEST_F(PanelMouse, APressHoldsEveryKeyUnderIt) {
    FaceplateRegions regions = SmallFace::regions();
    regions.keys[1] = Region(Rect{18, 10, 25, 20});  // keyIndex 1: KeyCode 21, keyNumber 9
    FrontPanel overlapping(calculator, host, SmallFace::picture(), regions, GlyphFont{}, 1, Language::English);
    overlapping.onLeftButtonDown(19, 15);
    EXPECT_EQ(calculator.log, (Log{"press 1", "press 9"}));
}

// At scale 2 the window is twice as large: keys are found at twice their
// faceplate coordinates, while the drag threshold stays in window pixels.
TEST_F(PanelMouse, AtScaleTwoKeysAreHitAtTwiceTheirPlace) {
    panel = makePanel(2);
    panel->onLeftButtonDown(21, 21);
    panel->onLeftButtonUp(19, 19);  // faceplate pixel (9, 9): off the key
    EXPECT_EQ(calculator.log, (Log{"press 1", "release 1"}));
    EXPECT_EQ(host.invalidated.back(), (Rect{20, 20, 40, 40}));

    panel->onLeftButtonDown(84, 8);  // the emblem at (42, 4)
    panel->onMouseMove(86, 10);
    panel->onLeftButtonUp(86, 10);
    EXPECT_TRUE(panel->informationShown());
}

// The real face: the key under the middle of each key's mask is the key
// printed there.
TEST(PanelOnTheRealFace, AClickOnEachKeyPressesThatKey) {
    FakeCalculator calculator;
    FakeHostWindow host;
    host.screen = {0, 0, 1920, 1200};
    auto panel = FrontPanel::setUp(calculator, host, 2, Language::English);
    ASSERT_TRUE(panel);
    const FaceplateRegions regions = FaceplateRegions::load();
    for (int i = 0; i < Keys::count; ++i) {
        const Rect box = regions.keys[static_cast<std::size_t>(i)].bounds();
        calculator.log.clear();
            panel->onLeftButtonDown(box.left + box.right, box.top + box.bottom);  // the middle, at scale 2
        const int keyNumber = keyNumberOf(keyFaces()[static_cast<std::size_t>(i)].keyCode).value;
        EXPECT_EQ(calculator.log, Log{"press " + std::to_string(keyNumber)}) << "keyIndex " << i;
            panel->onLeftButtonUp(0, 0);
    }
}

}  // namespace
