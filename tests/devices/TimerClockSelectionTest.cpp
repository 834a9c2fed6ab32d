// Clock selection, clock conditions by power mode, and starting and stopping
// of the timers' ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "memory/RegisterAddresses.h"
#include "support/MachineFixture.h"

namespace {

using namespace RegisterAddress;

// Maps a TimerId to that timer's channel on the machine's chip.
TimerChannel& channel(Machine& machine, TimerId id) {
    Chip& chip = machine.chip;
    switch (id) {
        case TimerId::A: return chip.timerA;
        case TimerId::C: return chip.timerC;
        case TimerId::FL: return chip.timerFL;
        case TimerId::FH: return chip.timerFH;
        case TimerId::G: return chip.timerG;
    }
    // This return is reached only for a value outside the five enumerators.
    return chip.timerA;
}

// periods holds one entry for each value of the clock-select field, indexed by that value. -1
// means the selection gives no clock, and then no tick is queued.
struct SelectionCase {
    TimerId id;
    const char* name;
    std::uint16_t control;
    int shift;  // of the clock-select field in the control register
    std::vector<std::int32_t> periods;
};

// Timer FL and Timer FH share TCRF, with FH's field shifted up by 4. Timer A's selections 12 to 15
// and the first four of Timer F have no clock.
const std::vector<SelectionCase> selectionCases = {
    {TimerId::A, "Timer A", TMA, 0,
     {8192, 4096, 2048, 512, 256, 128, 32, 8, 8192000, 4096000, 2048000, 256000, -1, -1, -1, -1}},
    {TimerId::C, "Timer C", TMC, 0, {8192, 2048, 512, 64, 16, 4, 1024, -1}},
    {TimerId::FL, "Timer FL", TCRF, 0, {-1, -1, -1, -1, 32, 16, 4, 1024}},
    {TimerId::FH, "Timer FH", TCRF, 4, {-1, -1, -1, -1, 32, 16, 4, 1024}},
    {TimerId::G, "Timer G", TMG, 0, {64, 32, 2, 1024}},
};

class ClockSelectionTest : public MachineFixture {};

// Each selection runs on a fresh machine. The module is turned off in CKSTPR1 before the selection
// is written and turned back on afterwards, so the tick is queued from time 0 with the new period,
// for example 64 for Timer C selection 3. The tick keeps the timer's name even when nothing is
// queued.
TEST_F(ClockSelectionTest, EachSelectionGivesItsPeriodFromTheMomentTheTimerStarts) {
    for (const SelectionCase& c : selectionCases) {
        for (std::size_t selection = 0; selection < c.periods.size(); ++selection) {
            const MachineHandle fresh = makeMachine(nullptr, nullptr, clock);
            fresh->addressSpace.writeByte(CKSTPR1, 0x00);
            fresh->addressSpace.writeByte(c.control, static_cast<std::uint8_t>(selection << c.shift));
            fresh->addressSpace.writeByte(CKSTPR1, 0xFF);
            TimerChannel& timer = channel(*fresh, c.id);
            const std::int32_t period = c.periods[selection];
            EXPECT_EQ(timer.period, period) << c.name << " selection " << selection;
            const std::optional<std::uint64_t> due = fresh->eventQueue.dueOf(timer.tick());
            if (period == -1) {
                EXPECT_FALSE(due.has_value()) << c.name << " selection " << selection;
                EXPECT_FALSE(timer.scheduled);
            } else {
                EXPECT_EQ(due, static_cast<std::uint64_t>(period)) << c.name << " selection " << selection;
                EXPECT_TRUE(timer.scheduled);
            }
            EXPECT_STREQ(timer.tick().name(), c.name);
        }
    }
}

// After reset, the due times are 8192 for Timers A and C and 64 for Timer G, while Timers FL and
// FH and the watchdog are not queued.
TEST_F(ClockSelectionTest, AfterTheChipResetTimersAAndCCountEvery8192AndGEvery64States) {
    EXPECT_EQ(dueOf(machine.chip.timerA.tick()), 8192u);
    EXPECT_EQ(dueOf(machine.chip.timerC.tick()), 8192u);
    EXPECT_EQ(dueOf(machine.chip.timerG.tick()), 64u);
    EXPECT_FALSE(dueOf(machine.chip.timerFL.tick()).has_value());
    EXPECT_FALSE(dueOf(machine.chip.timerFH.tick()).has_value());
    EXPECT_FALSE(dueOf(machine.chip.watchdog.tick()).has_value());
    // Reconfigured A before C: C, the newer, comes first at the same due time.
    const auto& entries = machine.eventQueue.list();
    // Finds a given event's entry in the queue list, so the test can compare the order of two
    // entries.
    const auto position = [&entries](const Event& event) {
        return std::find_if(entries.begin(), entries.end(), [&event](const auto& e) { return e.event == &event; });
    };
    EXPECT_EQ(std::next(position(machine.chip.timerC.tick())), position(machine.chip.timerA.tick()));
}

// 0x44 gives both F timers selection 4, so both are due at 32. FL is reconfigured first, which
// puts the newer FH entry ahead of it.
TEST_F(ClockSelectionTest, ATcrfWriteReconfiguresTimerFLThenTimerFH) {
    write(TCRF, 0x44);
    EXPECT_STREQ(machine.eventQueue.list().front().event->name(), "Timer FH");
    EXPECT_STREQ(std::next(machine.eventQueue.list().begin())->event->name(), "Timer FL");
}

// After the restart, each group of equal due times lists the timers in the reverse of the order A,
// C, FL, FH, G in which they were restarted: C before A at 8192, and G before FH before FL at
// 1024.
TEST_F(ClockSelectionTest, ACkstpr1WriteUpdatesTimersACFLFHGInThisOrder) {
    write(TCRF, 0x77);  // FL and FH every 1024 states, like G
    write(TMG, 0x03);
    write(CKSTPR1, 0x00);
    write(CKSTPR1, 0xFF);
    auto namesDueAt = [this](std::uint64_t due) {
        std::vector<std::string> names;
        for (const EventQueue::Entry& entry : machine.eventQueue.list())
            if (entry.due == due) names.emplace_back(entry.event->name());
        return names;
    };
    // The newest of equal due times comes first.
    EXPECT_EQ(namesDueAt(8192), (std::vector<std::string>{"Timer C", "Timer A"}));
    EXPECT_EQ(namesDueAt(1024), (std::vector<std::string>{"Timer G", "Timer FH", "Timer FL"}));
}

// Selections 0x0C to 0x0F clear TCA and leave Timer A unscheduled. When 0x08 is written later,
// Timer A restarts counting from the current time with its 8192000-state period.
TEST_F(ClockSelectionTest, TimerASelectionsWithoutAClockStopItAndClearTheCounter) {
    for (int value : {0x0C, 0x0D, 0x0E, 0x0F}) {
        const MachineHandle fresh = makeMachine(nullptr, nullptr, clock);
        fresh->chip.registers.TCA = 0x42;
        fresh->addressSpace.writeByte(TMA, static_cast<std::uint8_t>(value));
        EXPECT_EQ(fresh->chip.registers.TCA, 0) << value;
        EXPECT_FALSE(fresh->chip.timerA.scheduled) << value;
        EXPECT_EQ(fresh->eventQueue.size(), 3u) << value;  // EventCallback, Timer C, Timer G
    }
    runThrough(100);
    write(TMA, 0x0C);
    write(TMA, 0x08);
    EXPECT_EQ(dueOf(machine.chip.timerA.tick()), machine.machineTime() + 8192000);
}

// Clearing CKSTPR1 bit 0 stops Timer A, and TMC 0x07 stops Timer C without a clock, yet both
// counters keep their values.
TEST_F(ClockSelectionTest, StoppingKeepsTheCounterOutsideTimerASelections12To15) {
    registers().TCA = 0x42;
    write(CKSTPR1, 0xFE);
    EXPECT_EQ(registers().TCA, 0x42);
    registers().TCC = 0x43;
    write(TMC, 0x07);
    EXPECT_EQ(registers().TCC, 0x43);
}

// Selection 7 has a period of 8, but the tick already queued at 8192 stays where it is. Only the
// tick after it uses the new period, at 8192 + 8.
TEST_F(ClockSelectionTest, ANewPrescalerDoesNotMoveTheQueuedTick) {
    write(TMA, 0x07);
    EXPECT_EQ(dueOf(machine.chip.timerA.tick()), 8192u);
    runThroughNext(machine.chip.timerA.tick());
    EXPECT_EQ(registers().TCA, 1);
    EXPECT_EQ(dueOf(machine.chip.timerA.tick()), 8192u + 8);
}

// runThrough(100) stops at Timer G's tick at 64. Re-enabling Timer A queues exactly one tick at 64
// + 8192 = 8256, and 0xF0 clears the enable bits 0 to 3, leaving only the single non-timer entry
// in the queue.
TEST_F(ClockSelectionTest, AModuleEnableBitStopsItsTimerAtOnceAndRestartsItWithAFullPeriod) {
    runThrough(100);
    const std::uint64_t now = machine.machineTime();
    ASSERT_EQ(now, 64u);
    write(CKSTPR1, 0xFE);
    EXPECT_FALSE(dueOf(machine.chip.timerA.tick()).has_value());
    EXPECT_EQ(dueOf(machine.chip.timerC.tick()), 8192u);
    write(CKSTPR1, 0xFF);
    EXPECT_EQ(dueOf(machine.chip.timerA.tick()), now + 8192);
    EXPECT_EQ(entriesOf(machine.chip.timerA.tick()), 1);

    write(CKSTPR1, 0xF0);  // every timer stopped
    EXPECT_EQ(machine.eventQueue.size(), 1u);
}

// A timer's control register, two of its selections that behave differently on the subclock, and
// the CKSTPR1 bit that enables its module.
struct ClockCase {
    TimerId id;
    const char* name;
    std::uint16_t control;
    std::uint8_t onSubclock;   // a selection that keeps counting on the subclock
    std::uint8_t offSubclock;  // one that does not
    int moduleEnable;          // CKSTPR1 bit
    // Modes 0-7: 'Y' clocked, 'S' only with the subclock selection, 'N' never.
    std::string byMode;
};

// Timers C and G each have two rows so that two different selections without the subclock are
// checked. Timer C has 'N' in mode 6 where the other timers have 'S'.
const std::vector<ClockCase> clockCases = {
    {TimerId::A, "Timer A", TMA, 0x08, 0x07, 0, "YYSYYSSN"},
    {TimerId::C, "Timer C", TMC, 0x06, 0x02, 1, "YYSYYSNN"},
    {TimerId::C, "Timer C", TMC, 0x06, 0x04, 1, "YYSYYSNN"},
    {TimerId::FL, "Timer FL", TCRF, 0x07, 0x06, 2, "YYSYYSSN"},
    {TimerId::FH, "Timer FH", TCRF, 0x70, 0x50, 2, "YYSYYSSN"},
    {TimerId::G, "Timer G", TMG, 0x03, 0x02, 3, "YYSYYSSN"},
    {TimerId::G, "Timer G", TMG, 0x03, 0x01, 3, "YYSYYSSN"},
};

// For example, Timer A in mode 2 ('S') is clocked with selection 0x08 but not with 0x07. Clearing
// the module's enable bit stops the timer in every mode, and 0xFF restores the enable bits before
// the next mode.
TEST_F(ClockSelectionTest, ThePowerModeDecidesWhichTimersAreClocked) {
    for (const ClockCase& c : clockCases) {
        TimerChannel& timer = channel(machine, c.id);
        for (int mode = 0; mode < 8; ++mode) {
            machine.powerDown.powerMode = static_cast<PowerMode>(mode);
            write(c.control, c.onSubclock);
            EXPECT_EQ(timer.isClocked(), c.byMode[mode] != 'N') << c.name << " mode " << mode;
            write(c.control, c.offSubclock);
            EXPECT_EQ(timer.isClocked(), c.byMode[mode] == 'Y') << c.name << " mode " << mode;
            write(CKSTPR1, static_cast<std::uint8_t>(~(1 << c.moduleEnable)));
            EXPECT_FALSE(timer.isClocked()) << c.name << " mode " << mode << ", module stopped";
            write(CKSTPR1, 0xFF);
        }
    }
}

}  // namespace
