// The firmware's key matrix (key_matrix.h, written by abacor-hwgen) against
// the emulated board: holding the key at each crossing, with only its
// column driven low, pulls its row line low and no other.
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
    // As the firmware scans: rows on their port pins with pull-ups, columns
    // driving 0 where they are outputs.
    void SetUp() override {
        write(RegisterAddress::PMR1, 0);
        write(RegisterAddress::PMR2, 0);
        write(RegisterAddress::PCR1, 0);
        write(RegisterAddress::PUCR1, ROW_LINE_PULL_UPS);
        write(RegisterAddress::PDR3, 0);
    }
    void write(std::uint16_t address, std::uint8_t value) { machine.addressSpace.writeByte(address, value); }
    void hold(int key, bool held) {
        machine.chip.keySwitch(key).setState(held ? 1 : 0);
        machine.chip.reevaluate();
    }
    // Bit r set: row line r reads low.
    int lowRows() {
        const std::uint8_t levels = machine.addressSpace.readByte(RegisterAddress::PDR1);
        int rows = 0;
        for (int row = 0; row < KEY_ROWS; ++row)
            if (!(levels & row_line_pin[row])) rows |= 1 << row;
        return rows;
    }

    MachineHandle ownedMachine = makeMachine();
    Machine& machine = *ownedMachine;
};

TEST_F(KeyMatrix, EveryKeyIsAtOneCrossing) {
    std::multiset<int> keys;
    for (int row = 0; row < KEY_ROWS; ++row)
        for (int column = 0; column <= KEY_COLUMNS; ++column) {
            const int key = key_at[row][column];
            if (key != NO_KEY) keys.insert(key);
            const int keyCode = key_code_at[row][column];
            EXPECT_EQ(keyCode == NO_KEY ? NO_KEY : KeyCode::keyNumber(keyCode), key) << "row " << row << ", column " << column;
        }
    ASSERT_EQ(keys.size(), 40u);
    for (int key = 1; key <= 40; ++key) EXPECT_EQ(keys.count(key), 1u) << "key " << key;
}

TEST_F(KeyMatrix, EachKeyPullsItsRowToItsColumn) {
    write(RegisterAddress::PCR3, ALL_COLUMNS);
    ASSERT_EQ(lowRows(), 0) << "a row reads low with no key held";
    for (int row = 0; row < KEY_ROWS; ++row) {
        for (int column = 0; column <= KEY_COLUMNS; ++column) {
            const int key = key_at[row][column];
            if (key == NO_KEY) continue;
            write(RegisterAddress::PCR3, static_cast<std::uint8_t>(column == GROUND_COLUMN ? 0 : 1 << column));
            hold(key, true);
            EXPECT_EQ(lowRows(), 1 << row) << "key " << key << " at row " << row << ", column " << column;
            hold(key, false);
            if (column != GROUND_COLUMN) {
                write(RegisterAddress::PCR3, static_cast<std::uint8_t>(ALL_COLUMNS & ~(1 << column)));
                hold(key, true);
                EXPECT_EQ(lowRows(), 0) << "key " << key << " reads low with its column left floating";
                hold(key, false);
            }
        }
    }
}

}  // namespace
