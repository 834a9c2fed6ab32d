// Port data, pull-up, control and mode registers: the switches their writes
// set, and the pin levels their reads return.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "memory/RegisterAddresses.h"
#include "support/MachineFixture.h"

namespace {

using namespace RegisterAddress;

class PortRegisterTest : public MachineFixture {
protected:
    // Packs one chosen switch of each pin into a byte, bit n from port[n], where any nonzero state
    // counts as 1. For example, states 1, 0, 1 on pins 0-2 give 0x05.
    template <std::size_t N>
    static std::uint8_t switchStates(const std::array<PortPin*, N>& port, Switch PortPin::* which) {
        std::uint8_t value = 0;
        for (std::size_t n = 0; n < N; ++n)
            if ((port[n]->*which).state() != 0) value |= static_cast<std::uint8_t>(1 << n);
        return value;
    }
};

// One register write and the switch states it should leave. The member pointer lets one table
// cover the data, pull-up and direction switches.
struct SwitchCase {
    const char* name;
    std::uint16_t address;
    int port;  // 1, 3 or 4
    Switch PortPin::* which;
    std::uint8_t written;
    std::uint8_t states;  // switch states of the port's pins, bit n = pin n
};

// For port 4 only bits 2-0 reach switches, so a write of 0xFF to PDR4 or PCR4 leaves 0x07.
const std::vector<SwitchCase> switchCases = {
    {"PDR1", PDR1, 1, &PortPin::data, 0xA5, 0xA5},
    {"PDR3", PDR3, 3, &PortPin::data, 0x5A, 0x5A},
    {"PDR4", PDR4, 4, &PortPin::data, 0xFF, 0x07},  // P43 has no data switch
    {"PUCR1", PUCR1, 1, &PortPin::pullUp, 0xC3, 0xC3},
    {"PUCR3", PUCR3, 3, &PortPin::pullUp, 0x3C, 0x3C},
    {"PCR1", PCR1, 1, &PortPin::direction, 0x0F, 0x0F},
    {"PCR3", PCR3, 3, &PortPin::direction, 0xF0, 0xF0},
    {"PCR4", PCR4, 4, &PortPin::direction, 0xFF, 0x07},
};

TEST_F(PortRegisterTest, PortRegisterWritesSetOneSwitchPerBit) {
    for (const SwitchCase& c : switchCases) {
        // Each case gets a fresh machine on the fixture's clock, so switches set by earlier cases
        // cannot show up.
        const MachineHandle fresh = makeMachine(nullptr, nullptr, clock);
        fresh->addressSpace.writeByte(c.address, c.written);
        Chip& chip = fresh->chip;
        const std::uint8_t states = c.port == 1   ? switchStates(chip.port1, c.which)
                                    : c.port == 3 ? switchStates(chip.port3, c.which)
                                                  : switchStates(chip.port4, c.which);
        EXPECT_EQ(states, c.states) << c.name;
        // The other two switches of each pin stay as they were built.
        for (Switch PortPin::* other : {&PortPin::data, &PortPin::pullUp, &PortPin::direction}) {
            if (other == c.which) continue;
            EXPECT_EQ(switchStates(chip.port1, other) | switchStates(chip.port3, other) |
                          switchStates(chip.port4, other),
                      0)
                << c.name;
        }
    }
}

// The expected arrays map PMR1 bits 4, 5, 6 and 7 to function switches 4, 1, 2 and 3, and PMR2 bit
// 3 to switch 0. Writing 0xCF clears bits 4 and 5, so switches 4 and 1 drop back to 0. Both
// registers read back exactly what was written.
TEST_F(PortRegisterTest, PortModeBitsSetThePinFunctionSwitches) {
    Chip& chip = machine.chip;
    auto functions = [&chip] {
        std::array<int, 5> states{};
        for (std::size_t irq = 0; irq < states.size(); ++irq) states[irq] = chip.pinFunctionSwitches[irq]->state();
        return states;
    };
    write(PMR1, 0x10);
    EXPECT_EQ(functions(), (std::array<int, 5>{0, 0, 0, 0, 1}));  // bit 4: IRQ4
    write(PMR1, 0x20);
    EXPECT_EQ(functions(), (std::array<int, 5>{0, 1, 0, 0, 0}));  // bit 5: IRQ1
    write(PMR1, 0xCF);
    EXPECT_EQ(functions(), (std::array<int, 5>{0, 0, 1, 1, 0}));  // bits 6, 7: IRQ2, IRQ3
    write(PMR2, 0x08);
    EXPECT_EQ(functions(), (std::array<int, 5>{1, 0, 1, 1, 0}));  // PMR2 bit 3: IRQ0
    write(PMR2, 0xF7);
    EXPECT_EQ(functions()[0], 0);
    EXPECT_EQ(read(PMR1), 0xCF);
    EXPECT_EQ(read(PMR2), 0xF7);
}

TEST_F(PortRegisterTest, EdgeSelectBitsGoToTheInterruptInputs) {
    // 0x15 sets bits 0, 2 and 4, so edgeSelect becomes 1 for IRQ0, IRQ2 and IRQ4 and 0 for the
    // others.
    write(IEGR, 0x15);
    const std::array<std::int32_t, 5> expected = {1, 0, 1, 0, 1};
    for (std::size_t irq = 0; irq < expected.size(); ++irq)
        EXPECT_EQ(machine.chip.irqPins[irq].edgeSelect, expected[irq]) << "IRQ" << irq;
}

TEST_F(PortRegisterTest, PortReadsReturnTheLevelsOfThePinsNotTheStoredData) {
    write(PDR1, 0x00);
    write(PDR4, 0x00);
    const std::array<Level, 8> levels = {Level::High, Level::VccWeak, Level::Low,        Level::Contention,
                                         Level::Floating, Level::Vcc,  Level::VssWeak, Level::High};
    // Levels are set straight on the pins. High, VccWeak and Vcc read 1, while Low, Contention,
    // Floating and VssWeak read 0. Bits 0, 1, 5 and 7 therefore give 0xA3.
    for (std::size_t n = 0; n < 8; ++n) machine.chip.port1[n]->pin.level = levels[n];
    EXPECT_EQ(read(PDR1), 0xA3);
    for (std::size_t n = 0; n < 4; ++n) machine.chip.port4[n]->pin.level = levels[n];
    // Pins 0-3 take the first four levels, which gives 0x3, and adding bits 7-4 gives 0xF3.
    EXPECT_EQ(read(PDR4), 0xF3);  // bits 7-4 read 1
}

// The following depend on the board network resolving the nets.

TEST_F(PortRegisterTest, AfterTheChipResetOnlyTheIrq0LineReadsHigh) {
    EXPECT_EQ(read(PDR1), 0x01);  // P10 on the pulled-up IRQ0 line
    EXPECT_EQ(read(PDR3), 0x00);
    EXPECT_EQ(read(PDR4), 0xF8);  // P43 on the IRQ0 line through pin-function switch 0
}

TEST_F(PortRegisterTest, PullUpsMakeFloatingInputsReadHigh) {
    write(PUCR1, 0xFF);
    EXPECT_EQ(read(PDR1), 0xFF);
    // Only P30-P33 get pull-ups here, so the upper half of port 3 stays 0.
    write(PUCR3, 0x0F);
    EXPECT_EQ(read(PDR3), 0x0F);
}

TEST_F(PortRegisterTest, OutputsReadTheLevelsTheyDrive) {
    // The data is written before PCR3 makes the pins outputs. The stored data switches then drive
    // the pins as soon as the direction changes.
    write(PDR3, 0x96);
    write(PCR3, 0xFF);
    EXPECT_EQ(read(PDR3), 0x96);
    write(PDR3, 0x69);
    EXPECT_EQ(read(PDR3), 0x69);
}

}  // namespace
