/*
 * Checks the simulated board wiring between the key switches, the port pins and the IRQ pins. Each
 * test changes switch states on the chip, calls reevaluate so that the node levels are recomputed,
 * and then reads pin levels, port bit masks or pending interrupt requests. The ChipBoard fixture
 * wraps these steps. Each key's expected crossing of return line and scan line is worked out from
 * its KeyCode, and every key is checked against it. Other tests cover the IRQ pin taking over a
 * line, the edge selection, contention between scan lines, and floatPorts with restorePorts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/KeyCode.h"
#include "core/Machine.h"
#include "support/MachineInternals.h"

namespace {

// The port pin through which each return line reads while its pin-function
// switch is in state 0, by line index (IRQ0..IRQ4).
constexpr int returnLinePort1Bit[] = {0, 5, 6, 7, 4};

template <std::size_t N>
std::uint8_t highBits(const std::array<PortPin*, N>& port) {
    // Bit i is set only when pin i reads High; Low, Floating and Contention all give 0.
    std::uint8_t bits = 0;
    for (std::size_t bit = 0; bit < N; ++bit)
        if (isHigh(port[bit]->pin.level)) bits = static_cast<std::uint8_t>(bits | 1u << bit);
    return bits;
}

class ChipBoard : public ::testing::Test {
protected:
    void setKey(int keyCode, std::uint8_t state) {
        // The key is found by KeyCode through keyNumberOf, and reevaluate must follow every switch
        // change, or the levels read afterwards are stale.
        chip.keySwitch(keyNumberOf(KeyCode{keyCode})).setState(state);
        chip.reevaluate();
    }
    void hold(int keyCode) { setKey(keyCode, 1); }
    void release(int keyCode) { setKey(keyCode, 0); }

    void giveLineToIrqPin(int line) {
        // State 1 moves the line from its port pin to its IRQ pin.
        chip.pinFunctionSwitches[line]->setState(1);
        chip.reevaluate();
    }

    // Port 3 as outputs driving `data`.
    void drivePort3(std::uint8_t data) {
        for (std::size_t bit = 0; bit < 8; ++bit) {
            chip.port3[bit]->direction.setState(1);
            chip.port3[bit]->data.setState(static_cast<std::uint8_t>(data >> bit & 1));
        }
        chip.reevaluate();
    }

    // Pull-ups on P14-P17, so that the return lines on them read high when free.
    void pullUpReturnLines() {
        for (std::size_t bit = 4; bit < 8; ++bit) chip.port1[bit]->pullUp.setState(1);
        chip.reevaluate();
    }

    Level returnLineLevel(int line) const { return chip.port1[returnLinePort1Bit[line]]->pin.level; }

    // Returns whether IRQ `pin` was raised since the last call, and forgets it.
    bool takeIrq(int pin) {
        // IRQ n appears as bit n + 4 of pendingInterrupts. Both that request and IRR1 are cleared,
        // so the next call sees only edges raised in between.
        const bool raised = (machine->pendingInterrupts() & 1u << (pin + 4)) != 0;
        EXPECT_EQ(chip.registers.IRR1[pin], raised);
        MachineInternals::clearInterruptRequests(*machine);
        chip.registers.IRR1.fill(false);
        return raised;
    }

    std::vector<Level> boardLevels() const {
        std::vector<Level> levels;
        // The order is fixed (port 1, port 3, port 4, IRQ nodes, pin-function switches), so two
        // snapshots compare element by element.
        for (const auto* port : {&chip.port1, &chip.port3})
            for (const PortPin* pin : *port) levels.push_back(pin->pin.level);
        for (const PortPin* pin : chip.port4) levels.push_back(pin->pin.level);
        for (const IrqPin& irq : chip.irqPins) levels.push_back(irq.node.level);
        for (const Switch* function : chip.pinFunctionSwitches) levels.push_back(function->sw1.level);
        return levels;
    }

    MachineHandle machine = makeMachine();
    Chip& chip = machine->chip;
};

TEST_F(ChipBoard, AfterConstructionOnlyThePinsOnThePulledUpIrq0LineReadHigh) {
    // 0x01 is P10 and 0x08 is P43, the two port pins on the IRQ0 return line.
    EXPECT_EQ(highBits(chip.port1), 0x01);
    EXPECT_EQ(highBits(chip.port3), 0x00);
    EXPECT_EQ(highBits(chip.port4), 0x08);
    EXPECT_EQ(chip.port1[1]->pin.level, Level::Floating);
    EXPECT_EQ(chip.port4[0]->pin.level, Level::Floating);
    for (const IrqPin& irq : chip.irqPins) EXPECT_EQ(irq.node.level, Level::High) << irq.node.name;
    EXPECT_EQ(machine->pendingInterrupts(), 0u);
    EXPECT_FALSE(chip.registers.IRR1[0]);
}

TEST_F(ChipBoard, EverySwitchStartsInStateZero) {
    for (const Switch* key : chip.keySwitches) EXPECT_EQ(key->state(), 0);
    for (const Switch* function : chip.pinFunctionSwitches) EXPECT_EQ(function->state(), 0);
    for (const auto* port : {&chip.port1, &chip.port3})
        for (const PortPin* pin : *port) EXPECT_EQ(pin->direction.state() | pin->pullUp.state() | pin->data.state(), 0);
}

// Where each key should sit, worked out from its KeyCode: keyboard columns
// 1..5 are the return lines IRQ0, IRQ2, IRQ3, IRQ4, IRQ1 and keyboard rows
// 1..8 the scan lines P37..P30, but for three keys.
struct Crossing {
    int line;
    int port3Bit;  // -1: the key goes to "VSS"
};

Crossing expectedCrossing(int keyCode) {
    if (keyCode == 11) return {2, 6};
    if (keyCode == 22) return {0, 7};
    if (keyCode == 18) return {0, -1};
    constexpr int lineOfKeyboardColumn[] = {0, 2, 3, 4, 1};
    return {lineOfKeyboardColumn[keyCode / 10 - 1], 8 - keyCode % 10};
}

TEST_F(ChipBoard, EveryKeyJoinsItsReturnLineToItsScanLineAndNothingElse) {
    // Without the pull-ups, the lines on P14 to P17 would float instead of reading high when no
    // key holds them.
    pullUpReturnLines();
    for (int keyboardColumn = 1; keyboardColumn <= 5; ++keyboardColumn)
        for (int keyboardRow = 1; keyboardRow <= 8; ++keyboardRow) {
            const int keyCode = keyboardColumn * 10 + keyboardRow;
            SCOPED_TRACE(keyCode);
            const Crossing crossing = expectedCrossing(keyCode);
            // Only the key's own scan line drives low; a wrong one would leave the
            // line high, a second one would put it in contention.
            const std::uint8_t highScanLines =
                crossing.port3Bit < 0 ? 0xFF : static_cast<std::uint8_t>(~(1u << crossing.port3Bit));
            drivePort3(highScanLines);

            hold(keyCode);
            for (int line = 0; line < 5; ++line)
                EXPECT_EQ(returnLineLevel(line), line == crossing.line ? Level::Low : Level::High) << "line " << line;
            // Port 3 must still read as driven, so a key must not pull a scan line.
            EXPECT_EQ(highBits(chip.port3), highScanLines);

            release(keyCode);
            for (int line = 0; line < 5; ++line) EXPECT_EQ(returnLineLevel(line), Level::High) << "line " << line;
        }
}

TEST_F(ChipBoard, Key35OnTheIrq3LineClearsOnlyP17) {
    drivePort3(0x00);
    pullUpReturnLines();
    EXPECT_EQ(highBits(chip.port1), 0xF1);
    hold(35);
    EXPECT_EQ(keyNumberOf(KeyCode{35}).value, 21);
    EXPECT_EQ(highBits(chip.port1), 0x71);
}

TEST_F(ChipBoard, TheVssKeyPullsTheIrq0LineLowThroughBothItsPortPins) {
    hold(18);
    // Both port pins on the IRQ0 line, P10 and P43, follow it down.
    EXPECT_EQ(chip.port1[0]->pin.level, Level::Low);
    EXPECT_EQ(chip.port4[3]->pin.level, Level::Low);
    release(18);
    EXPECT_EQ(highBits(chip.port1), 0x01);
    EXPECT_EQ(highBits(chip.port4), 0x08);
}

TEST_F(ChipBoard, ALineGivenToItsIrqPinIsCutFromThePortPinBehindTheSwitch) {
    giveLineToIrqPin(0);
    // Giving the line to its IRQ pin cuts P43 off, while P10 keeps reading high. Later, key 35
    // pulls the IRQ3 pin low while P17, now cut off, stays high on its pull-up.
    EXPECT_EQ(chip.port4[3]->pin.level, Level::Floating);
    EXPECT_EQ(chip.port1[0]->pin.level, Level::High);
    EXPECT_EQ(chip.irqPins[0].node.level, Level::High);

    pullUpReturnLines();
    giveLineToIrqPin(3);
    drivePort3(0x00);
    hold(35);
    EXPECT_EQ(chip.port1[7]->pin.level, Level::High);
    EXPECT_EQ(chip.irqPins[3].node.level, Level::Low);
}

class VssKeyInStandby : public ChipBoard, public ::testing::WithParamInterface<bool> {};

TEST_P(VssKeyInStandby, HoldingTheVssKeyRaisesIrq0OnceAndReleasingRaisesNothing) {
    giveLineToIrqPin(0);
    // The parameter runs the test both with the ports floated and with them as set.
    if (GetParam()) chip.floatPorts();
    // This first call discards any request left by the setup steps.
    takeIrq(0);
    hold(18);
    EXPECT_EQ(chip.irqPins[0].node.level, Level::Low);
    EXPECT_TRUE(takeIrq(0));
    release(18);
    EXPECT_EQ(chip.irqPins[0].node.level, Level::High);
    EXPECT_FALSE(takeIrq(0));
}

INSTANTIATE_TEST_SUITE_P(PortsFloatingOrNot, VssKeyInStandby, ::testing::Bool());

TEST_F(ChipBoard, AfterFloatPortsAKeyOnALowScanLineNoLongerPullsItsLine) {
    drivePort3(0x00);
    giveLineToIrqPin(0);
    chip.floatPorts();
    takeIrq(0);
    hold(12);
    EXPECT_EQ(chip.irqPins[0].node.level, Level::High);
    EXPECT_FALSE(takeIrq(0));
    hold(18);
    EXPECT_TRUE(takeIrq(0));
}

struct KeyEdgeCase {
    std::int32_t edgeSelect;
    bool pressRaises;
    bool releaseRaises;
};

class KeyOnAnIrqLine : public ChipBoard, public ::testing::WithParamInterface<KeyEdgeCase> {};

TEST_P(KeyOnAnIrqLine, AKeyOnALowScanLineGivesTheSelectedEdgeOnce) {
    constexpr int irq4 = 4;
    drivePort3(0x00);
    giveLineToIrqPin(irq4);
    chip.irqPins[irq4].edgeSelect = GetParam().edgeSelect;
    takeIrq(irq4);

    hold(43);
    EXPECT_EQ(chip.irqPins[irq4].node.level, Level::Low);
    EXPECT_EQ(takeIrq(irq4), GetParam().pressRaises);
    release(43);
    EXPECT_EQ(chip.irqPins[irq4].node.level, Level::High);
    EXPECT_EQ(takeIrq(irq4), GetParam().releaseRaises);
}

INSTANTIATE_TEST_SUITE_P(Edges, KeyOnAnIrqLine,
                         ::testing::Values(KeyEdgeCase{IrqPin::fallingEdge, true, false},
                                           KeyEdgeCase{IrqPin::risingEdge, false, true}));

TEST_F(ChipBoard, TwoKeysOnScanLinesDrivenApartPutTheLineInContentionWithoutAnEdge) {
    constexpr int irq3 = 3;
    giveLineToIrqPin(irq3);
    drivePort3(0x80);  // P37 high, P36 low
    takeIrq(irq3);
    hold(31);          // IRQ3 line to P37
    hold(32);          // IRQ3 line to P36
    EXPECT_EQ(chip.irqPins[irq3].node.level, Level::Contention);
    EXPECT_FALSE(takeIrq(irq3));
    // Going from Contention to Low raises no request, as the expectation below shows.
    release(31);
    EXPECT_EQ(chip.irqPins[irq3].node.level, Level::Low);
    EXPECT_FALSE(takeIrq(irq3));
}

TEST_F(ChipBoard, FloatPortsThenRestorePortsGivesBackEveryDirectionAndLevel) {
    drivePort3(0xA5);
    pullUpReturnLines();
    for (std::size_t bit : {1u, 2u}) {
        chip.port1[bit]->direction.setState(1);
        chip.port1[bit]->data.setState(static_cast<std::uint8_t>(bit & 1));
    }
    chip.port4[0]->direction.setState(1);
    chip.port4[0]->data.setState(1);
    chip.reevaluate();
    hold(43);
    const std::vector<Level> before = boardLevels();

    chip.floatPorts();
    // floatPorts records each pin's direction in savedDirection: port 3 was driven as outputs and
    // P10 was an input.
    EXPECT_EQ(chip.port3[0]->savedDirection, 1);
    EXPECT_EQ(chip.port1[0]->savedDirection, 0);
    for (const auto* port : {&chip.port1, &chip.port3})
        for (const PortPin* pin : *port) EXPECT_EQ(pin->direction.state(), 0);
    EXPECT_EQ(chip.port4[0]->direction.state(), 0);
    EXPECT_EQ(chip.port3[0]->pin.level, Level::Floating);
    EXPECT_EQ(chip.port1[1]->pin.level, Level::Floating);
    // A pulled-up pin still reads high after floating.
    EXPECT_EQ(chip.port1[4]->pin.level, Level::High);

    chip.restorePorts();
    EXPECT_EQ(chip.port3[0]->direction.state(), 1);
    EXPECT_EQ(chip.port4[0]->direction.state(), 1);
    // restorePorts must bring back every level recorded before floatPorts, the held key included.
    EXPECT_EQ(boardLevels(), before);
}

TEST_F(ChipBoard, KeySwitchZeroIsWiredToNothing) {
    const std::vector<Level> before = boardLevels();
    // KeyNumber 0 has no wiring, so setting it changes no board level and its own contacts float.
    Switch& unused = chip.keySwitch(KeyNumber{0});
    unused.setState(1);
    chip.reevaluate();
    EXPECT_EQ(boardLevels(), before);
    EXPECT_EQ(unused.sw1.level, Level::Floating);
    EXPECT_EQ(unused.sw3.level, Level::Floating);
}

}  // namespace
