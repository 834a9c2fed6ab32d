// The calculator firmware in the desktop's run loop, its keys given by the
// host callback in batches at host turns and on a host clock that a seeded
// generator makes as late and as irregular as a loaded host: whatever the
// batches and the clock, the display shows exactly what was given.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/HostClock.h"
#include "core/Machine.h"
#include "core/MachineHandle.h"
#include "firmware/board/CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"
#include "frontpanel/FaceplateTables.h"
#include "frontpanel/DisplayText.h"
#include "GivenKeys.h"

namespace {

// A host that is descheduled at random: a read of its clock finds 0.1 ms to
// 300 ms gone, and a sleep may last far longer than asked.
class LoadedClock final : public HostClock {
public:
    explicit LoadedClock(std::mt19937& random) : random(random) {}
    std::uint64_t counter() override { return now += late(); }
    std::uint64_t frequency() override { return 1'000'000; }
    void sleepMilliseconds(unsigned milliseconds) override { now += milliseconds * 1'000ULL + late(); }

private:
    std::uint64_t late() { return random() % 8 == 0 ? 10'000 + random() % 300'000 : 100 + random() % 2'000; }
    std::mt19937& random;
    std::uint64_t now = 0;
};

// Runs the machine as the window does (Machine::run) and gives the actions
// from its host callback, a random number of them (none to all that are
// left) on each turn; stops once all are given and the machine has come to
// rest for good. False if that takes more host turns than any run needs.
class ScriptedHost {
public:
    ScriptedHost(std::vector<KeyAction> script, unsigned seed) : script(std::move(script)), random(seed) {
        if (!machine.loadRom(firmwareImage().data(), static_cast<std::uint32_t>(firmwareImage().size())))
            throw std::runtime_error("the firmware image does not fit the ROM");
        machine.reset();
        machine.keyQueue.holdBackWhileLit(segmentNamed("BUSY"), KeyNumber{keyNumbers("ON/C").front()});
    }

    bool run() {
        machine.run();
        return given == script.size() && restTurns >= restTurnsToStop;
    }

    std::string display() {
        return describeDisplay(machine.readDisplay());
    }

private:
    static constexpr int restTurnsToStop = 200;
    static constexpr int turnLimit = 2'000'000;

    static int callback(Machine*, void* data) {
        auto& host = *static_cast<ScriptedHost*>(data);
        host.turn();
        return 0;
    }

    void turn() {
        if (++turns > turnLimit) return machine.stop();
        // The firmware's start-up first, as the window opens after it.
        if (turns < 100) return;
        if (given < script.size()) {
            const std::size_t left = script.size() - given;
            std::size_t batch = random() % 3 == 0 ? 0 : random() % (left + 1);
            if (random() % 4 == 0) batch = left;
            for (; batch > 0; --batch) machine.giveKey(script[given++]);
            return;
        }
        restTurns = machine.isIdle() && machine.keyQueue.idle() ? restTurns + 1 : 0;
        if (restTurns >= restTurnsToStop) machine.stop();
    }

    std::vector<KeyAction> script;
    std::mt19937 random;
    LoadedClock clock{random};

    MachineHandle handle = makeMachine(&ScriptedHost::callback, this, clock);

public:
    Machine& machine = *handle;

private:
    std::size_t given = 0;
    int turns = 0;
    int restTurns = 0;
};

struct Case {
    const char* keys;
    bool clicked;
    const char* display;
};

class KeysAtAnyHostTime : public ::testing::TestWithParam<Case> {};

TEST_P(KeysAtAnyHostTime, DisplayShowsWhatWasGiven) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ScriptedHost host(givenKeys(GetParam().keys, GetParam().clicked), seed);
        ASSERT_TRUE(host.run()) << "the keys never all went through; the display shows " << host.display();
        EXPECT_EQ(host.display(), GetParam().display);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeysAtAnyHostTime,
                         ::testing::Values(Case{"1 2 3 4 5 6 7 8 9 0 1 2", false, "123,456,789,012."},
                                           Case{"2 + 3 = 3 4 0", true, "340."},
                                           Case{"4 0 3 + 8 7 =", false, "490.00"},
                                           Case{"9 8 7 6 5 4 3 2 1 0 9 8", true, "987,654,321,098."},
                                           Case{"360 N 6.5 I/YR 200000 PV 0 FV PMT", false, "-1,264.14 [PMT]"},
                                           // Keys typed during the search wait for its end.
                                           Case{"360 N 200000 PV 1264.14 ± PMT 0 FV I/YR 1 2 +", false, "12.00"},
                                           // ON/C stops the search.
                                           Case{"360 N 200000 PV 1264.14 ± PMT 0 FV I/YR ON/C 7", false, "7."}));

}  // namespace
