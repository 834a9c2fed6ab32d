#pragma once
// A machine for device tests: a host clock that never moves (so the
// EventCallback keeps its period of 1000 states), register access by
// address, and helpers that look at the event queue and advance machine time
// through runSlice().
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/Event.h"
#include "core/HostClock.h"
#include "core/Machine.h"
#include "support/MachineTestSupport.h"

class MachineFixture : public ::testing::Test {
protected:
    std::uint8_t read(std::uint16_t address) { return machine.addressSpace.readByte(address); }
    void write(std::uint16_t address, std::uint8_t value) { machine.addressSpace.writeByte(address, value); }

    std::optional<std::uint64_t> dueOf(const Event& event) const { return machine.eventQueue.dueOf(event); }
    // How many queue entries point to the event.
    long entriesOf(const Event& event) const {
        return std::ranges::count_if(machine.eventQueue.list(),
                                     [&event](const EventQueue::Entry& entry) { return entry.event == &event; });
    }
    bool pending(int vector) const { return (machine.pendingInterrupts() >> vector & 1) != 0; }

    // Runs slices until every event due at or before `time` has fired.
    void runThrough(std::uint64_t time) {
        for (int slices = 0; machine.eventQueue.list().front().due <= time; ++slices) {
            if (slices == 1'000'000) {
                ADD_FAILURE() << "machine time does not reach " << time;
                return;
            }
            machine.runSlice();
        }
    }
    // Runs slices up to and including the next firing of the event.
    void runThroughNext(const Event& event) {
        const std::optional<std::uint64_t> due = dueOf(event);
        ASSERT_TRUE(due.has_value()) << event.name() << " is not queued";
        runThrough(*due);
    }

    // Machine code at `address`, where the CPU continues; zeros after it run
    // as NOPs of 2 states.
    void placeProgram(std::uint16_t address, std::initializer_list<std::uint8_t> code) {
        machine.cpu.pc = address;
        for (std::uint8_t byte : code) machine.addressSpace.writeByte(address++, byte);
    }

    RegisterFile& registers() { return machine.chip.registers; }

    FakeClock clock;  // left at 0
    MachineHandle ownedMachine = makeMachine(nullptr, nullptr, clock);
    Machine& machine = *ownedMachine;
};
