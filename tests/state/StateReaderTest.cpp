// The reader's checks: a state file that is damaged, of another version or
// ROM, or describes something no machine can hold gives its reason and no
// state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>

#include "memory/RegisterTable.h"
#include "state/StateFormat.h"
#include "state/StateTestSupport.h"

namespace {

// Builds one machine on a FakeClock and captures its state as the file every case starts from. The
// key press in the constructor puts a key event at the front of the queue, due at once; cases that
// edit events[0] or events.front() rely on that event being there.
class StateReaderTest : public ::testing::Test {
protected:
    StateReaderTest() {
        machine.pressKeyFor(2, KeyNumber{7});
        // std::get throws if the capture gave a reason instead of a state, so a machine that
        // cannot be captured fails every test here before any case runs.
        valid = std::get<MachineState>(captureMachineState(machine));
        // Several impossible-state cases remove or unschedule Timer A's tick, which only means
        // something while Timer A is scheduled in the captured state.
        EXPECT_TRUE(valid.timers[0].scheduled) << "Timer A runs from reset";
    }

    // Folds the reader's two outcomes into one string, "accepted" when a state comes back, so each
    // case compares a single value and a file that was wrongly accepted shows as such in the
    // failure.
    std::string reasonFor(const std::vector<std::uint8_t>& bytes) {
        auto decoded = decodeState(bytes, testRomHash);
        if (std::holds_alternative<MachineState>(decoded)) return "accepted";
        return std::get<std::string>(decoded);
    }

    FakeClock clock;
    // Members are built in declaration order: the clock must exist before makeMachine takes it,
    // and the reference below is bound only after the handle holds its machine.
    MachineHandle ownedMachine = makeMachine(nullptr, nullptr, clock);
    Machine& machine = *ownedMachine;
    MachineState valid;
};

// The writer and reader must round-trip a real capture exactly, which needs MachineState's
// equality to cover every field.
TEST_F(StateReaderTest, AcceptsWhatTheWriterWrote) {
    auto decoded = decodeState(encodeState(valid, testRomHash), testRomHash);
    ASSERT_TRUE(std::holds_alternative<MachineState>(decoded));
    EXPECT_EQ(std::get<MachineState>(decoded), valid);
}

// One way to damage a good file: what labels the case in a failure, damage edits the bytes in
// place, reason is the whole message expected back.
struct FileDamage {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* reason;
};

TEST_F(StateReaderTest, DamagedFilesGiveTheirReason) {
    // Lengths are checked before the checksum: a file one byte short reports truncation, not a
    // mismatch. A changed version byte at offset 8 reports the version rather than any checksum
    // result.
    const std::vector<FileDamage> cases = {
        {"empty", [](auto& bytes) { bytes.clear(); }, "it is empty"},
        {"another file", [](auto& bytes) { bytes[0] = 'P'; }, "it is not an Abacor state file"},
        {"header cut", [](auto& bytes) { bytes.resize(12); }, "it is truncated"},
        {"last byte missing", [](auto& bytes) { bytes.pop_back(); }, "it is truncated"},
        {"half the body", [](auto& bytes) { bytes.resize(bytes.size() / 2); }, "it is truncated"},
        {"byte appended", [](auto& bytes) { bytes.push_back(0); }, "it is corrupt (bytes after its end)"},
        {"memory byte flipped", [](auto& bytes) { bytes[StateFormat::headerSize + 4000] ^= 0x10; },
         "it is corrupt (its checksum does not match)"},
        {"checksum flipped", [](auto& bytes) { bytes.back() ^= 0x01; }, "it is corrupt (its checksum does not match)"},
        {"version 1", [](auto& bytes) { bytes[8] = 1; }, "it has format version 1, this program reads version 2"},
        {"version 3", [](auto& bytes) { bytes[8] = 3; }, "it has format version 3, this program reads version 2"},
    };
    const std::vector<std::uint8_t> good = encodeState(valid, testRomHash);
    for (const FileDamage& damaged : cases) {
        // Each case damages its own copy, so no damage carries over into the next case.
        std::vector<std::uint8_t> bytes = good;
        damaged.damage(bytes);
        EXPECT_EQ(reasonFor(bytes), damaged.reason) << damaged.what;
    }
}

// The header's sums are the published ones, so that other tools can check a file.
TEST(StateFormatTest, SumsGiveTheirPublishedCheckValues) {
    // Views a string literal's characters as bytes without copying them; the literals outlive
    // every call.
    const auto bytes = [](std::string_view text) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    };
    EXPECT_EQ(StateFormat::checksum(bytes("123456789")), 0xCBF43926u);
    // An empty input gives 0, so an empty span is a valid argument.
    EXPECT_EQ(StateFormat::checksum({}), 0u);
    EXPECT_EQ(StateFormat::romImageHash(bytes("a")), 0xAF63DC4C8601EC8Cu);
}

TEST_F(StateReaderTest, AnotherRomIsRefused) {
    // Only the ROM hash differs from a good file, so the reader reaches the ROM check with
    // everything else in order.
    EXPECT_EQ(reasonFor(encodeState(valid, testRomHash + 1)), "it was saved with another ROM image");
}

// Unlike FileDamage, change edits the decoded state before it is encoded, and reason needs only to
// appear somewhere in the message.
struct ImpossibleState {
    const char* what;
    std::function<void(MachineState&)> change;
    const char* reason;
};

// Dereferences the find result unchecked, so it may only be given a state that holds a
// HostCallback event, as the captured state does.
SavedEvent& callback(MachineState& state) {
    return *std::ranges::find(state.events, SavedEventKind::HostCallback, &SavedEvent::kind);
}

// Files whose checksum is right but whose fields no machine can hold: the
// writer of another program, or a fault of ours, must not crash the reader.
TEST_F(StateReaderTest, ImpossibleStatesAreRefused) {
    const std::vector<ImpossibleState> cases = {
        {"power mode 8", [](MachineState& s) { s.powerMode = 8; }, "no such power mode"},
        {"timer period 0", [](MachineState& s) { s.timers[1].period = 0; }, "no such timer period"},
        {"edge 2", [](MachineState& s) { s.edgeSelects[3] = 2; }, "no such interrupt edge"},
        {"long callback period", [](MachineState& s) { s.callbackPeriod = 1'000'001; }, "period is too long"},
        {"event kind 11", [](MachineState& s) { s.events[0].kind = static_cast<SavedEventKind>(11); },
         "an event it names does not exist"},
        {"key 41", [](MachineState& s) { s.events[0].keyNumber = 41; }, "an event names a key it does not press"},
        {"key number on a tick",
         [](MachineState& s) { s.events.push_back({SavedEventKind::TimerG, 9'000'000, 3}); },
         "an event names a key it does not press"},
        {"hold time on a KeyPressDown", [](MachineState& s) { s.events[0].kind = SavedEventKind::KeyPressDown; },
         "an event holds what its kind does not have"},
        {"pressed on the EventCallback", [](MachineState& s) { callback(s).pressed = true; },
         "an event holds what its kind does not have"},
        {"read latch 2", [](MachineState& s) { s.registerFile[registerFileSize() - 2 - flagRegisters.size()] = 2; }, "neither 0 nor 1"},
        {"more key presses than a state holds",
         [](MachineState& s) { s.events.insert(s.events.begin(), longestKeyQueue, {SavedEventKind::KeyPressUp, 0, 1}); },
         "more key presses queued than a state holds"},
        {"no EventCallback",
         [](MachineState& s) {
             // Removes every HostCallback event, leaving none, which the reader must refuse.
             std::erase_if(s.events, [](const SavedEvent& e) { return e.kind == SavedEventKind::HostCallback; });
         },
         "the event queue must hold the EventCallback once"},
        {"Timer A twice",
         [](MachineState& s) { s.events.push_back({SavedEventKind::TimerA, 8'000'000}); s.events.push_back({SavedEventKind::TimerA, 8'000'001}); },
         "a device's event is queued twice"},
        {"out of order", [](MachineState& s) { std::ranges::reverse(s.events); }, "out of order"},
        {"before time 0", [](MachineState& s) { s.events.front().remaining = -1; }, "before machine time 0"},
        {"before time 0 by 2^63 states",
         [](MachineState& s) { s.events.front().remaining = std::numeric_limits<std::int64_t>::min(); },
         "before machine time 0"},
        {"held beyond what 32 bits of delay hold",
         [](MachineState& s) {
             // Together with the next two lines, remaining is 600,000 × 8,000 = 4,800,000,000,
             // past 4,294,967,295, the largest value 32 bits hold.
             s.events[0].duration = 600'000;  // 4.8e9 states
             s.events[0].pressed = true;
             s.events[0].remaining = 600'000ll * 8'000;
         },
         "due later than it can be"},
        // Values that would hang the restored machine, or its host.
        {"callback period 0 (saved before the period's floor)", [](MachineState& s) { s.callbackPeriod = 0; },
         "the EventCallback's period is 0"},
        {"EventCallback due after its period", [](MachineState& s) { callback(s).remaining = s.callbackPeriod + 1; },
         "due later than it can be"},
        {"key due later than at once", [](MachineState& s) { s.events.front().remaining = 1; },
         "due later than it can be"},
        {"machine time about to wrap", [](MachineState& s) { s.machineTime = ~std::uint64_t{0} - 10; },
         "machine time is beyond any run"},
        {"Timer A scheduled, its tick not queued",
         [](MachineState& s) {
             // Timer A stays marked as scheduled while its tick is taken out of the queue.
             s.timers[0].scheduled = true;
             std::erase_if(s.events, [](const SavedEvent& e) { return e.kind == SavedEventKind::TimerA; });
         },
         "a timer's tick is not queued as the timer says"},
        {"Timer A's tick queued, the timer not scheduled", [](MachineState& s) { s.timers[0].scheduled = false; },
         "a timer's tick is not queued as the timer says"},
        {"Timer A counting without a clock", [](MachineState& s) { s.timers[0].period = -1; },
         "a timer without a clock is counting"},
        {"watchdog scheduled while it is off",
         [](MachineState& s) {
             // The captured state has the watchdog off, so scheduling it and queueing its tick is
             // a state no machine reaches.
             s.watchdogScheduled = true;
             s.events.push_back({SavedEventKind::Watchdog, 8192});
         },
         "the watchdog counts while it is off"},
        {"watchdog scheduled, its tick not queued",
         [](MachineState& s) {
             // Marked as scheduled but with no Watchdog event left in the queue.
             s.watchdogScheduled = true;
             std::erase_if(s.events, [](const SavedEvent& e) { return e.kind == SavedEventKind::Watchdog; });
         },
         "the watchdog's tick is not queued as it says"},
        {"switch state 2", [](MachineState& s) { s.switchStates[5] = 2; }, "neither 0 nor 1"},
        {"saved direction 2", [](MachineState& s) { s.savedDirections[0] = 2; }, "neither 0 nor 1"},
    };
    for (const ImpossibleState& impossible : cases) {
        MachineState state = valid;
        impossible.change(state);
        // Encoded with the right ROM hash, so the checksum and hash pass and only the field checks
        // can refuse the file.
        const std::string reason = reasonFor(encodeState(state, testRomHash));
        EXPECT_NE(reason.find(impossible.reason), std::string::npos) << impossible.what << ": " << reason;
        // rfind with start 0 matches only at position 0, so this checks that each refusal of a
        // field begins as a corrupt-file message.
        EXPECT_EQ(reason.rfind("it is corrupt (", 0), 0u) << impossible.what;
    }
}

// A count of queued events beyond any machine's is refused before the events
// are read: the file need not hold them.
TEST_F(StateReaderTest, LongerQueueThanAMachineHoldsIsRefused) {
    std::vector<std::uint8_t> bytes = encodeState(valid, testRomHash);
    // The checksum occupies the last checksumSize bytes, so eventsEnd is where it begins.
    const std::size_t eventsEnd = bytes.size() - StateFormat::checksumSize;
    // The 4-byte event count sits just before the event records, which run up to the checksum:
    // with n events it begins 4 + n × eventRecordSize bytes before eventsEnd.
    const std::size_t countAt = eventsEnd - valid.events.size() * StateFormat::eventRecordSize - 4;
    // Writes the low byte first.
    const auto putLittleEndian = [&bytes](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    putLittleEndian(countAt, static_cast<std::uint32_t>(longestQueue + 1));
    // Recomputes the checksum over every byte before it, so the file passes that check and only
    // the count can be refused. The records are not extended, so a reader that read them first
    // would report truncation instead.
    putLittleEndian(eventsEnd, StateFormat::checksum(std::span(bytes).first(eventsEnd)));
    EXPECT_EQ(reasonFor(bytes), "it is corrupt (more queued events than a machine holds)");
}

}  // namespace
