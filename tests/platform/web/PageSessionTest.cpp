#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/KeyCode.h"
#include "firmware/board/CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"
#include "frontpanel/FaceplateRegions.h"
#include "platform/web/PageSession.h"
#include "resources/Resources.h"
#include "state/StateFile.h"
#include "state/StateFormat.h"
#include "state/StateWriter.h"
#include "support/TestWithFolder.h"

// The page's session over the built-in firmware, as the page drives it:
// input between frames, frames of real time, the state as bytes.

namespace {

const FaceplateRegions& regions() {
    static const FaceplateRegions loaded = FaceplateRegions::load();
    return loaded;
}

// The middle of a region, in canvas pixels at scale 1.
std::pair<int, int> middleOf(const Region& region) {
    const Rect box = region.bounds();
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

std::pair<int, int> keyAt(int keyCode) {
    return middleOf(regions().keys[keyIndexOf(KeyCode{keyCode}).at()]);
}

std::unique_ptr<PageSession> startPage(std::span<const std::uint8_t> state = {}) {
    std::string error, notice;
    auto page = PageSession::start(Language::English, 1, state, error, notice);
    EXPECT_TRUE(page) << error;
    EXPECT_EQ(notice, "");
    return page;
}

// Frames of 16 ms until the calculator waits for input.
void settle(PageSession& page) {
    for (int frame = 0; frame < 1000; ++frame)
        if (page.advance(16)) return;
    ADD_FAILURE() << "the calculator never waits for input";
}

void type(PageSession& page, const std::string& keys) {
    for (char c : keys) {
        page.input().onCharacter(static_cast<unsigned char>(c));
        settle(page);
    }
}

std::string copied(PageSession& page) {
    page.input().onCommand(PanelCommand::Copy);
    return page.window().takeCopiedText().value_or("(none)");
}

TEST(PageSession, StartsFromResetAndPaintsTheWholeCanvasFirst) {
    auto page = startPage();
    settle(*page);
    EXPECT_EQ(page->window().width(), 312);
    EXPECT_EQ(page->window().height(), 560);
    EXPECT_EQ(page->paint(), (Rect{0, 0, 312, 560}));
    EXPECT_EQ(page->frame().width, 312);
    EXPECT_TRUE(page->paint().empty());
    EXPECT_EQ(copied(*page), "0.00");
}

TEST(PageSession, KeysTypedAndClickedReachTheCalculator) {
    auto page = startPage();
    settle(*page);
    type(*page, "12.5*4=");
    EXPECT_EQ(copied(*page), "50.00");

    // A click whose press and release come between two frames, at one
    // machine time, is still a whole key press.
    const auto [x, y] = keyAt(25);  // 7
    page->input().onLeftButtonDown(x, y);
    page->input().onLeftButtonUp(x, y);
    settle(*page);
    EXPECT_EQ(copied(*page), "7");
}

// The firmware takes the keys of a paste as it shows them: a number beyond
// the display's digits keyed with EEX copies back as pasted.
TEST(PageSession, ThePastedNumberIsTyped) {
    auto page = startPage();
    settle(*page);
    const std::pair<const char*, const char*> cases[] = {
        {"-1264.14", "-1264.14"},
        {"-6.02E-23", "-6.02E-23"},
        {"1.234567891234E45", "1.23456789E45"},
        {"1234567896123", "1.2345679E12"},
    };
    for (const auto& [pasted, shown] : cases) {
        page->window().setPastedText(pasted);
        page->input().onCommand(PanelCommand::Paste);
        for (int tick = 0; tick < 40; ++tick) {
            page->tick();
            page->advance(FrontPanel::refreshPeriodMilliseconds);
        }
        settle(*page);
        EXPECT_EQ(copied(*page), shown) << pasted;
        type(*page, "+");  // the next paste is a new number
    }
}

TEST(PageSession, TheStateContinuesInAnotherSession) {
    auto page = startPage();
    settle(*page);
    type(*page, "12.5*4=");
    std::string error;
    const auto bytes = page->saveState(error);
    ASSERT_TRUE(bytes) << error;

    auto next = startPage(*bytes);
    EXPECT_EQ(next->machine().machineTime(), page->machine().machineTime());
    EXPECT_EQ(copied(*next), "50.00");
    type(*next, "+1=");
    EXPECT_EQ(copied(*next), "51.00");
}

std::vector<std::uint8_t> savedBytes(PageSession& page) {
    std::string error;
    return page.saveState(error).value();
}

// A state saved with another build of the firmware whose user data has the
// same layout: the page starts from reset with the user's values, on start
// and on a file loaded later, and says so (page.js shows the line).
TEST(PageSession, AStateOfAnotherBuildGivesItsUserDataFromReset) {
    CalculatorSession old(movedFirmwareImage());
    ASSERT_TRUE(old.type(keyNumbers("2.5 STO 3 7 M+ 12 +")));
    const auto captured = captureMachineState(old.machine);
    const std::vector<std::uint8_t> bytes =
        encodeState(std::get<MachineState>(captured), StateFormat::romImageHash(movedFirmwareImage()));

    auto started = startPage(bytes);
    auto loaded = startPage();
    std::string reason;
    ASSERT_TRUE(loaded->loadState(bytes, reason)) << reason;
    for (PageSession* page : {started.get(), loaded.get()}) {
        EXPECT_TRUE(page->carriedUserData());
        settle(*page);
        EXPECT_EQ(copied(*page), "0.00");  // the pending 12 + is gone with the reset
        type(*page, "R3");
        EXPECT_EQ(copied(*page), "2.50");
        type(*page, "Rm");
        EXPECT_EQ(copied(*page), "7.00");
        // The page's own state is whole again.
        EXPECT_FALSE(startPage(savedBytes(*page))->carriedUserData());
    }
}


TEST(PageSession, AStoredStateThatCannotBeUsedStartsFromResetAndSaysWhy) {
    auto page = startPage();
    settle(*page);
    type(*page, "7=");
    const std::vector<std::uint8_t> good = savedBytes(*page);
    std::vector<std::uint8_t> flipped = good;
    flipped[good.size() / 2] ^= 0x01;
    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};

    for (const auto& [bytes, reason] : std::vector<std::pair<std::vector<std::uint8_t>, std::string>>{
             {{good.begin(), good.begin() + 100}, "truncated"}, {flipped, "checksum"}, {text, "not an Abacor state file"}}) {
        std::string error, notice;
        auto fresh = PageSession::start(Language::English, 1, bytes, error, notice);
        ASSERT_TRUE(fresh) << error;
        EXPECT_NE(notice.find(reason), std::string::npos) << notice;
        settle(*fresh);
        EXPECT_EQ(copied(*fresh), "0.00");
    }
}

TEST(PageSession, AStateFileThatCannotBeUsedLeavesTheCalculatorAsItWas) {
    auto page = startPage();
    settle(*page);
    type(*page, "7=");
    const std::vector<std::uint8_t> good = savedBytes(*page);
    std::string reason;
    EXPECT_FALSE(page->loadState(std::vector<std::uint8_t>(good.begin(), good.end() - 1), reason));
    EXPECT_NE(reason, "");
    EXPECT_EQ(copied(*page), "7.00");
}

// The page's state is the desktop program's state file, both ways.
class PageAndDesktop : public TestWithFolder {};

TEST_F(PageAndDesktop, ShareTheStateFile) {
    const auto rom = findResource(ResourceKind::RawData, romResourceId).value();
    auto page = startPage();
    settle(*page);
    type(*page, "6*7=");
    const std::vector<std::uint8_t> bytes = savedBytes(*page);
    const std::string fromPage = writeFile("page.state", std::string(bytes.begin(), bytes.end()));

    const MachineHandle desktop = makeMachine();
    desktop->loadRom(rom.data(), static_cast<std::uint32_t>(rom.size()));
    std::string error;
    const auto loaded = loadState(*desktop, rom, fromPage);
    ASSERT_TRUE(std::holds_alternative<StateRestored>(loaded)) << std::get<std::string>(loaded);
    EXPECT_EQ(std::get<StateRestored>(loaded), StateRestored::WholeMachine);
    const auto fromDesktop = directory / "desktop->state";
    ASSERT_TRUE(saveState(*desktop, rom, fromDesktop, error)) << error;

    std::ifstream file(fromDesktop, std::ios::binary);
    const std::vector<std::uint8_t> desktopBytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto next = startPage(desktopBytes);
    EXPECT_EQ(next->machine().machineTime(), page->machine().machineTime());
    EXPECT_EQ(copied(*next), "42.00");
}

TEST(PageSession, TheCanvasGrowsByWholeScales) {
    auto page = startPage();
    page->setScale(2);
    EXPECT_EQ(page->window().width(), 624);
    EXPECT_EQ(page->paint(), (Rect{0, 0, 624, 1120}));
    page->setScale(9);
    EXPECT_EQ(page->window().height(), 4 * 560);
}

TEST(PageSession, TheCloseMarkStopsAndTheEmblemInforms) {
    auto page = startPage();
    const auto [closeX, closeY] = middleOf(regions().close);
    page->input().onLeftButtonDown(closeX, closeY);
    page->input().onLeftButtonUp(closeX, closeY);
    EXPECT_TRUE(page->stopped());
    page->resume();
    EXPECT_FALSE(page->stopped());

    const auto [emblemX, emblemY] = middleOf(regions().emblem);
    page->input().onLeftButtonDown(emblemX, emblemY);
    page->input().onLeftButtonUp(emblemX, emblemY);
    EXPECT_TRUE(page->input().informationShown());
}

}  // namespace
