// The A/D converter: ADSR starts and stops a conversion that completes at the
// next turn of the run loop with the fixed result 0x0FC0.
#include <gtest/gtest.h>

#include <cstdint>

#include "memory/RegisterAddresses.h"
#include "support/MachineFixture.h"

namespace {

namespace Bit = RegisterBit;

using namespace RegisterAddress;
constexpr int adVector = 19;

class AdConverterTest : public MachineFixture {
protected:
    Event& completion() { return machine.chip.adConverter.completion(); }
};

TEST_F(AdConverterTest, BeforeTheFirstConversionTheResultReadsFF) {
    EXPECT_EQ(read(ADRRH), 0xFF);
    EXPECT_EQ(read(ADRRL), 0xFF);
    EXPECT_EQ(read(ADSR), 0x7F);
}

TEST_F(AdConverterTest, AConversionStartedInASliceCompletesRightAfterIt) {
    placeProgram(0x0100, {0xF8, 0x80,    // MOV.B #0x80, R0L
                          0x38, 0xC7,    // MOV.B R0L, @0xFFC7: start
                          0x29, 0xC7,    // MOV.B @0xFFC7, R1L
                          0x2A, 0xC4});  // MOV.B @0xFFC4, R2L
    machine.runSlice();  // up to Timer G at 64
    EXPECT_EQ(machine.cpu.byteRegister(9), 0xFF);  // R1L: busy
    EXPECT_EQ(machine.cpu.byteRegister(10), 0xFF);  // R2L: the old result
    EXPECT_EQ(dueOf(completion()), 0u);       // due when the slice began

    const std::uint16_t pc = machine.cpu.pc;
    const std::uint64_t time = machine.machineTime();
    machine.runSlice();
    EXPECT_EQ(machine.cpu.pc, pc);  // no instruction ran before the completion
    EXPECT_EQ(machine.machineTime(), time);
    EXPECT_EQ(read(ADSR), 0x7F);
    EXPECT_EQ(read(ADRRH), 0x0F);
    EXPECT_EQ(read(ADRRL), 0xC0);
    EXPECT_TRUE(registers().IRR2[Bit::IRRAD]);
    EXPECT_TRUE(pending(adVector));
    EXPECT_FALSE(dueOf(completion()).has_value());
}

TEST_F(AdConverterTest, AStartWhileBusyQueuesNoSecondCompletion) {
    write(ADSR, 0x80);
    write(ADSR, 0x80);
    EXPECT_EQ(entriesOf(completion()), 1);
    EXPECT_STREQ(completion().name(), "A/D Converter");
}

TEST_F(AdConverterTest, AStopCancelsTheConversion) {
    write(ADSR, 0x80);
    EXPECT_EQ(read(ADSR), 0xFF);
    write(ADSR, 0x00);
    EXPECT_EQ(read(ADSR), 0x7F);
    EXPECT_EQ(entriesOf(completion()), 0);
    runThrough(2000);
    EXPECT_EQ(read(ADRRH), 0xFF);
    EXPECT_EQ(read(ADRRL), 0xFF);
    EXPECT_FALSE(registers().IRR2[Bit::IRRAD]);
    EXPECT_FALSE(pending(adVector));
}

TEST_F(AdConverterTest, EveryChannelGivesTheSameResult) {
    for (int channel = 0; channel < 16; ++channel) {
        registers().ADRRH = registers().ADRRL = 0;
        write(AMR, static_cast<std::uint8_t>(channel));
        write(ADSR, 0x80);
        machine.runSlice();
        EXPECT_EQ(read(ADRRH) << 8 | read(ADRRL), 0x0FC0) << "channel " << channel;
    }
}

TEST_F(AdConverterTest, TheChipResetAbandonsARunningConversion) {
    write(ADSR, 0x80);
    machine.chip.resetRegisters();
    EXPECT_EQ(read(ADSR), 0x7F);
    EXPECT_EQ(entriesOf(completion()), 1);  // still queued, and finds nothing to do
    machine.runSlice();
    EXPECT_EQ(entriesOf(completion()), 0);
    EXPECT_EQ(read(ADRRH), 0xFF);
    EXPECT_FALSE(pending(adVector));
}

}  // namespace
