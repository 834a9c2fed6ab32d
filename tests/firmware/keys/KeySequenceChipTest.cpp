// The key sequences of the table run by the key dispatcher built for the
// H8/300 on the emulated chip: the display image after the last key must read
// as the table says, as on the host.
#include <gtest/gtest.h>

#include "KeyScriptRom.h"
#include "KeySequenceTable.h"
#include "frontpanel/DisplayText.h"

namespace {

const KeyScriptRom& rom() {
    static const KeyScriptRom loaded(KEY_SCRIPT_ROM, KEY_SCRIPT_SYMBOLS);
    return loaded;
}

class KeySequenceOnChip : public testing::TestWithParam<KeySequenceCase> {};

TEST_P(KeySequenceOnChip, GivesItsDisplay) {
    const KeyScriptRom::Run run = rom().run(keyNumbers(GetParam().keys));
    ASSERT_TRUE(run.finished) << "keys: " << GetParam().keys;
    EXPECT_EQ(describeDisplay(run.image), GetParam().display) << "keys: " << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(Table, KeySequenceOnChip, testing::ValuesIn(loadKeySequences(KEY_SEQUENCES_FILE)),
                         keySequenceCaseName);

}  // namespace
