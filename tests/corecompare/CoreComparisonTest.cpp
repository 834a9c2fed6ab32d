// The fast CPU core against the reference core, side by side: two machines
// fed the same program and the same events, one on each core, must agree
// after every slice on PC, CCR, registers, machine time, pending interrupts
// and the display flag, and at the end on all of memory.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Machine.h"
#include "runner/HeadlessSession.h"
#include "runner/RunnerOptions.h"
#include "support/MachineTestSupport.h"

namespace {

// The state compared after every slice; the defaulted equality compares every field, so a
// difference in any one of them, halted flag included, fails the step.
struct Snapshot {
    std::uint16_t pc;
    std::uint8_t ccr;
    std::array<std::uint16_t, 8> words;
    std::uint64_t machineTime;
    std::uint32_t pendingInterrupts;
    bool displayChanged;
    bool halted;

    bool operator==(const Snapshot&) const = default;
};

// The register words are left empty by the brace initialiser and filled by the loop from
// wordRegister(0) to wordRegister(7).
Snapshot snapshot(Machine& m) {
    Snapshot s{m.pc, m.ccr, {}, m.machineTime, m.pendingInterrupts, m.displayChanged(), m.powerDown.isHalted()};
    for (int n = 0; n < 8; ++n) s.words[static_cast<std::size_t>(n)] = m.wordRegister(n);
    return s;
}

std::string describe(const Snapshot& s) {
    std::ostringstream text;
    // CCR is widened to int so that it prints as a hexadecimal number rather than as a character;
    // machine time and pending interrupts switch back to decimal.
    text << std::hex << "PC " << s.pc << " CCR " << int(s.ccr) << " R";
    for (const std::uint16_t word : s.words) text << " " << word;
    text << std::dec << " time " << s.machineTime << " pending " << s.pendingInterrupts << " display "
         << s.displayChanged << " halted " << s.halted;
    return text.str();
}

// The first differing word of raw memory, or -1.
long firstMemoryDifference(const Machine& a, const Machine& b) {
    // Steps by two bytes across all 0x10000 addresses, 32768 words; the result is the byte address
    // of the word, so a difference in the second word gives 2.
    for (std::uint32_t address = 0; address < 0x10000; address += 2)
        if (a.addressSpace.readWord(address) != b.addressSpace.readWord(address)) return address;
    return -1;
}

// Counts the opcode bytes the reference core executes.
class OpcodeCounter final : public InstructionObserver {
public:
    // The high byte of the word at PC is the first opcode byte; shifting a 16-bit word right by 8
    // leaves at most 255, so it always indexes within the 256 counts.
    void beforeInstruction(Machine& m) override { ++counts[m.addressSpace.readWord(m.pc) >> 8]; }
    std::array<std::uint64_t, 256> counts{};
};

// The two machines of a comparison, in step.
class SideBySide {
public:
    // Only the second machine is switched to the fast core; the reference keeps its default, and
    // forBoth visits the reference first.
    SideBySide() {
        fast.useFastCore = true;
        machines = {&reference, &fast};
    }

    template <typename F>
    void forBoth(F f) {
        for (Machine* m : machines) f(*m);
    }

    // One slice on each; false (with a failure) when they disagree.
    bool step() {
        // Both machines run exactly one slice before either is inspected, so a mismatch is
        // reported at the first slice where they part, numbered from 1.
        reference.runSlice();
        fast.runSlice();
        ++slices;
        const Snapshot r = snapshot(reference), f = snapshot(fast);
        if (r == f) return true;
        ADD_FAILURE() << "slice " << slices << "\n  reference " << describe(r) << "\n  fast      " << describe(f);
        return false;
    }

    bool sameMemory() {
        const long address = firstMemoryDifference(reference, fast);
        if (address < 0) return true;
        ADD_FAILURE() << std::hex << "memory differs at " << address << ": "
                      << reference.addressSpace.readWord(static_cast<std::uint32_t>(address)) << " against "
                      << fast.addressSpace.readWord(static_cast<std::uint32_t>(address));
        return false;
    }

    // Declared before the machines so that it is constructed before they take it and destroyed
    // after them; both machines share this one clock.
    FakeClock clock;
    Machine reference{nullptr, nullptr, clock};
    Machine fast{nullptr, nullptr, clock};
    std::array<Machine*, 2> machines{};
    std::uint64_t slices = 0;
};

// Random memory, registers, flags and PC; instructions run wherever PC
// goes. A case ends after its states, or once the CPU has stayed halted.
constexpr int randomCases = 4000;
constexpr std::uint64_t statesPerCase = 20'000;

TEST(CoreComparison, RandomInstructionStreams) {
    OpcodeCounter counter;
    std::uint64_t slices = 0;
    int mismatches = 0;
    // Each case is seeded by its own index, so a failing case number is enough to replay the same
    // memory, registers, PC and CCR.
    for (int seed = 0; seed < randomCases; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        SideBySide pair;
        // 0x8000 random words written at byte address 2 × i cover the whole 64 KiB address space
        // on both machines.
        std::vector<std::uint16_t> memory(0x8000);
        for (std::uint16_t& word : memory) word = static_cast<std::uint16_t>(random());
        std::array<std::uint16_t, 8> words{};
        for (std::uint16_t& word : words) word = static_cast<std::uint16_t>(random());
        const auto pc = static_cast<std::uint16_t>(random());
        const auto ccr = static_cast<std::uint8_t>(random());
        pair.forBoth([&](Machine& m) {
            for (std::uint32_t i = 0; i < memory.size(); ++i) m.addressSpace.writeWord(2 * i, memory[i]);
            for (int n = 0; n < 8; ++n) m.setWordRegister(n, words[static_cast<std::size_t>(n)]);
            m.pc = pc;
            m.ccr = ccr;
        });
        // Only the reference core is observed, so the counts say how well the random streams cover
        // that core's opcodes.
        pair.reference.instructionObserver = &counter;
        bool same = true;
        int haltedSlices = 0;
        // A case ends at the first mismatch, once the reference reaches statesPerCase, or after
        // 100 slices in a row with the CPU halted; one running slice resets the halted count to
        // zero.
        while (same && pair.reference.machineTime < statesPerCase && haltedSlices < 100) {
            same = pair.step();
            haltedSlices = pair.reference.powerDown.isHalted() ? haltedSlices + 1 : 0;
        }
        // Memory is compared only when every slice's registers agreed.
        same = same && pair.sameMemory();
        slices += pair.slices;
        // The run gives up after the fifth mismatching case rather than going through all 4000.
        if (!same && ++mismatches >= 5) break;
        if (!same) ADD_FAILURE() << "case " << seed;
    }
    // Starting from counts[0], the minimum over all 256 counts shows the least-executed opcode
    // byte.
    std::uint64_t fewest = counter.counts[0];
    for (const std::uint64_t count : counter.counts) fewest = std::min(fewest, count);
    std::cout << randomCases << " random cases, " << slices << " slices compared, " << mismatches
              << " mismatching cases; every opcode byte executed at least " << fewest << " times\n";
    EXPECT_EQ(mismatches, 0);
}

// A file that cannot be opened yields an empty vector, which the key-scan test rejects.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every differential program at every level, run until it halts.
TEST(CoreComparison, DifferentialPrograms) {
    int programs = 0;
    std::uint64_t slices = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DIFFERENTIAL_ROM_DIR)) {
        if (entry.path().extension() != ".rom") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<std::uint8_t> image = readFile(entry.path());
        SideBySide pair;
        pair.forBoth([&](Machine& m) {
            ASSERT_TRUE(m.loadRom(image.data(), static_cast<std::uint32_t>(image.size())));
            m.reset();
        });
        bool same = true;
        int haltedSlices = 0;
        // A program that never halts is cut off after 400,000,000 states of the reference machine;
        // a halted one after 1000 halted slices in a row.
        while (same && haltedSlices < 1000 && pair.reference.machineTime < 400'000'000) {
            same = pair.step();
            haltedSlices = pair.reference.powerDown.isHalted() ? haltedSlices + 1 : 0;
        }
        EXPECT_TRUE(same && pair.sameMemory());
        slices += pair.slices;
        ++programs;
    }
    std::cout << programs << " differential programs, " << slices << " slices compared\n";
    EXPECT_GT(programs, 0);
}

// The key-scan ROM with the script of its test, played by the headless
// runner on each machine; the states are compared at every firing of the
// host callback and at the end.
std::vector<Snapshot> playKeyScan(bool fastCore, const std::vector<std::uint8_t>& image,
                                  std::vector<std::uint16_t>& memory) {
    // After an initial wait, each of the nine keys is held and followed by a wait, and key 18 is
    // then pressed once before a last wait: 42 arguments in all.
    std::vector<std::string> arguments = {"--wait", "20000"};
    for (const char* key : {"11", "22", "35", "47", "58", "18", "22", "11", "47"})
        arguments.insert(arguments.end(), {"--hold", std::string(key) + ":20000", "--wait", "20000"});
    arguments.insert(arguments.end(), {"--press", "18", "--wait", "20000"});
    const ParseResult parsed = parseRunnerOptions(arguments);
    // std::get throws std::bad_variant_access if parsing returned something other than
    // RunnerOptions.
    const RunnerOptions& options = std::get<RunnerOptions>(parsed);

    std::vector<Snapshot> log;
    // A lambda with no captures converts to a plain function; the log's address comes back as
    // data, and every firing appends one snapshot.
    const HostCallback record = [](Machine* m, void* data) {
        static_cast<std::vector<Snapshot>*>(data)->push_back(snapshot(*m));
        return 0;
    };
    FakeClock clock;
    // The log is declared before the machine, so it outlives every callback the machine can make.
    auto machine = std::make_unique<Machine>(record, &log, clock);
    machine->useFastCore = fastCore;
    machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size()));
    machine->reset();
    std::ostringstream trace;
    HeadlessSession session(*machine, options, trace);
    session.play();
    // The final state is recorded after the session, so the two logs also compare where the script
    // left each machine.
    log.push_back(snapshot(*machine));
    for (std::uint32_t address = 0; address < 0x10000; address += 2)
        memory.push_back(machine->addressSpace.readWord(address));
    return log;
}

TEST(CoreComparison, KeyScan) {
    const std::vector<std::uint8_t> image = readFile(KEYSCAN_ROM);
    ASSERT_FALSE(image.empty());
    std::vector<std::uint16_t> referenceMemory, fastMemory;
    // Each play builds its own clock and machine, so the two cores see the same host timing and
    // the same script.
    const std::vector<Snapshot> reference = playKeyScan(false, image, referenceMemory);
    const std::vector<Snapshot> fast = playKeyScan(true, image, fastMemory);
    // Both cores must fire the host callback the same number of times before their snapshots are
    // compared one by one.
    ASSERT_EQ(reference.size(), fast.size());
    for (std::size_t i = 0; i < reference.size(); ++i)
        ASSERT_EQ(reference[i], fast[i]) << i << "\n  " << describe(reference[i]) << "\n  " << describe(fast[i]);
    EXPECT_EQ(referenceMemory, fastMemory);
    std::cout << "key scan: " << reference.size() << " states compared, machine time "
              << reference.back().machineTime << "\n";
}

}  // namespace
