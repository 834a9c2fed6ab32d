// The calculator firmware typed on through the machine's key queue, every
// key of a case given at once: whatever the batch, the display shows what
// was typed, as abacor-run --type types one key after the other.
#include <gtest/gtest.h>

#include "firmware/board/CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"
#include "GivenKeys.h"

namespace {

struct Batch {
    const char* keys;        // as the key-sequence tables name them
    bool clicked;            // each key pressed and released, as a click
    const char* display;
};

class KeyQueueOnFirmware : public ::testing::TestWithParam<Batch> {};

TEST_P(KeyQueueOnFirmware, KeysGivenAtOnceComeOutAsTyped) {
    CalculatorSession session(firmwareImage());
    for (const KeyAction& action : givenKeys(GetParam().keys, GetParam().clicked)) session.machine.giveKey(action);
    ASSERT_TRUE(session.runUntilIdle(2'000'000'000));
    EXPECT_TRUE(session.machine.keyQueue.idle());
    EXPECT_EQ(session.display(), GetParam().display);
}

// The host's turns at one machine time count towards bringing the queue's
// next step forward, and a turn may follow the last with no slice between
// (a slow window callback, then an overdue call). When the count runs out
// right after a click was given, the release must still wait for the press
// to reach the switch and the firmware to see it.
TEST(KeyQueueOnFirmwareHostTurns, AClickGivenAsTheHaltedTurnsRunOutIsSeen) {
    CalculatorSession session(firmwareImage());
    KeyQueue& keys = session.machine.keyQueue;
    for (const KeyAction& action : givenKeys("5 5 6", true)) {
        if (action.kind == KeyAction::Kind::Press)
            for (int turn = 1; turn < KeyQueue::haltedTurnLimit; ++turn) keys.hostTurnWhileHalted();
        session.machine.giveKey(action);
        if (action.kind == KeyAction::Kind::Release) {
            keys.hostTurnWhileHalted();
            ASSERT_TRUE(session.runUntilIdle(2'000'000'000));
        }
    }
    EXPECT_EQ(session.display(), "556.");
}

INSTANTIATE_TEST_SUITE_P(Batches, KeyQueueOnFirmware,
                         ::testing::Values(Batch{"1 2 3 4 5 6 7 8 9 0 1 2", false, "123,456,789,012."},
                                           Batch{"5 9 8", true, "598."},
                                           Batch{"1 2 3 4 5 6 7 8 9 0 1 2", true, "123,456,789,012."},
                                           Batch{"6 . 5 + 2 =", false, "8.50"},
                                           Batch{"360 N 6.5 I/YR 200000 PV 0 FV PMT", false, "-1,264.14 [PMT]"}));

}  // namespace
