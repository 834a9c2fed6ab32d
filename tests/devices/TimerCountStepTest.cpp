// What one count of each timer does to its counter, flags and interrupt
// requests, driven through the run loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "memory/RegisterAddresses.h"
#include "support/MachineFixture.h"

namespace {

namespace Bit = RegisterBit;

using namespace RegisterAddress;

constexpr int timerAVector = 11, timerCVector = 13, timerFLVector = 14, timerFHVector = 15, timerGVector = 16;

class CountStepTest : public MachineFixture {
protected:
    // Restart a timer through its module enable bit, so that its first count
    // comes one full period from now.
    void restart(int moduleEnable) {
        write(CKSTPR1, static_cast<std::uint8_t>(~(1 << moduleEnable)));
        write(CKSTPR1, 0xFF);
    }
};

TEST_F(CountStepTest, TimerACountsOncePerPeriodAndRequestsVector11OnOverflow) {
    write(TMA, 0x07);  // 8 states
    restart(0);
    runThrough(8 * 100 - 1);
    EXPECT_EQ(registers().TCA, 99);
    runThrough(8 * 100);
    EXPECT_EQ(registers().TCA, 100);
    runThrough(8 * 255);
    EXPECT_EQ(registers().TCA, 255);
    EXPECT_FALSE(registers().IRR1[Bit::IRRTA]);
    EXPECT_FALSE(pending(timerAVector));
    runThrough(8 * 256);
    EXPECT_EQ(registers().TCA, 0);
    EXPECT_TRUE(registers().IRR1[Bit::IRRTA]);
    EXPECT_TRUE(pending(timerAVector));
    EXPECT_EQ(read(TCA), 0);
}

struct TimerCCase {
    const char* what;
    std::uint8_t tmc;
    std::uint8_t reload;
    std::uint8_t counter;
    std::uint8_t counterAfter;
    bool event;
};

const std::vector<TimerCCase> timerCCases = {
    {"up", 0x05, 0x80, 0x10, 0x11, false},
    {"up, overflow", 0x05, 0x80, 0xFF, 0x00, true},
    {"up, overflow, reload", 0x85, 0x80, 0xFF, 0x80, true},
    {"down", 0x25, 0x80, 0x10, 0x0F, false},
    {"down to zero", 0x25, 0x80, 0x01, 0x00, false},
    {"down, underflow", 0x25, 0x80, 0x00, 0xFF, true},
    {"down, underflow, reload", 0xA5, 0x80, 0x00, 0x80, true},
};

TEST_F(CountStepTest, TimerCCountsUpOrDownAndReloadsOnItsEvent) {
    for (const TimerCCase& c : timerCCases) {
        const MachineHandle fresh = makeMachine(nullptr, nullptr, clock);
        AddressSpace& memory = fresh->addressSpace;
        RegisterFile& r = fresh->chip.registers;
        memory.writeByte(TMC, c.tmc);  // 4 states
        memory.writeByte(TCC, c.reload);
        r.TCC = c.counter;
        memory.writeByte(CKSTPR1, 0xFD);
        memory.writeByte(CKSTPR1, 0xFF);  // the next count at 4 states
        fresh->runSlice();
        EXPECT_EQ(fresh->machineTime(), 4u) << c.what;
        EXPECT_EQ(r.TCC, c.counterAfter) << c.what;
        EXPECT_EQ(r.TLC, c.reload) << c.what;
        EXPECT_EQ(r.IRR2[Bit::IRRTC], c.event) << c.what;
        EXPECT_EQ((fresh->pendingInterrupts() >> timerCVector & 1) != 0, c.event) << c.what;
    }
}

struct TimerFHalf {
    const char* name;
    int shift;  // of its bits in TCRF and TCSRF
    std::uint16_t counter;
    std::uint16_t compare;
    int requestFlag;
    int vector;
};

const std::vector<TimerFHalf> timerFHalves = {
    {"Timer FL", 0, TCFL, OCRFL, Bit::IRRTFL, timerFLVector},
    {"Timer FH", 4, TCFH, OCRFH, Bit::IRRTFH, timerFHVector},
};

// TCSRF bits of the low half; the high half's are 4 places up.
constexpr std::uint8_t CCLR = 0x01, OVIE = 0x02, CMF = 0x04, OVF = 0x08;

struct TimerFCase {
    const char* what;
    std::uint8_t counter;
    std::uint8_t compare;
    std::uint8_t control;  // CCLR, OVIE
    std::uint8_t counterAfter;
    std::uint8_t flagsAfter;  // OVF, CMF
    bool request;
};

const std::vector<TimerFCase> timerFCases = {
    {"count", 0x10, 0xFF, 0, 0x11, 0, false},
    {"overflow, interrupt disabled", 0xFF, 0x55, 0, 0x00, OVF, false},
    {"overflow, interrupt enabled", 0xFF, 0x55, OVIE, 0x00, OVF, true},
    {"compare match", 0x10, 0x11, 0, 0x11, CMF, true},
    {"compare match clears", 0x10, 0x11, CCLR, 0x00, CMF, true},
    {"overflow and match at 0", 0xFF, 0x00, CCLR | OVIE, 0x00, OVF | CMF, true},
    {"overflow and match, no clear", 0xFF, 0x00, 0, 0x00, OVF | CMF, true},
};

TEST_F(CountStepTest, TimerFHalvesSetTheirFlagsOnOverflowAndCompareMatch) {
    for (const TimerFHalf& half : timerFHalves) {
        for (const TimerFCase& c : timerFCases) {
            const MachineHandle fresh = makeMachine(nullptr, nullptr, clock);
            AddressSpace& memory = fresh->addressSpace;
            RegisterFile& r = fresh->chip.registers;
            memory.writeByte(half.counter, c.counter);
            memory.writeByte(half.compare, c.compare);
            memory.writeByte(TCSRF, static_cast<std::uint8_t>(c.control << half.shift));
            memory.writeByte(TCRF, static_cast<std::uint8_t>(0x06 << half.shift));  // 4 states
            fresh->runSlice();
            ASSERT_EQ(fresh->machineTime(), 4u);
            EXPECT_EQ(memory.readByte(half.counter), c.counterAfter) << half.name << ": " << c.what;
            const std::uint8_t flags = static_cast<std::uint8_t>(memory.readByte(TCSRF) >> half.shift & (OVF | CMF));
            EXPECT_EQ(flags, c.flagsAfter) << half.name << ": " << c.what;
            EXPECT_EQ(r.IRR2[half.requestFlag], c.flagsAfter != 0) << half.name << ": " << c.what;
            EXPECT_EQ((fresh->pendingInterrupts() >> half.vector & 1) != 0, c.request) << half.name << ": " << c.what;
        }
    }
}

TEST_F(CountStepTest, AnOverflowOfTimerFLDoesNotClockTimerFH) {
    write(TCFL, 0xFF);
    write(TCFH, 0x20);
    write(TCRF, 0x06);  // FL every 4 states, FH without a clock
    runThrough(4);
    EXPECT_EQ(registers().TCFL, 0x00);
    EXPECT_EQ(registers().TCFH, 0x20);
    EXPECT_FALSE(registers().TCSRF[Bit::OVFH]);
}

TEST_F(CountStepTest, TimerGRequestsVector16OnOverflowOnlyWithTmgBit5) {
    registers().timerGCounter = 0xFE;
    write(TMG, 0x02);  // 2 states
    restart(3);
    runThrough(4);
    EXPECT_EQ(registers().timerGCounter, 0x00);
    EXPECT_FALSE(registers().IRR2[Bit::IRRTG]);
    EXPECT_FALSE(pending(timerGVector));

    registers().timerGCounter = 0xFF;
    write(TMG, 0x22);
    runThroughNext(machine.chip.timerG.tick());
    EXPECT_EQ(registers().timerGCounter, 0x00);
    EXPECT_TRUE(registers().IRR2[Bit::IRRTG]);
    EXPECT_TRUE(pending(timerGVector));
    EXPECT_EQ(read(TMG), 0x22);
}

TEST_F(CountStepTest, ATickOutOfTheQueueWhenItsTimerStopsCountsOnceAndIsNotRearmed) {
    write(TMA, 0x07);  // 8 states
    restart(0);
    // The slice up to Timer A's tick at 8 writes TMA = 0x0C: no clock.
    placeProgram(0x0100, {0xF8, 0x0C,    // MOV.B #0x0C, R0L
                          0x38, 0xB0});  // MOV.B R0L, @0xFFB0
    machine.runSlice();
    EXPECT_EQ(machine.machineTime(), 8u);
    EXPECT_EQ(read(TMA), 0x1C);
    EXPECT_EQ(registers().TCA, 1);  // cleared by the write, then counted
    EXPECT_FALSE(machine.chip.timerA.scheduled);
    EXPECT_EQ(entriesOf(machine.chip.timerA.tick()), 0);
}

TEST_F(CountStepTest, ATimerStoppedAndStartedWhileItsTickIsOutOfTheQueueKeepsOneTick) {
    write(TMA, 0x06);  // 32 states
    restart(0);
    // The slice up to Timer A's tick at 32 clears TCA the usual way: a
    // selection without a clock, then the prescaler again.
    placeProgram(0x0100, {0xF8, 0x0C,    // MOV.B #0x0C, R0L
                          0x38, 0xB0,    // MOV.B R0L, @0xFFB0
                          0xF8, 0x06,    // MOV.B #0x06, R0L
                          0x38, 0xB0});  // MOV.B R0L, @0xFFB0
    machine.runSlice();
    EXPECT_EQ(machine.machineTime(), 32u);
    EXPECT_EQ(registers().TCA, 1);
    EXPECT_EQ(entriesOf(machine.chip.timerA.tick()), 1);
    runThrough(320);
    EXPECT_EQ(registers().TCA, 11);  // one count per period from here on
}

TEST_F(CountStepTest, AStoppedTimerCountsNothing) {
    write(CKSTPR1, 0x00);
    const std::uint8_t counterA = registers().TCA, counterC = registers().TCC;
    runThrough(100'000);
    EXPECT_EQ(registers().TCA, counterA);
    EXPECT_EQ(registers().TCC, counterC);
    EXPECT_EQ(registers().timerGCounter, 0);
}

}  // namespace
