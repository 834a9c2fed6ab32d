// Capture and restore: a machine with every kind of state a device can hold
// comes back byte for byte, and runs on exactly as the original does.
#include <gtest/gtest.h>

#include <functional>

#include "memory/RegisterAddresses.h"
#include "memory/NamedBits.h"
#include "state/StateTestSupport.h"
#include "support/MachineInternals.h"

namespace {

class MachineStateTest : public ::testing::Test {
protected:
    void write(std::uint16_t address, std::uint8_t value) { machine.addressSpace.writeByte(address, value); }

    // Timers counting (Timer C reloading), the watchdog on, a conversion
    // under way, keys going down, up and held, ports floated for standby, an
    // interrupt edge selected, and a small program with its registers.
    void makeBusy() {
        write(RegisterAddress::TMC, 0x83);    // Timer C: 64 states a count, reloading on overflow
        write(RegisterAddress::TCC, 0xF0);    // from TLC, which no address reads
        write(RegisterAddress::TCRF, 0x74);   // Timer FH and FL counting
        write(RegisterAddress::TMG, 0x01);    // Timer G
        write(RegisterAddress::IEGR, 0x05);   // rising edges on IRQ0 and IRQ2
        write(RegisterAddress::PUCR1, 0xF0);
        write(RegisterAddress::PCR3, 0x0F);
        machine.chip.registers.TCSRW[RegisterBit::WDON] = true;
        machine.chip.watchdog.update();
        write(RegisterAddress::ADSR, 0x80);   // conversion started, completion queued
        machine.chip.floatPorts();
        machine.cpu.setWordRegister(3, 0xBEEF);
        machine.cpu.setCcr(0x8A);  // I set: the NOPs run on undisturbed
        machine.pressKeyFor(3, KeyNumber{12});
        machine.runSlice();                    // the timed key goes down
        machine.pressKey(KeyNumber{5});
        machine.releaseKey(KeyNumber{9});
        for (int i = 0; i < 7; ++i) machine.runSlice();
        machine.pressKey(KeyNumber{30});
    }

    FakeClock clock;
    MachineHandle ownedMachine = makeMachine(nullptr, nullptr, clock);
    Machine& machine = *ownedMachine;
    FakeClock restoredClock;
};

TEST_F(MachineStateTest, RestoredMachineGivesTheSameStateFile) {
    makeBusy();
    const std::vector<std::uint8_t> saved = stateBytes(machine);
    auto restored = restoredMachine(restoredClock, {}, saved);

    EXPECT_EQ(stateBytes(*restored), saved);
    EXPECT_EQ(restored->eventQueue.size(), machine.eventQueue.size());
}

TEST_F(MachineStateTest, RestoredMachineRunsOnAsTheOriginal) {
    makeBusy();
    auto restored = restoredMachine(restoredClock, {}, stateBytes(machine));

    for (int slice = 0; slice < 3000; ++slice) {
        machine.runSlice();
        restored->runSlice();
    }
    EXPECT_EQ(stateBytes(*restored), stateBytes(machine));
    EXPECT_GT(machine.machineTime(), 30'000u);
}

struct FlagsCase {
    const char* what;
    std::function<void(cpu::ConditionCodes&)> operation;  // as the instruction leaves the flags
    std::uint8_t ccr;                                      // I, H, N, Z, V, C as the CCR holds them
};

// The CPU keeps the flags as the last instruction left its operands; the
// state holds the CCR byte. Restored, every flag a branch or ADDX/SUBX reads
// must be as before.
TEST_F(MachineStateTest, ConditionCodesComeBackAsTheInstructionsLeftThem) {
    const std::vector<FlagsCase> cases = {
        {"ADD.B 0x7F + 0x01", [](auto& f) { f.setAdd(0x7F00, 0x0100, 0x8000); }, 0xAA},
        {"ADD.B 0xFF + 0x01", [](auto& f) { f.setAdd(0xFF00, 0x0100, 0x10000); }, 0xA5},
        {"SUB.B 0x00 - 0x01", [](auto& f) { f.setSubtract(0x0000, 0x0100, 0u - 0x0100); }, 0xA9},
        {"SUB.W 0x8000 - 0x0001", [](auto& f) { f.setSubtract(0x8000, 0x0001, 0x7FFF); }, 0xA2},
        {"ADDX.B to 0 with Z clear", [](auto& f) { f.setAdd(0xFF00, 0x0000, 0x10000); f.keepZeroOnlyIfZero(false); }, 0xA1},
        {"INC.B 0x7F", [](auto& f) { f.setNZ(0x8000); f.v = 0x8000 & ~0x7F00u; }, 0x8A},
    };
    for (const FlagsCase& flagsCase : cases) {
        cpu::ConditionCodes& flags = machine.cpu.flags;
        flags = cpu::ConditionCodes{};
        flagsCase.operation(flags);
        const auto captured = std::get<MachineState>(captureMachineState(machine));
        EXPECT_EQ(captured.ccr, flagsCase.ccr) << flagsCase.what;

        const auto restored = restoredMachine(restoredClock, {}, encodeState(captured, testRomHash));
        const cpu::ConditionCodes& back = restored->cpu.flags;
        EXPECT_EQ(back.negative(), flags.negative()) << flagsCase.what;
        EXPECT_EQ(back.zero(), flags.zero()) << flagsCase.what;
        EXPECT_EQ(back.overflow(), flags.overflow()) << flagsCase.what;
        EXPECT_EQ(back.halfCarry(), flags.halfCarry()) << flagsCase.what;
        EXPECT_EQ(back.carryBit(), flags.carryBit()) << flagsCase.what;
        EXPECT_EQ(back.signDiffers(), flags.signDiffers()) << flagsCase.what;
        EXPECT_EQ(back.ccr(), flagsCase.ccr) << flagsCase.what;
    }
}

TEST_F(MachineStateTest, EqualDueTimesKeepTheirOrder) {
    // Three events due now; the newest fires first, and must still do so.
    machine.pressKey(KeyNumber{1});
    machine.releaseKey(KeyNumber{1});
    machine.pressKey(KeyNumber{2});
    const auto captured = std::get<MachineState>(captureMachineState(machine));
    auto restored = restoredMachine(restoredClock, {}, encodeState(captured, testRomHash));
    const auto again = std::get<MachineState>(captureMachineState(*restored));

    ASSERT_GE(again.events.size(), 3u);
    EXPECT_EQ(again.events, captured.events);
    EXPECT_EQ(again.events[0].kind, SavedEventKind::KeyPressDown);
    EXPECT_EQ(again.events[0].keyNumber, 2);
    EXPECT_EQ(again.events[1].kind, SavedEventKind::KeyPressUp);
}

// What the reader would refuse is not written: every state saved can be
// read again.
TEST_F(MachineStateTest, WhatNoStateHoldsIsNotCaptured) {
    const std::vector<std::pair<std::function<void(Machine&)>, const char*>> cases = {
        {[](Machine& m) { MachineInternals::setMachineTime(m, latestMachineTime + 1); }, "its machine time has passed 2^62 states"},
        {[](Machine& m) { for (std::size_t i = 0; i <= longestKeyQueue; ++i) m.pressKey(KeyNumber{1}); },
         "more key presses are queued than a state holds (256)"},
    };
    for (const auto& [change, reason] : cases) {
        FakeClock fresh;
        const MachineHandle changed = makeMachine(nullptr, nullptr, fresh);
        change(*changed);
        const auto captured = captureMachineState(*changed);
        ASSERT_TRUE(std::holds_alternative<std::string>(captured)) << reason;
        EXPECT_NE(std::get<std::string>(captured).find(reason), std::string::npos) << std::get<std::string>(captured);
    }
}

TEST_F(MachineStateTest, AnEventOfTheHostCannotBeSaved) {
    std::vector<std::string> log;
    ScriptedEvent own("RunTarget", 10, log);
    machine.schedule(own);

    const auto captured = captureMachineState(machine);
    ASSERT_TRUE(std::holds_alternative<std::string>(captured));
    EXPECT_NE(std::get<std::string>(captured).find("RunTarget"), std::string::npos);
    machine.cancel(own);
}

}  // namespace
