/*
 * Checks the level a PortPin puts on its pin node, which results from its direction, pullUp and
 * data switches and whatever else the net holds. The cases show that an input floats unless a weak
 * pull-up or an outside supply drives it, that an output drives a strong level and cuts off its
 * pull-up, and that an output fighting an opposite strong supply gives Contention. The remaining
 * tests cover the state after construction and how a contended output reads.
 */
#include "devices/PortPin.h"

#include <gtest/gtest.h>

#include "devices/BoardNetwork.h"

namespace {

enum class Outside { Nothing, Vss, Vcc };

// One parameter row: the three switch states, what else is on the pin's net, and the level the pin
// should resolve to. label also serves as the test name.
struct PinCase {
    const char* label;
    std::uint8_t direction;
    std::uint8_t pullUp;
    std::uint8_t data;
    Outside outside;  // what else the pin's net holds
    Level expected;
};

class PortPinLevels : public ::testing::TestWithParam<PinCase> {};

TEST_P(PortPinLevels, ThePinCarriesWhatItsSwitchesAndTheBoardMakeOfIt) {
    const PinCase& c = GetParam();
    BoardNetwork network;
    PortPin port(network);
    if (c.outside == Outside::Vss) network.connect(port.pin, network.vss);
    if (c.outside == Outside::Vcc) network.connect(port.pin, network.vcc);

    // The switch states take effect only through the reevaluate that follows.
    port.direction.setState(c.direction);
    port.pullUp.setState(c.pullUp);
    port.data.setState(c.data);
    network.reevaluate();

    EXPECT_EQ(port.pin.level, c.expected);
}

// PullUpGivesWayToAStrongLow shows that the pull-up is weak. OutputLowAgainstVcc has pullUp set
// but still drives a strong low, which meets Vcc as Contention.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortPinLevels,
    ::testing::Values(PinCase{"InputAloneFloats", 0, 0, 1, Outside::Nothing, Level::Floating},
                      PinCase{"InputWithPullUpIsHigh", 0, 1, 0, Outside::Nothing, Level::High},
                      PinCase{"PullUpGivesWayToAStrongLow", 0, 1, 0, Outside::Vss, Level::Low},
                      PinCase{"InputFollowsItsNet", 0, 0, 0, Outside::Vcc, Level::High},
                      PinCase{"OutputDrivesLow", 1, 0, 0, Outside::Nothing, Level::Low},
                      PinCase{"OutputDrivesHigh", 1, 0, 1, Outside::Nothing, Level::High},
                      PinCase{"OutputIsCutFromItsPullUp", 1, 1, 0, Outside::Nothing, Level::Low},
                      PinCase{"OutputHighAgainstVss", 1, 0, 1, Outside::Vss, Level::Contention},
                      PinCase{"OutputLowAgainstVcc", 1, 1, 0, Outside::Vcc, Level::Contention},
                      PinCase{"OutputLowWithVss", 1, 0, 0, Outside::Vss, Level::Low}),
    [](const ::testing::TestParamInfo<PinCase>& info) { return info.param.label; });

// All three switches start in state 0, and the pin node is the direction switch's own sw1 node.
TEST(PortPin, AfterConstructionItIsAFloatingInputDrivingZero) {
    BoardNetwork network;
    PortPin port(network);
    EXPECT_EQ(port.direction.state(), 0);
    EXPECT_EQ(port.pullUp.state(), 0);
    EXPECT_EQ(port.data.state(), 0);
    EXPECT_EQ(port.pin.level, Level::Floating);
    EXPECT_EQ(&port.pin, &port.direction.sw1);
}

// One output high and one low on the same net give Contention, which isHigh rejects, so the pin
// reads 0. Once both drive high the net resolves High.
TEST(PortPin, AContendedOutputReadsZero) {
    BoardNetwork network;
    PortPin driver(network);
    PortPin other(network);
    network.connect(driver.pin, other.pin);
    for (PortPin* port : {&driver, &other}) port->direction.setState(1);
    driver.data.setState(1);
    network.reevaluate();
    EXPECT_EQ(driver.pin.level, Level::Contention);
    EXPECT_FALSE(isHigh(driver.pin.level));

    other.data.setState(1);
    network.reevaluate();
    EXPECT_TRUE(isHigh(driver.pin.level));
}

}  // namespace
