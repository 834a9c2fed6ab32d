// The start-up with broken built-in resources. This program is linked with
// the resource table of tests/startup/CMakeLists.txt: the faceplate bitmap
// is not a bitmap, mask 205 (a key) is a text, mask 300 (a segment) is the
// icon file and mask 241 (the close mark) is missing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/KeyCode.h"
#include "formats/RegionCover.h"
#include "formats/SelectionMask.h"
#include "frontpanel/FrontPanel.h"
#include "frontpanel/PanelFakes.h"
#include "frontpanel/RegionFromMask.h"
#include "resources/Faceplate.h"
#include "resources/MaskIds.h"
#include "support/RunCommand.h"

namespace {

constexpr int brokenKeyIndex = 5;
constexpr int intactKeyIndex = 4;

// The region of a mask as the build generated it, read from its file.
Region generatedRegion(int id) {
    std::ifstream file(std::string(GENERATED_MASKS) + "/" + std::to_string(id) + ".jasc", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::string error;
    const auto mask = decodeSelectionMask(bytes, error);
    return mask ? regionFromSelection(*mask) : Region();
}

// A fatal message with text 9 in the user's language, and exit status 1.
TEST(BrokenResources, AFaceplateThatIsNotABitmapIsFatal) {
    struct Case {
        const char* locale;
        const char* text;
    };
    for (const Case& c : {Case{"C", "Cannot load background image."}, Case{"fr_FR.UTF-8", "L'image de fond ne peut être chargée."}}) {
        const CommandOutcome outcome = runCommand(std::string("env SDL_VIDEODRIVER=dummy LANG=") + c.locale + " LC_ALL=" + c.locale + " " +
                                                  ABACOR_BROKEN_RESOURCES + " 2>&1");
        EXPECT_EQ(outcome.status, 1) << c.locale << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(c.text), std::string::npos) << c.locale << "\n" << outcome.output;
    }
    std::string error;
    EXPECT_FALSE(loadFaceplate(error));
    EXPECT_FALSE(error.empty());
    FakeCalculator calculator;
    FakeHostWindow host;
    EXPECT_EQ(FrontPanel::setUp(calculator, host, 1, Language::English), nullptr);
}

// A mask that cannot be read gives no region; every other region is there.
TEST(BrokenResources, AMaskThatCannotBeReadIsAMissingRegion) {
    const FaceplateRegions regions = FaceplateRegions::load();
    for (int i = 0; i < Keys::count; ++i)
        EXPECT_EQ(regions.keys[static_cast<std::size_t>(i)].empty(), i == brokenKeyIndex) << "key " << i;
    for (int n = 0; n < MaskId::segmentCount; ++n)
        EXPECT_EQ(regions.segments[static_cast<std::size_t>(n)].empty(), n == 0) << "segment " << n;
    EXPECT_TRUE(regions.close.empty());
    EXPECT_FALSE(regions.window.empty());
    EXPECT_FALSE(regions.emblem.empty());
    EXPECT_FALSE(regions.display.empty());
    for (const int id : {MaskId::firstKey + brokenKeyIndex, MaskId::firstSegment, MaskId::close}) EXPECT_FALSE(regionFromMask(id)) << id;
}

// The panel runs without the missing region: a click where the key is drawn
// presses nothing, the key beside it still works.
TEST(BrokenResources, AClickOnAKeyWithoutItsRegionPressesNothing) {
    FakeCalculator calculator;
    FakeHostWindow host;
    FaceplateRegions regions = FaceplateRegions::load();
    const Rect outline = regions.window.bounds();
    FrontPanel panel(calculator, host, RgbImage(outline.right, outline.bottom), std::move(regions), GlyphFont{}, 1, Language::English);
    const auto clickOnKey = [&panel](int keyIndex) {
        const Region drawn = generatedRegion(MaskId::firstKey + keyIndex);
        ASSERT_FALSE(drawn.empty()) << keyIndex;
        const Rect& inside = drawn.rectangles().front();
        panel.onLeftButtonDown(inside.left, inside.top);
        panel.onLeftButtonUp(inside.left, inside.top);
    };
    clickOnKey(brokenKeyIndex);
    EXPECT_TRUE(calculator.log.empty());
    clickOnKey(intactKeyIndex);
    ASSERT_FALSE(calculator.log.empty());
    EXPECT_EQ(calculator.log.front(), "press " + std::to_string(keyNumberOf(KeyIndex{intactKeyIndex}).value));
}

}  // namespace
