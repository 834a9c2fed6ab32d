// The firmware's key matrix (key_matrix.h, written by abacor-hwgen) against
// the emulated board: holding the key at each crossing, with only its
// scan line driven low, pulls its return line low and no other.
#include <gtest/gtest.h>

#include <set>

#include "core/KeyCode.h"
#include "core/Machine.h"
#include "memory/RegisterAddresses.h"

extern "C" {
#include "key_matrix.h"
}

namespace {

class KeyMatrix : public testing::Test {
protected:
    // As the firmware scans: return lines on their port pins with pull-ups, scan lines
    // driving 0 where they are outputs.
    void SetUp() override {
        write(RegisterAddress::PMR1, 0);
        write(RegisterAddress::PMR2, 0);
        write(RegisterAddress::PCR1, 0);
        write(RegisterAddress::PUCR1, RETURN_LINE_PULL_UPS);
        write(RegisterAddress::PDR3, 0);
    }
    void write(std::uint16_t address, std::uint8_t value) { machine.addressSpace.writeByte(address, value); }
    void hold(int key, bool held) {
        machine.chip.keySwitch(KeyNumber{key}).setState(held ? 1 : 0);
        machine.chip.reevaluate();
    }
    // Bit r set: return line r reads low.
    int lowLines() {
        const std::uint8_t levels = machine.addressSpace.readByte(RegisterAddress::PDR1);
        int lines = 0;
        for (int line = 0; line < RETURN_LINES; ++line)
            if (!(levels & return_line_pin[line])) lines |= 1 << line;
        return lines;
    }

    MachineHandle ownedMachine = makeMachine();
    Machine& machine = *ownedMachine;
};

TEST_F(KeyMatrix, EveryKeyIsAtOneCrossing) {
    std::multiset<int> keys;
    for (int line = 0; line < RETURN_LINES; ++line)
        for (int scan_line = 0; scan_line <= SCAN_LINES; ++scan_line) {
            const int key = key_at[line][scan_line];
            if (key != NO_KEY) keys.insert(key);
            const int keyCode = key_code_at[line][scan_line];
            EXPECT_EQ(keyCode == NO_KEY ? NO_KEY : keyNumberOf(KeyCode{keyCode}).value, key) << "return line " << line << ", scan line " << scan_line;
        }
    ASSERT_EQ(keys.size(), 40u);
    for (int key = 1; key <= Keys::count; ++key) EXPECT_EQ(keys.count(key), 1u) << "key " << key;
}

TEST_F(KeyMatrix, EachKeyPullsItsReturnLineToItsScanLine) {
    write(RegisterAddress::PCR3, ALL_SCAN_LINES);
    ASSERT_EQ(lowLines(), 0) << "a return line reads low with no key held";
    for (int line = 0; line < RETURN_LINES; ++line) {
        for (int scan_line = 0; scan_line <= SCAN_LINES; ++scan_line) {
            const int key = key_at[line][scan_line];
            if (key == NO_KEY) continue;
            write(RegisterAddress::PCR3, static_cast<std::uint8_t>(scan_line == GROUND_SCAN_LINE ? 0 : 1 << scan_line));
            hold(key, true);
            EXPECT_EQ(lowLines(), 1 << line) << "key " << key << " at return line " << line << ", scan line " << scan_line;
            hold(key, false);
            if (scan_line != GROUND_SCAN_LINE) {
                write(RegisterAddress::PCR3, static_cast<std::uint8_t>(ALL_SCAN_LINES & ~(1 << scan_line)));
                hold(key, true);
                EXPECT_EQ(lowLines(), 0) << "key " << key << " reads low with its scan line left floating";
                hold(key, false);
            }
        }
    }
}

}  // namespace
