// How long the firmware takes over each key, in machine time (states; 8,000
// states are 1 ms), on the emulated machine: from the key going down to the
// display's last change, and to the CPU asleep again with every timer
// stopped. Every key of the key-sequence tables, each typed once the one
// before is done, and y^x, LN, e^x, LOG, 10^x, EFF% and NOM% over a spread
// of arguments; AMORT over a spread of loans; and how soon ON/C stops a search or an amortization schedule.
// Also the image's size and the RAM the firmware uses. Not a test: run it by hand.
//
//   ./build/tests/firmware/board/firmware_timing_report
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CalculatorSession.h"
#include "firmware/keys/KeySequenceTable.h"
#include "memory/MemoryMap.h"
#include "support/RomFiles.h"

namespace {

constexpr std::uint64_t keyGoal = 800'000;
// I/YR and IRR (SHIFT NPV) search for a rate, AMORT (SHIFT STO) works out a
// schedule payment by payment, with BUSY lit: 1 s at worst.
constexpr std::uint64_t searchGoal = 8'000'000;
constexpr std::uint64_t transcendentalGoal = 2'400'000;
constexpr std::uint64_t longestKey = 50'000'000;
constexpr std::uint64_t stopGoal = 800'000;

// Notes the machine time of every write into display RAM, and how deep the
// stack went.
class DisplayWrites final : public InstructionObserver {
public:
    void beforeInstruction(Machine& machine) override {
        if (machine.addressSpace.displayChangedFlag()) {
            last = machine.machineTime() + machine.sliceStates();
            machine.addressSpace.clearDisplayChanged();
        }
        lowestStack = std::min(lowestStack, machine.cpu.wordRegister(7));
    }
    std::uint64_t last = 0;
    std::uint16_t lowestStack = 0xFFFF;
};

struct KeyTime {
    std::uint64_t toDisplay = 0;
    std::uint64_t toSleep = 0;
    std::string sequence;
};

class Timing {
public:
    // Types the keys one by one, each once the one before is done, and
    // returns the time of each.
    std::vector<KeyTime> run(const std::vector<int>& keys, const std::string& sequence) {
        CalculatorSession session(firmwareImage());
        session.machine.setInstructionObserver(&writes);
        std::vector<KeyTime> times;
        for (const int key : keys) {
            const std::uint64_t pressed = session.machine.machineTime();
            writes.last = pressed;
            session.machine.pressKeyFor(CalculatorSession::typedKeyDuration, KeyNumber{key});
            if (!session.runUntilIdle(longestKey)) std::printf("does not come to rest: %s\n", sequence.c_str());
            times.push_back({writes.last - pressed, session.machine.machineTime() - pressed, sequence});
        }
        session.machine.setInstructionObserver(nullptr);
        return times;
    }
    std::uint16_t lowestStack() const { return writes.lowestStack; }

private:
    DisplayWrites writes;
};

void keep(KeyTime& worst, const KeyTime& time) {
    if (time.toSleep > worst.toSleep) worst = time;
}

// The key as its function: "SHIFT" before a key names its shifted function.
std::string keyName(const std::vector<std::string>& labels, std::size_t i) {
    return i > 0 && labels[i - 1] == "SHIFT" && labels[i] != "SHIFT" ? "SHIFT " + labels[i] : labels[i];
}

std::vector<std::string> keyLabels(const std::string& keys) {
    std::vector<std::string> labels;
    std::size_t start = 0;
    while (start < keys.size()) {
        const std::size_t end = std::min(keys.find(' ', start), keys.size());
        const std::string token = keys.substr(start, end - start);
        if (!token.empty()) {
            if (keyNumbers(token).size() == 1)
                labels.push_back(token);
            else
                for (const char c : token) labels.emplace_back(1, c);
        }
        start = end + 1;
    }
    return labels;
}

bool searches(const std::string& name) { return name == "I/YR" || name == "SHIFT NPV" || name == "SHIFT STO"; }

// A key that leaves the display as it was shows "-" for its display time.
void printRow(const std::string& name, const KeyTime& time, std::uint64_t goal) {
    const std::string display = time.toDisplay ? std::to_string(time.toDisplay) : "-";
    std::printf("  %-12s %10s %10llu  %s  %s\n", name.c_str(), display.c_str(),
                static_cast<unsigned long long>(time.toSleep), time.toSleep <= goal ? "ok  " : "SLOW",
                time.sequence.c_str());
}

// The worst case of the last key of each sequence.
KeyTime worstLastKey(Timing& timing, const std::vector<std::string>& sequences) {
    KeyTime worst;
    for (const std::string& sequence : sequences) keep(worst, timing.run(keyNumbers(sequence), sequence).back());
    return worst;
}

bool busy(CalculatorSession& session) { return session.display().find("BUSY") != std::string::npos; }

// ON/C pressed `after` states into the search that the last key of the
// sequence starts: the states from ON/C going down to BUSY off, or nothing
// when the search is over by then.
std::optional<std::uint64_t> stopTime(const std::string& sequence, std::uint64_t after) {
    CalculatorSession session(firmwareImage());
    const std::vector<int> keys = keyNumbers(sequence);
    session.type(std::vector<int>(keys.begin(), keys.end() - 1));
    session.machine.pressKeyFor(3, KeyNumber{keys.back()});
    session.runUntilIdle(after);
    if (!busy(session)) return std::nullopt;
    session.machine.pressKeyFor(CalculatorSession::typedKeyDuration, KeyNumber{keyNumbers("ON/C").front()});
    const std::uint64_t pressed = session.machine.machineTime();
    while (busy(session) && session.machine.machineTime() - pressed < longestKey) session.runUntilIdle(100);
    return session.machine.machineTime() - pressed;
}

// The worst over ON/C at a spread of moments into each search.
KeyTime worstStop(const std::vector<std::string>& sequences) {
    KeyTime worst;
    for (const std::string& sequence : sequences)
        for (std::uint64_t after = 24'000; after < longestKey; after *= 2)
            if (const auto states = stopTime(sequence, after)) keep(worst, {*states, *states, sequence});
    return worst;
}

std::string cashFlowKeys(const std::string& cf0, int flows, int firstRepeat) {
    std::string keys = cf0 + " CFj";
    for (int j = 0; j < flows; ++j)
        keys += " " + std::to_string(400 + 10 * j) + " CFj " + std::to_string(firstRepeat - j) + " Nj";
    return keys;
}

}  // namespace

int main() {
    Timing timing;
    std::map<std::string, KeyTime> byKey;
    KeyTime worst;
    for (const char* table : {KEY_SEQUENCES_FILE, FINANCIAL_KEY_SEQUENCES_FILE}) {
        for (const KeySequenceCase& sequence : loadKeySequences(table)) {
            const std::vector<std::string> labels = keyLabels(sequence.keys);
            const std::vector<KeyTime> times = timing.run(keyNumbers(sequence.keys), sequence.keys);
            for (std::size_t i = 0; i < times.size() && i < labels.size(); ++i) {
                const std::string name = keyName(labels, i);
                keep(byKey[name], times[i]);
                if (!searches(name)) keep(worst, times[i]);
            }
        }
    }

    std::printf("States from a key going down to the display's last change, and to the CPU asleep again\n"
                "(worst case of each key over the key-sequence tables; goal %llu, %llu for I/YR, IRR\n"
                "and AMORT, which light BUSY):\n",
                static_cast<unsigned long long>(keyGoal), static_cast<unsigned long long>(searchGoal));
    std::printf("  %-12s %10s %10s\n", "key", "display", "asleep");
    for (const auto& [name, time] : byKey) printRow(name, time, searches(name) ? searchGoal : keyGoal);
    std::printf("Worst of all keys but I/YR, IRR and AMORT:\n");
    printRow("", worst, keyGoal);

    std::printf("\ny^x, LN and e^x over a spread of arguments (the last key; goal %llu):\n",
                static_cast<unsigned long long>(transcendentalGoal));
    printRow("y^x", worstLastKey(timing, {"2 y^x 0.5 =", "1.05 y^x 30 =", "10 y^x 99 =", "0.5 y^x 3.7 ± =",
                                          "123456.789 y^x 7.77 =", "9.99999999999 y^x 99 =", "2 y^x 10 ± =",
                                          "1.00000000001 y^x 123456789 =", "0.999999999999 y^x 1000000 ="}),
             transcendentalGoal);
    printRow("LN", worstLastKey(timing, {"2 SHIFT √x", "1000 SHIFT √x", "0.001 SHIFT √x", "1.0000001 SHIFT √x",
                                         "9.99999999999 y^x 99 = SHIFT √x", "0.999999999999 SHIFT √x",
                                         "123456789 SHIFT √x", "DISP . 1 y^x 99 ± = SHIFT √x"}),
             transcendentalGoal);
    printRow("e^x", worstLastKey(timing, {"1 SHIFT x^2", "10 SHIFT x^2", "230 ± SHIFT x^2", "0.5 SHIFT x^2",
                                          "227 SHIFT x^2", "0.0000000001 SHIFT x^2", "0.0000000001 ± SHIFT x^2",
                                          "123.456789 SHIFT x^2"}),
             transcendentalGoal);

    std::printf("\nLOG, 10^x, EFF%% and NOM%% over a spread of arguments (the last key; goal %llu):\n",
                static_cast<unsigned long long>(keyGoal));
    printRow("LOG", worstLastKey(timing, {"2 SHIFT x↔y", "0.001 SHIFT x↔y", "1.0000001 SHIFT x↔y",
                                          "0.999999999999 SHIFT x↔y", "123456789 SHIFT x↔y",
                                          "9.99999999 SHIFT ± 99 SHIFT x↔y", "1 SHIFT ± 99 ± SHIFT x↔y"}),
             keyGoal);
    printRow("10^x", worstLastKey(timing, {"2 SHIFT y^x", "0.5 SHIFT y^x", "12.3456789 SHIFT y^x", "99.5 SHIFT y^x",
                                           "99.9999999999 SHIFT y^x", "99 ± SHIFT y^x", "0.0000000001 SHIFT y^x"}),
             keyGoal);
    printRow("EFF%", worstLastKey(timing, {"12 SHIFT FV", "365 SHIFT I/YR 4.9 SHIFT FV", "0.000001 SHIFT FV",
                                           "1 SHIFT I/YR 1000 SHIFT FV", "0.5 SHIFT I/YR 10 SHIFT FV",
                                           "1199.99 ± SHIFT FV", "1 SHIFT ± 20 SHIFT FV",
                                           "1 SHIFT ± 6 SHIFT I/YR 5 SHIFT FV", "1 SHIFT ± 99 SHIFT I/YR 5 SHIFT FV"}),
             keyGoal);
    printRow("NOM%", worstLastKey(timing, {"12 SHIFT RCL", "365 SHIFT I/YR 5 SHIFT RCL", "0.000001 SHIFT RCL",
                                           "1 SHIFT I/YR 1000 SHIFT RCL", "0.5 SHIFT I/YR 21 SHIFT RCL",
                                           "99.99999 ± SHIFT RCL", "1 SHIFT ± 50 SHIFT RCL",
                                           "1 SHIFT ± 6 SHIFT I/YR 5 SHIFT RCL", "1 SHIFT ± 99 SHIFT I/YR 5 SHIFT RCL"}),
             keyGoal);

    std::printf("\nAMORT over a spread of loans (the last key; goal %llu for FIX 0 to 4 and a mortgage's\n"
                "amounts, %llu for the rest, which lights BUSY):\n",
                static_cast<unsigned long long>(keyGoal), static_cast<unsigned long long>(searchGoal));
    const std::string mortgage = "360 N 6.5 I/YR 200000 PV 0 FV PMT 360 SHIFT STO";
    const std::string longMortgage = "480 N 7.25 I/YR 950000 PV 0 FV PMT 480 SHIFT STO";
    printRow("FIX 0-4", worstLastKey(timing, {"DISP 0 " + mortgage, "DISP 2 " + mortgage, "DISP 4 " + mortgage,
                                              "DISP 0 " + longMortgage, "DISP 2 " + longMortgage,
                                              "DISP 4 " + longMortgage, "SHIFT PV DISP 2 " + longMortgage}),
             keyGoal);
    printRow("DISP 9", worstLastKey(timing, {"DISP 9 " + mortgage}), searchGoal);
    printRow("DISP .", worstLastKey(timing, {"DISP . " + mortgage}), searchGoal);
    printRow("huge", worstLastKey(timing, {"DISP 2 360 N 6.5 I/YR 9000000000 PV 0 FV PMT 360 SHIFT STO"}), searchGoal);

    std::printf("\nON/C while a search or AMORT works, from ON/C down to BUSY off (goal %llu):\n",
                static_cast<unsigned long long>(stopGoal));
    printRow("I/YR", worstStop({"360 N 200000 PV 1264.14 ± PMT 0 FV I/YR", "SHIFT PV 36 N 25000 PV 450 ± PMT 12000 ± FV I/YR",
                                "10 N 1000 PV 100 PMT 0 FV I/YR"}),
             stopGoal);
    printRow("IRR", worstStop({cashFlowKeys("1000000 ±", 30, 99) + " SHIFT NPV",
                               cashFlowKeys("100000 ±", 10, 12) + " SHIFT NPV"}),
             stopGoal);
    printRow("AMORT", worstStop({"360 N 6.5 I/YR 200000 PV 1264.14 ± PMT 360 SHIFT STO",
                                 "DISP . 360 N 6.5 I/YR 200000 PV 1264.14 ± PMT 360 SHIFT STO"}),
             stopGoal);

    const std::uint16_t bssEnd = requiredRomSymbol(FIRMWARE_SYMBOLS, "_bss_end");
    // RAM starts with the user's data, before .data.
    const std::uint16_t ramStart = MemoryMap::ramStart;
    const std::uint16_t stackTop = requiredRomSymbol(FIRMWARE_SYMBOLS, "_stack_top");
    std::printf("\nImage: %zu bytes (goal below 40,960)\n", firmwareImage().size());
    std::printf("RAM: %u bytes of variables, stack at most %u bytes deep, of %u\n", unsigned(bssEnd - ramStart),
                unsigned(stackTop - timing.lowestStack()), unsigned(stackTop - ramStart));
    return 0;
}
