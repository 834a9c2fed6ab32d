// The calculator firmware typed on through the machine's key queue, every
// key of a case given at once: whatever the batch, the display shows what
// was typed, as abacor-run --type types one key after the other.
#include <gtest/gtest.h>

#include "firmware/board/CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"

namespace {

struct Batch {
    const char* keys;        // as the key-sequence tables name them
    bool clicked;            // each key pressed and released, as a click
    const char* display;
};

class KeyQueueOnFirmware : public ::testing::TestWithParam<Batch> {};

TEST_P(KeyQueueOnFirmware, KeysGivenAtOnceComeOutAsTyped) {
    CalculatorSession session(firmwareImage());
    for (const int key : keyNumbers(GetParam().keys)) {
        if (GetParam().clicked) {
            session.machine.giveKey(KeyAction::press(key));
            session.machine.giveKey(KeyAction::release(key));
        } else {
            session.machine.giveKey(KeyAction::type(key));
        }
    }
    ASSERT_TRUE(session.runUntilIdle(2'000'000'000));
    EXPECT_TRUE(session.machine.keyQueue.idle());
    EXPECT_EQ(session.display(), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(Batches, KeyQueueOnFirmware,
                         ::testing::Values(Batch{"1 2 3 4 5 6 7 8 9 0 1 2", false, "123,456,789,012."},
                                           Batch{"5 9 8", true, "598."},
                                           Batch{"1 2 3 4 5 6 7 8 9 0 1 2", true, "123,456,789,012."},
                                           Batch{"6 . 5 + 2 =", false, "8.50"},
                                           Batch{"360 N 6.5 I/YR 200000 PV 0 FV PMT", false, "-1,264.14 [PMT]"}));

}  // namespace
namespace {
TEST(Scratch, ClicksAsTheWindowGaveThem) {
    CalculatorSession session(firmwareImage());
    auto& m = session.machine;
    auto runFor = [&](std::uint64_t states) { const auto end = m.machineTime + states; while (m.machineTime < end) { m.runSlice(); if (m.isIdle()) { bool only = true; for (auto& e : m.eventQueue.list()) { std::string n = e.event->name(); if (n != "EventCallback") only = false; } if (only) break; } } };
    m.giveKey(KeyAction::press(31));
    m.giveKey(KeyAction::release(31));
    runFor(11810);
    fprintf(stderr, "t=%llu idle=%d\n", (unsigned long long)m.machineTime, (int)m.isIdle());
    m.giveKey(KeyAction::press(14));
    runFor(18504);
    m.giveKey(KeyAction::release(14));
    runFor(1504);
    m.giveKey(KeyAction::press(16));
    runFor(20326);
    m.giveKey(KeyAction::release(16));
    ASSERT_TRUE(session.runUntilIdle(2'000'000'000));
    EXPECT_EQ(session.display(), "340.");
}
}
