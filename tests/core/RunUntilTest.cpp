#include <gtest/gtest.h>

#include <list>

#include "support/MachineTestSupport.h"

// runUntil, the entry through which a host drives machine time: it stops at
// the target, when the CPU halts, or when the run is stopped.

namespace {

class RunUntil : public ::testing::Test {
protected:
    FakeClock clock;
    std::vector<std::string> log;
    // Events live in the fixture, declared before the machine: when the
    // machine goes, it asks every event still queued to discard itself.
    std::list<ScriptedEvent> events;
    ScriptedEvent& event(std::string label, std::uint32_t delay) { return events.emplace_back(std::move(label), delay, log); }
    std::unique_ptr<Machine> machine = makeQuietMachine(clock);

    RunUntil() { machine->running = true; }
};

// A fresh machine executes 2-state NOPs from address 0; the EventCallback,
// its clock standing still, keeps its period of 1000 states.
TEST_F(RunUntil, RunsSliceAfterSliceUpToTheTarget) {
    machine->runUntil(10'000);
    EXPECT_EQ(machine->machineTime, 10'000u);
    EXPECT_EQ(machine->cpu.pc, 10'000);

    // The last slice ends at its event, here beyond the target.
    machine->runUntil(10'500);
    EXPECT_EQ(machine->machineTime, 11'000u);
}

TEST_F(RunUntil, StopsWhenTheCpuHalts) {
    // NOP; SLEEP, from the reset vector 0x0004.
    const std::uint8_t program[] = {0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01, 0x80};
    machine->loadRom(program, sizeof program);
    machine->reset();
    machine->runUntil(10'000);
    EXPECT_TRUE(machine->isIdle());
    EXPECT_EQ(machine->machineTime, 4u);
}

// Machine time stands still while the CPU is halted: each call fires one
// event, so that the host decides how long it lets the halted machine spin.
TEST_F(RunUntil, FiresOneEventACallWhileTheCpuIsHalted) {
    machine->powerDown.powerMode = PowerMode::SleepHigh;
    machine->schedule(event("first", 100));
    machine->schedule(event("second", 200));

    machine->runUntil(10'000);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    machine->runUntil(10'000);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(machine->machineTime, 0u);
}

TEST_F(RunUntil, EndsWithTheSliceInWhichTheRunIsStopped) {
    ScriptedEvent& stopper = event("stopper", 2500);
    stopper.onFire = [&] { machine->stop(); };
    machine->schedule(stopper);

    machine->runUntil(10'000);
    EXPECT_EQ(machine->machineTime, 2500u);
    EXPECT_FALSE(machine->running);
}

}  // namespace
