// Sleep between keys, and OFF: standby until ON/C, with every value kept.
#include <gtest/gtest.h>

#include <initializer_list>

#include "CalculatorSession.h"
#include "cpu/PowerDownController.h"
#include "firmware/keys/KeySequenceTable.h"

namespace {

TEST(Power, AfterTheLastKeyTheCpuSleepsWithEveryTimerStopped) {
    CalculatorSession session(firmwareImage());
    ASSERT_TRUE(session.type(keyNumbers("12.5 * 4 =")));
    const Machine& machine = session.machine;
    EXPECT_EQ(machine.powerDown.powerMode, PowerMode::SleepHigh);
    EXPECT_EQ(machine.cpu.ccr() & Ccr::I, 0) << "interrupts masked: no key could wake it";
    const Chip& chip = machine.chip;
    // Sleep with any of these still scheduled would let a timer wake the CPU, where only a key
    // should.
    const std::initializer_list<const TickedDevice*> timers = {&chip.timerA,  &chip.timerC, &chip.timerFL,
                                                                &chip.timerFH, &chip.timerG, &chip.watchdog};
    for (const TickedDevice* timer : timers) EXPECT_FALSE(timer->scheduled);
    EXPECT_TRUE(session.idle());
    EXPECT_EQ(session.display(), "50.00");
}

TEST(Power, OffBlanksTheDisplayAndOnlyOnCWakesItAsItWas) {
    CalculatorSession session(firmwareImage());
    // When SHIFT ON/C puts the machine in standby, register 1 holds 5, M holds 9, and 5 + 3 is
    // pending with 3 entered.
    ASSERT_TRUE(session.type(keyNumbers("5 STO 1 9 M+ 5 + 3 SHIFT ON/C")));
    EXPECT_EQ(session.machine.powerDown.powerMode, PowerMode::Standby);
    EXPECT_EQ(session.display(), "");

    // In standby these keys leave the mode and the blank display as they were.
    ASSERT_TRUE(session.type(keyNumbers("7 = SHIFT")));
    EXPECT_EQ(session.machine.powerDown.powerMode, PowerMode::Standby);
    EXPECT_EQ(session.display(), "");

    ASSERT_TRUE(session.type(keyNumbers("ON/C")));
    // ON/C brings back the entry 3, and [M] shows because M still holds 9.
    EXPECT_EQ(session.display(), "3. [M]");
    // Traced: the pending 5 + 3 gives 8, RCL 1 adds 5 and RCL M+ adds 9, making 22, so the 7 =
    // typed while off counted for nothing.
    ASSERT_TRUE(session.type(keyNumbers("= + RCL 1 + RCL M+ =")));
    EXPECT_EQ(session.display(), "22.00 [M]");
}

}  // namespace
