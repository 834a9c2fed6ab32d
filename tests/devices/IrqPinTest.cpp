/*
 * Checks IrqPin edge detection on a BoardNetwork net of its own. The net is driven by two
 * Switches, one that ties it to vcc and one that ties it to vss. drive() sets both switches,
 * reevaluates the network and reports whether the pin's vector bit became pending, checking on the
 * way that IRR1 agrees and that no other request appeared. Only a resolved High-to-Low or
 * Low-to-High crossing in the selected direction raises. Floating and Contention on either side
 * never do, and the level compared against is updated on every resolution.
 */
#include "devices/IrqPin.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Machine.h"
#include "devices/BoardNetwork.h"
#include "devices/Switch.h"
#include "support/MachineInternals.h"

namespace {

constexpr int pinIndex = 2;
// Pin 2 maps to vector 2 + 4 = 6, so the bit checked is 1 << 6.
constexpr std::uint32_t irqVectorBit = 1u << (pinIndex + 4);

// What two driver switches put on the input's net.
enum class Drive { High, Low, Contention, Floating };

// An interrupt input on a small network of its own, bound to a machine that
// records the requests it raises.
class IrqPinEdges : public ::testing::Test {
protected:
    // sw1 of each switch sits on the pin's node and sw3 on a supply, so a nonzero state ties the
    // node to that supply while state 0 leaves it cut off.
    IrqPinEdges() {
        network.connect(irq.node, pullHigh.sw1);
        network.connect(pullHigh.sw3, network.vcc);
        network.connect(irq.node, pullLow.sw1);
        network.connect(pullLow.sw3, network.vss);
    }

    // Drives the net and returns whether that raised the interrupt.
    bool drive(Drive level) {
        // Clearing the requests and the IRR1 flag first means the result reflects only this one
        // change of level.
        MachineInternals::clearInterruptRequests(*machine);
        machine->chip.registers.IRR1[pinIndex] = false;
        // Contention turns on both switches, a strong high against a strong low. Floating turns
        // off both, leaving the net with no driver.
        pullHigh.setState(level == Drive::High || level == Drive::Contention ? 1 : 0);
        pullLow.setState(level == Drive::Low || level == Drive::Contention ? 1 : 0);
        // setState only records the new state, so the net is not resolved until reevaluate runs.
        network.reevaluate();
        const bool raised = (machine->pendingInterrupts() & irqVectorBit) != 0;
        EXPECT_EQ(machine->chip.registers.IRR1[pinIndex], raised);
        EXPECT_EQ(machine->pendingInterrupts() & ~irqVectorBit, 0u);
        return raised;
    }

    // Members are built in declaration order. machine must exist before irq, which uses its chip,
    // and network before the switches and the constructor body that wire them.
    MachineHandle machine = makeMachine();
    BoardNetwork network;
    IrqPin irq{machine->chip, pinIndex};
    Switch pullHigh{network};
    Switch pullLow{network};
};

// The node starts out Floating. Moving from Floating to High, back to Floating, or from Floating
// to Low raises nothing under either edge selection.
TEST_F(IrqPinEdges, ItStartsFloatingAndLeavingFloatingIsNoEdge) {
    EXPECT_EQ(irq.node.level, Level::Floating);
    for (std::int32_t edge : {IrqPin::fallingEdge, IrqPin::risingEdge}) {
        irq.edgeSelect = edge;
        EXPECT_FALSE(drive(Drive::Floating));
        EXPECT_FALSE(drive(Drive::High));
        EXPECT_FALSE(drive(Drive::Floating));
        EXPECT_FALSE(drive(Drive::Low));
    }
}

// A transition from one drive to the next under the edge selected, and whether that transition
// should raise the interrupt.
struct EdgeCase {
    Drive from;
    Drive to;
    std::int32_t edgeSelect;
    bool raises;
};

class IrqPinTransitions : public IrqPinEdges, public ::testing::WithParamInterface<EdgeCase> {};

// The first drive only sets the level stored for comparison, so its result is ignored.
TEST_P(IrqPinTransitions, OnlyTheSelectedCrossingBetweenHighAndLowRaises) {
    const EdgeCase& c = GetParam();
    irq.edgeSelect = c.edgeSelect;
    drive(c.from);
    EXPECT_EQ(drive(c.to), c.raises);
}

constexpr std::int32_t falling = IrqPin::fallingEdge;
constexpr std::int32_t rising = IrqPin::risingEdge;

// Only the first and third rows raise. Any step through Contention or Floating breaks a crossing,
// for example High to Contention or Contention to Low under a falling edge.
INSTANTIATE_TEST_SUITE_P(
    Cases, IrqPinTransitions,
    ::testing::Values(EdgeCase{Drive::High, Drive::Low, falling, true},
                      EdgeCase{Drive::High, Drive::Low, rising, false},
                      EdgeCase{Drive::Low, Drive::High, rising, true},
                      EdgeCase{Drive::Low, Drive::High, falling, false},
                      EdgeCase{Drive::High, Drive::High, falling, false},
                      EdgeCase{Drive::Low, Drive::Low, falling, false},
                      EdgeCase{Drive::Low, Drive::Low, rising, false},
                      EdgeCase{Drive::High, Drive::Contention, falling, false},
                      EdgeCase{Drive::Contention, Drive::Low, falling, false},
                      EdgeCase{Drive::Low, Drive::Contention, rising, false},
                      EdgeCase{Drive::Contention, Drive::High, rising, false},
                      EdgeCase{Drive::High, Drive::Floating, falling, false},
                      EdgeCase{Drive::Floating, Drive::High, rising, false}));

// Resolving Low again compares Low with Low, so repeated evaluation of the same level never raises
// a second time.
TEST_F(IrqPinEdges, AFallingEdgeRaisesOnceHowOftenTheLowIsResolved) {
    drive(Drive::High);
    EXPECT_TRUE(drive(Drive::Low));
    EXPECT_FALSE(drive(Drive::Low));
    EXPECT_FALSE(drive(Drive::Low));
}

// Switching the edge selection raises nothing by itself. The stored level is also updated when no
// edge fires: after High to Low under a rising edge, a falling selection sees Low to Low and stays
// quiet.
TEST_F(IrqPinEdges, ChangingTheEdgeComparesTheNextLevelWithTheStoredOne) {
    drive(Drive::Low);
    irq.edgeSelect = IrqPin::risingEdge;
    EXPECT_FALSE(drive(Drive::Low));
    EXPECT_TRUE(drive(Drive::High));

    irq.edgeSelect = IrqPin::fallingEdge;
    EXPECT_FALSE(drive(Drive::High));
    irq.edgeSelect = IrqPin::risingEdge;
    EXPECT_FALSE(drive(Drive::Low));
    irq.edgeSelect = IrqPin::fallingEdge;
    EXPECT_FALSE(drive(Drive::Low));
}

}  // namespace
