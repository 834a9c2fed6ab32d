// Waking a halted CPU: which interrupt sources wake which mode, the mode the
// CPU wakes to, and the ports and timers across standby and watch.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "memory/RegisterAddresses.h"
#include "support/MachineFixture.h"

namespace {

namespace Bit = RegisterBit;

using namespace RegisterAddress;

class WakeTest : public MachineFixture {
protected:
    WakeTest() {
        for (int vector = 0; vector < 32; ++vector)
            machine.addressSpace.writeWord(2 * vector, static_cast<std::uint16_t>(0x0400 + 0x10 * vector));
        machine.cpu.setWordRegister(7, 0xFF80);
    }

    PowerDownController& powerDown() { return machine.powerDown; }

    // Direction switch states of P10-P17, P30-P37, P40-P43.
    std::vector<int> directions() {
        std::vector<int> states;
        for (PortPin* pin : machine.chip.port1) states.push_back(pin->direction.state());
        for (PortPin* pin : machine.chip.port3) states.push_back(pin->direction.state());
        for (PortPin* pin : machine.chip.port4) states.push_back(pin->direction.state());
        return states;
    }
};

struct WakeCase {
    PowerMode mode;
    std::set<int> waking;  // among the sources 4-8, 11, 13-16, 19, 20
};

const std::vector<WakeCase> wakeCases = {
    {PowerMode::SleepHigh, {4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 19, 20}},
    {PowerMode::SleepMedium, {4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 19, 20}},
    {PowerMode::Subsleep, {4, 5, 6, 7, 8, 11, 13, 14, 15, 16}},
    {PowerMode::Watch, {4, 11, 14, 15, 16}},
    {PowerMode::Standby, {4, 5}},
};

constexpr std::array<int, 12> sources = {4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 19, 20};

TEST_F(WakeTest, EachHaltedModeWakesOnlyForItsSources) {
    for (const WakeCase& c : wakeCases) {
        for (int source : sources) {
            powerDown().powerMode = c.mode;
            powerDown().interruptWake(source);
            const bool woke = powerDown().powerMode == PowerMode::ActiveHigh;
            EXPECT_EQ(woke, c.waking.count(source) == 1)
                << "mode " << static_cast<int>(c.mode) << ", source " << source;
            if (!woke) {
                EXPECT_EQ(powerDown().powerMode, c.mode);
            }
        }
    }
}

TEST_F(WakeTest, ExecutingModesIgnoreTheWakeUp) {
    write(SYSCR1, 0x08);  // LSON
    for (PowerMode mode : {PowerMode::ActiveHigh, PowerMode::ActiveMedium, PowerMode::Subactive}) {
        powerDown().powerMode = mode;
        powerDown().interruptWake(4);
        EXPECT_EQ(powerDown().powerMode, mode);
    }
}

TEST_F(WakeTest, LsonThenMsonChooseTheModeTheCpuWakesTo) {
    struct Case {
        std::uint8_t syscr1, syscr2;
        PowerMode woken;
    };
    const Case cases[] = {
        {0x00, 0x00, PowerMode::ActiveHigh},
        {0x00, 0x04, PowerMode::ActiveMedium},
        {0x08, 0x00, PowerMode::Subactive},
        {0x08, 0x04, PowerMode::Subactive},
    };
    for (const Case& c : cases) {
        write(SYSCR1, c.syscr1);
        write(SYSCR2, c.syscr2);
        powerDown().powerMode = PowerMode::SleepHigh;
        powerDown().interruptWake(11);
        EXPECT_EQ(powerDown().powerMode, c.woken) << int{c.syscr1} << " " << int{c.syscr2};
    }
}

TEST_F(WakeTest, WhileHaltedTimeStandsStillUntilTimerAWakesTheCpuAndRteReturnsAfterSleep) {
    write(TMA, 0x07);  // 8 states; TMA3 0
    write(CKSTPR1, 0xFE);
    write(CKSTPR1, 0xFF);
    write(IENR1, 0x80);  // IENTA
    machine.cpu.setCcr(0x00);
    machine.addressSpace.writeWord(0x0400 + 0x10 * 11, 0x5670);  // handler: RTE
    placeProgram(0x0100, {0x01, 0x80,    // SLEEP
                          0xF8, 0x5A});  // MOV.B #0x5A, R0L

    machine.runSlice();
    ASSERT_EQ(powerDown().powerMode, PowerMode::SleepHigh);
    EXPECT_EQ(machine.cpu.pc, 0x0102);
    const std::uint64_t asleep = machine.machineTime();
    int slices = 0;
    while (powerDown().isHalted() && slices++ < 10'000) {
        machine.runSlice();
        EXPECT_EQ(machine.machineTime(), asleep);
    }
    EXPECT_EQ(powerDown().powerMode, PowerMode::ActiveHigh);
    // Woken by the overflow at the end of the next slice, whose event was
    // Timer A's tick again: not due yet, it now waits for its time.
    EXPECT_TRUE(registers().IRR1[Bit::IRRTA]);
    EXPECT_EQ(registers().TCA, 0);
    EXPECT_EQ(machine.machineTime(), asleep);
    EXPECT_EQ(machine.cpu.pc, 0x0400 + 0x10 * 11);
    EXPECT_EQ(machine.addressSpace.readWord(0xFF7E), 0x0102);
    EXPECT_EQ(machine.cpu.byteRegister(8), 0x00);  // R0L
    runThrough(machine.machineTime() + 100);
    EXPECT_EQ(machine.cpu.byteRegister(8), 0x5A);
    EXPECT_EQ(machine.cpu.wordRegister(7), 0xFF80);
}

TEST_F(WakeTest, StandbyFloatsThePortsAndIrq0GivesThemBack) {
    write(PCR1, 0xF0);
    write(PCR3, 0xFF);
    write(PCR4, 0x05);
    const std::vector<int> before = directions();
    write(SYSCR1, 0x80);  // SSBY
    powerDown().enterSleep();
    ASSERT_EQ(powerDown().powerMode, PowerMode::Standby);
    EXPECT_EQ(directions(), std::vector<int>(20, 0));
    EXPECT_EQ(machine.eventQueue.size(), 1u);  // no timer counts in standby

    write(IENR1, 0x81);  // IENTA, IEN0
    machine.cpu.setCcr(0x00);
    machine.requestInterrupt(11);
    machine.serviceInterrupts();
    EXPECT_EQ(powerDown().powerMode, PowerMode::Standby);
    EXPECT_EQ(machine.pendingInterrupts(), 0u);  // the Timer A request is lost
    EXPECT_EQ(machine.cpu.ccr(), 0x00);

    machine.raiseIrq(0);
    machine.serviceInterrupts();
    EXPECT_EQ(powerDown().powerMode, PowerMode::ActiveHigh);
    EXPECT_EQ(directions(), before);
    EXPECT_EQ(machine.cpu.pc, 0x0400 + 0x10 * 4);
    EXPECT_TRUE(machine.chip.timerA.scheduled);
    EXPECT_TRUE(machine.chip.timerC.scheduled);
    EXPECT_TRUE(machine.chip.timerG.scheduled);
}

TEST_F(WakeTest, InWatchModeTimerCAndTheWatchdogStopAndTimerCCannotWakeTheCpu) {
    write(TCSRW, 0x14);  // watchdog on
    write(SYSCR1, 0x80);  // SSBY
    write(TMA, 0x08);     // TMA3: Timer A on the subclock
    powerDown().enterSleep();
    ASSERT_EQ(powerDown().powerMode, PowerMode::Watch);
    EXPECT_TRUE(machine.chip.timerA.scheduled);
    EXPECT_FALSE(machine.chip.timerC.scheduled);
    EXPECT_FALSE(machine.chip.watchdog.scheduled);
    EXPECT_EQ(entriesOf(machine.chip.timerC.tick()), 0);
    EXPECT_EQ(entriesOf(machine.chip.watchdog.tick()), 0);

    write(IENR2, 0x06);  // IENTC, IENTFL
    machine.cpu.setCcr(0x00);
    machine.requestInterrupt(13);
    machine.serviceInterrupts();
    EXPECT_EQ(powerDown().powerMode, PowerMode::Watch);
    machine.requestInterrupt(14);
    machine.serviceInterrupts();
    EXPECT_EQ(powerDown().powerMode, PowerMode::ActiveHigh);
    EXPECT_TRUE(machine.chip.timerC.scheduled);
    EXPECT_TRUE(machine.chip.watchdog.scheduled);
}

// WDON, not the watchdog's `scheduled`, re-arms its tick: a tick that ends
// the slice in which SLEEP stops the watchdog keeps ticking through the mode
// without a clock. After the wake start() queues the tick as well; both
// entries count once, and the first to fire leaves the other in the queue.
TEST_F(WakeTest, AWatchdogTickOutOfTheQueueDuringSleepStaysArmedThroughTheSleep) {
    write(CKSTPR1, 0x00);  // only the EventCallback and the watchdog are queued
    write(TCSRW, 0x14);
    write(SYSCR1, 0x80);  // SSBY
    write(TMA, 0x08);     // TMA3
    runThrough(8000);
    // The next slice runs up to the watchdog's tick at 8192 and sleeps into
    // watch mode, which stops the watchdog while its tick is out of the queue.
    placeProgram(0x0100, {0x01, 0x80});  // SLEEP
    machine.runSlice();
    ASSERT_EQ(powerDown().powerMode, PowerMode::Watch);
    const std::uint64_t slept = machine.machineTime();
    const Event& tick = machine.chip.watchdog.tick();
    EXPECT_FALSE(machine.chip.watchdog.scheduled);
    EXPECT_EQ(read(TCW), 0);  // the tick fired without a clock
    EXPECT_EQ(entriesOf(tick), 1);
    EXPECT_EQ(dueOf(tick), slept + 8192);

    powerDown().interruptWake(11);
    ASSERT_EQ(powerDown().powerMode, PowerMode::ActiveHigh);
    EXPECT_EQ(entriesOf(tick), 2);
    runThrough(slept + 8192);
    EXPECT_EQ(read(TCW), 2);
    EXPECT_EQ(entriesOf(tick), 1);
    EXPECT_EQ(dueOf(tick), slept + 2 * 8192);
}

}  // namespace
