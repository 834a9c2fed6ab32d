/*
 * Exercises the machine's address space through its byte and word accessors. The cases cover
 * big-endian words, 16-bit wraparound, the display flag set by writes into display RAM,
 * register-area accesses, and ROM loading with 0x55 filling. Each test gets a fresh quiet machine
 * with a fake clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "memory/RegisterAddresses.h"
#include "support/MachineTestSupport.h"

namespace {

class MemoryTest : public ::testing::Test {
protected:
    FakeClock clock;
    MachineHandle machine = makeQuietMachine(clock);
    AddressSpace& memory = machine->addressSpace;
};

TEST_F(MemoryTest, WordsAreBigEndianAndIgnoreBitZero) {
    // A word access clears bit 0 of the address, so 0x1235 writes 0xAB to 0x1234 and 0xCD to
    // 0x1235.
    memory.writeWord(0x1235, 0xABCD);
    EXPECT_EQ(memory.readByte(0x1234), 0xAB);
    EXPECT_EQ(memory.readByte(0x1235), 0xCD);
    EXPECT_EQ(memory.readWord(0x1234), 0xABCD);
    EXPECT_EQ(memory.readWord(0x1235), 0xABCD);
}

TEST_F(MemoryTest, EveryAddressIsPlainStorageOutsideTheRegisterArea) {
    for (std::uint32_t address : {0x0100u, 0xEE00u, 0xF760u, 0xF780u, 0xFF7Fu, 0xFF8Fu}) {
        memory.writeByte(address, 0x12);
        EXPECT_EQ(memory.readByte(address), 0x12) << std::hex << address;
    }
}

TEST_F(MemoryTest, AddressesWrapAtSixteenBits) {
    // 0x1F780 keeps only its low 16 bits, 0xF780, and 0x10002 becomes 0x0002.
    memory.writeByte(0x1F780, 0x42);
    EXPECT_EQ(memory.readByte(0xF780), 0x42);
    memory.writeWord(0x10002, 0x1234);
    EXPECT_EQ(memory.readWord(0x0002), 0x1234);
}

TEST_F(MemoryTest, OnlyWritesIntoDisplayRamSetTheDisplayFlag) {
    struct Case {
        std::uint32_t address;
        bool byteWrite;
        bool sets;
    };
    // Display RAM covers 0xF740 to 0xF75F: both ends set the flag, while the bytes just below
    // (0xF73F) and above (0xF760) do not. A word at 0xF75E still lies inside.
    const Case cases[] = {
        {0xF740, true, true},  {0xF75F, true, true},   {0xF760, true, false}, {0xF73F, true, false},
        {0xF740, false, true}, {0xF75E, false, true},  {0xF760, false, false}, {0xFF90, true, false},
    };
    for (const Case& c : cases) {
        // Clearing the flag before each case keeps one case's write from carrying into the next.
        machine->readDisplay();  // clears the flag
        if (c.byteWrite)
            memory.writeByte(c.address, memory.readByte(c.address));
        else
            memory.writeWord(c.address, memory.readWord(c.address));
        EXPECT_EQ(machine->displayChanged(), c.sets) << std::hex << c.address;
    }
    memory.readByte(0xF740);
    memory.readWord(0xF740);
    EXPECT_FALSE(machine->displayChanged());  // reads never set it
}

TEST_F(MemoryTest, ByteAccessesToTheRegisterAreaNeverReachTheBackingBytes) {
    // Byte writes to these register addresses are dropped, so the word reads still show 0x0000.
    memory.writeByte(RegisterAddress::R90, 0x5A);
    memory.writeByte(RegisterAddress::TMA, 0x5A);
    EXPECT_EQ(memory.readWord(RegisterAddress::R90), 0x0000);
    EXPECT_EQ(memory.readWord(RegisterAddress::TMA), 0x0000);
    memory.writeWord(0xFFFC, 0xBEEF);  // words do reach them
    EXPECT_EQ(memory.readWord(0xFFFC), 0xBEEF);
    EXPECT_EQ(memory.readByte(0xFFFC), 0xFF);  // not implemented: reads 0xFF
}

TEST_F(MemoryTest, LoadRomCopiesTheImageAndFillsTheRestOfTheRomWith0x55) {
    // 44,002 bytes is 0xABE2, so 0xABE1 holds the last image byte and 0x55 fills 0xABE2 through
    // 0xEDFF. Memory from 0xEE00 up is left at zero.
    std::vector<std::uint8_t> image(44'002, 0xA5);
    ASSERT_TRUE(machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size())));
    EXPECT_EQ(memory.readByte(0x0000), 0xA5);
    EXPECT_EQ(memory.readByte(0xABE1), 0xA5);
    EXPECT_EQ(memory.readByte(0xABE2), 0x55);
    EXPECT_EQ(memory.readByte(0xEDFF), 0x55);
    EXPECT_EQ(memory.readByte(0xEE00), 0x00);
    for (std::uint32_t address = 0xF780; address <= 0xFF7F; ++address) ASSERT_EQ(memory.readByte(address), 0);
    EXPECT_FALSE(machine->displayChanged());
}

TEST_F(MemoryTest, LoadRomTakesAFullRomAndAnEmptyOneButRefusesALargerOne) {
    std::vector<std::uint8_t> full(0xEE00, 0x11);
    ASSERT_TRUE(machine->loadRom(full.data(), 0xEE00));
    EXPECT_EQ(memory.readByte(0xEDFF), 0x11);

    std::vector<std::uint8_t> tooLarge(0xEE01, 0x22);
    // A refused image leaves the earlier ROM in place, as the read of 0x11 shows.
    EXPECT_FALSE(machine->loadRom(tooLarge.data(), 0xEE01));
    EXPECT_EQ(memory.readByte(0x0000), 0x11);

    // A null, zero-length image is accepted and fills the whole ROM with 0x55.
    ASSERT_TRUE(machine->loadRom(nullptr, 0));
    EXPECT_EQ(memory.readByte(0x0000), 0x55);
    EXPECT_EQ(memory.readByte(0xEDFF), 0x55);
}

TEST_F(MemoryTest, ReadDisplayShowsDisplayRamOnlyWhileTheDisplayIsOn) {
    for (int i = 0; i < 17; ++i) memory.writeByte(0xF740 + i, static_cast<std::uint8_t>(i + 1));
    std::vector<std::uint8_t> shown(17, 0xEE);

    // With LCR bit 5 clear, readDisplay yields 16 zero bytes whatever display RAM holds.
    machine->chip.registers.LCR[5] = false;
    std::ranges::copy(machine->readDisplay(), shown.begin());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(shown[i], 0);
    EXPECT_EQ(shown[16], 0xEE);  // only the display image is read
    EXPECT_FALSE(machine->displayChanged());

    memory.writeByte(0xF740, 1);
    EXPECT_TRUE(machine->displayChanged());
    EXPECT_TRUE(machine->displayChanged());  // asking does not clear it
    machine->chip.registers.LCR[5] = true;
    std::ranges::copy(machine->readDisplay(), shown.begin());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(shown[i], i + 1);
    EXPECT_EQ(shown[16], 0xEE);
    EXPECT_FALSE(machine->displayChanged());
}

TEST_F(MemoryTest, ReadMemoryReadsBytesAndWrapsAtTheTopOfMemory) {
    memory.writeByte(0xFF7F, 0x7F);
    memory.writeByte(0x0000, 0x01);
    std::uint8_t bytes[3] = {};
    machine->readMemory(0xFF7F, bytes, 1);
    EXPECT_EQ(bytes[0], 0x7F);
    // The read starts at 0xFFFF and continues at 0x0000.
    machine->readMemory(0xFFFF, bytes, 2);
    EXPECT_EQ(bytes[0], 0xFF);  // not implemented register address
    EXPECT_EQ(bytes[1], 0x01);
}

}  // namespace
