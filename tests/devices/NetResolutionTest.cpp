/*
 * Checks how BoardNetwork resolves nets. Connecting nodes resolves their net at once, and a net
 * takes the level of its strongest drivers: strong beats weak, opposite drivers of equal strength
 * give Contention, and a net with no drivers is Floating. Switches join sw1 with sw2 in state 0
 * and with sw3 in any other state, but a new state takes effect only on reevaluate. reevaluate
 * then delivers one level to each node of every net whose switches were set, and none to other
 * nets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devices/BoardNetwork.h"
#include "devices/Switch.h"

namespace {

enum class Supply { Vcc, Vss, VccWeak, VssWeak };

// Maps each Supply to the BoardNetwork node that provides it.
Node& supplyNode(BoardNetwork& network, Supply supply) {
    switch (supply) {
        case Supply::Vcc: return network.vcc;
        case Supply::Vss: return network.vss;
        case Supply::VccWeak: return network.vccWeak;
        case Supply::VssWeak: return network.vssWeak;
    }
    // This return is reached only for a value outside the four enumerators.
    return network.vss;
}

struct ResolutionCase {
    std::vector<Supply> supplies;
    Level expected;
};

class NetResolution : public ::testing::TestWithParam<ResolutionCase> {};

// The supplies hang on far and are read on probe, so the resolved level must reach every node
// joined into the net. No reevaluate is needed because connect resolves the net itself.
TEST_P(NetResolution, ANetTakesTheLevelOfItsStrongestDrivers) {
    BoardNetwork network;
    Node probe("probe", nullptr);
    Node far("far", nullptr);
    network.connect(probe, far);
    for (Supply supply : GetParam().supplies) network.connect(far, supplyNode(network, supply));
    EXPECT_EQ(probe.level, GetParam().expected);
    EXPECT_EQ(far.level, GetParam().expected);
}

// For example, Vcc with VssWeak resolves High because the strong driver wins. Vcc, Vss and VccWeak
// stay Contention because a weak driver cannot settle a conflict between strong ones.
INSTANTIATE_TEST_SUITE_P(
    Drivers, NetResolution,
    ::testing::Values(ResolutionCase{{}, Level::Floating},
                      ResolutionCase{{Supply::Vcc}, Level::High},
                      ResolutionCase{{Supply::Vss}, Level::Low},
                      ResolutionCase{{Supply::VccWeak}, Level::High},
                      ResolutionCase{{Supply::VssWeak}, Level::Low},
                      ResolutionCase{{Supply::Vcc, Supply::Vss}, Level::Contention},
                      ResolutionCase{{Supply::VccWeak, Supply::VssWeak}, Level::Contention},
                      ResolutionCase{{Supply::Vcc, Supply::VssWeak}, Level::High},
                      ResolutionCase{{Supply::Vss, Supply::VccWeak}, Level::Low},
                      ResolutionCase{{Supply::Vss, Supply::VccWeak, Supply::VssWeak}, Level::Low},
                      ResolutionCase{{Supply::Vcc, Supply::Vss, Supply::VccWeak}, Level::Contention}));

// pulledDown and pulledUp share vccWeak yet resolve differently, so a supply node does not merge
// the nets it touches. The supply nodes also keep their own level codes instead of taking a
// resolved level.
TEST(BoardNetwork, SupplyNodesKeepTheirCodeAndDoNotJoinTheNetsTheyTouch) {
    BoardNetwork network;
    Node pulledDown("pulledDown", nullptr);
    Node pulledUp("pulledUp", nullptr);
    network.connect(pulledDown, network.vccWeak);
    network.connect(pulledDown, network.vss);
    network.connect(pulledUp, network.vccWeak);
    EXPECT_EQ(pulledDown.level, Level::Low);
    EXPECT_EQ(pulledUp.level, Level::High);
    EXPECT_EQ(network.vccWeak.level, Level::VccWeak);
    EXPECT_EQ(network.vss.level, Level::Vss);
}

// Supply codes count as high or low just like the resolved High and Low. Contention and Floating
// count as neither.
TEST(Level, OnlyDriverCodesAndResolvedLevelsCountAsHighOrLow) {
    struct Case {
        Level level;
        bool high;
        bool low;
    };
    const Case cases[] = {
        {Level::Vss, false, true},  {Level::Vcc, true, false},         {Level::VssWeak, false, true},
        {Level::VccWeak, true, false}, {Level::Low, false, true},      {Level::High, true, false},
        {Level::Contention, false, false}, {Level::Floating, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isHigh(c.level), c.high) << static_cast<int>(c.level);
        EXPECT_EQ(isLow(c.level), c.low) << static_cast<int>(c.level);
    }
}

// SW.1 on a probe, SW.2 and SW.3 each on a node of their own.
class SwitchExpansion : public ::testing::Test {
protected:
    // common is on sw1, with normallyClosed on sw2 and normallyOpen on sw3, so the state decides
    // which of the two reaches common.
    SwitchExpansion() {
        network.connect(common, toggle.sw1);
        network.connect(normallyClosed, toggle.sw2);
        network.connect(normallyOpen, toggle.sw3);
    }

    BoardNetwork network;
    Switch toggle{network};
    Node common{"common", nullptr};
    Node normallyClosed{"normallyClosed", nullptr};
    Node normallyOpen{"normallyOpen", nullptr};
};

// A new switch is in state 0, so common takes Vcc from normallyClosed while normallyOpen keeps its
// own Vss.
TEST_F(SwitchExpansion, StateZeroJoinsOnlySw1WithSw2) {
    network.connect(normallyClosed, network.vcc);
    network.connect(normallyOpen, network.vss);
    EXPECT_EQ(common.level, Level::High);
    EXPECT_EQ(normallyOpen.level, Level::Low);
}

// States 1, 2 and 0xFF all behave the same: common follows normallyOpen to Low, and
// normallyClosed, now cut off, stays High on its own supply.
TEST_F(SwitchExpansion, AnyOtherStateJoinsOnlySw1WithSw3) {
    network.connect(normallyClosed, network.vcc);
    network.connect(normallyOpen, network.vss);
    for (const int state : {1, 2, 0xFF}) {
        toggle.setState(static_cast<std::uint8_t>(state));
        network.reevaluate();
        EXPECT_EQ(common.level, Level::Low) << state;
        EXPECT_EQ(normallyClosed.level, Level::High) << state;
    }
}

// Right after setState both far nodes keep their old levels. Only reevaluate moves Vcc from
// normallyClosed, which is left with no driver and so Floating, over to normallyOpen.
TEST_F(SwitchExpansion, SettingTheStateResolvesNothingUntilReevaluate) {
    network.connect(common, network.vcc);
    EXPECT_EQ(normallyClosed.level, Level::High);
    EXPECT_EQ(normallyOpen.level, Level::Floating);

    toggle.setState(1);
    EXPECT_EQ(normallyClosed.level, Level::High);
    EXPECT_EQ(normallyOpen.level, Level::Floating);

    network.reevaluate();
    EXPECT_EQ(normallyClosed.level, Level::Floating);
    EXPECT_EQ(normallyOpen.level, Level::High);
}

// With toggle in state 0, end is not reached from common. Setting toggle to 1 carries the weak low
// through both switches to end. Setting second to 1 then moves its sw1 to sw3, so end floats while
// normallyOpen stays Low.
TEST_F(SwitchExpansion, ANetIsFollowedThroughAChainOfSwitches) {
    Switch second(network);
    Node end("end", nullptr);
    network.connect(normallyOpen, second.sw1);
    network.connect(second.sw2, end);
    network.connect(common, network.vssWeak);
    EXPECT_EQ(end.level, Level::Floating);

    toggle.setState(1);
    network.reevaluate();
    EXPECT_EQ(end.level, Level::Low);

    second.setState(1);
    network.reevaluate();
    EXPECT_EQ(end.level, Level::Floating);
    EXPECT_EQ(normallyOpen.level, Level::Low);
}

// Counts the levels it is told.
class CountingNode final : public Node {
public:
    explicit CountingNode(const char* name) : Node(name, nullptr) {}
    void setLevel(Level newLevel) override {
        ++deliveries;
        Node::setLevel(newLevel);
    }
    int deliveries = 0;
};

TEST(BoardNetwork, ReevaluateTellsEveryNodeOfADirtyNetOnceAndLeavesCleanNetsAlone) {
    BoardNetwork network;
    Switch toggle(network);
    CountingNode touched("touched");
    CountingNode untouched("untouched");
    network.connect(touched, toggle.sw2);
    network.connect(touched, network.vcc);
    network.connect(untouched, network.vcc);
    // connect already resolves and delivers levels, so the counters are zeroed to count only what
    // reevaluate delivers.
    touched.deliveries = 0;
    untouched.deliveries = 0;

    // The same state twice: the net is resolved twice, to the same level.
    for (int write = 1; write <= 2; ++write) {
        toggle.setState(0);
        network.reevaluate();
        EXPECT_EQ(touched.deliveries, write);
        EXPECT_EQ(touched.level, Level::High);
    }
    EXPECT_EQ(untouched.deliveries, 0);

    // With no setState since the last pass, reevaluate finds nothing to resolve.
    network.reevaluate();
    EXPECT_EQ(touched.deliveries, 2);
}

}  // namespace
