// The key-scan ROM (keyscan.c) run through abacor-run: key presses wake it
// from sleep through the return lines' IRQ inputs, and its scan of the matrix
// must name the key pressed. In standby only the key on "VSS" wakes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunCommand.h"

namespace {

constexpr int wakeupsFromSleep = WAKEUPS_FROM_SLEEP;

// Ample time for the ROM to scan and wait for the release; a wait during
// which the CPU sleeps ends early anyway, since machine time stands still.
constexpr const char* holdStates = "20000";
constexpr const char* waitStates = "20000";

struct KeyCase {
    int keyCode;
    int irq;  // the IRQ input of the key's return line
};

// Every return line, scan lines from P37 to P30 and "VSS", and the two keys off
// the regular pattern: 11 (IRQ2 line at P36) and 22 (IRQ0 line at P37).
constexpr KeyCase sleepCases[] = {{11, 2}, {22, 0}, {35, 3}, {47, 4}, {58, 1}, {18, 0}};
static_assert(std::size(sleepCases) == wakeupsFromSleep);

// Keys whose scan lines float in standby: 22 shares the IRQ0 line with 18.
constexpr int ordinaryKeys[] = {22, 11, 47};

// RAM results of the ROM, as dumped after the run.
struct Results {
    int wakeups = 0;
    std::vector<int> wakeIrq;
    std::vector<int> wakeKey;
    int inStandby = 0;
};

// Symbol addresses from the `h8300-hms-nm -n` listing: "0000f780 B _name".
std::map<std::string, std::uint16_t> readSymbols(const char* path) {
    std::map<std::string, std::uint16_t> symbols;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        unsigned address;
        std::string type, name;
        if (fields >> std::hex >> address >> type >> name) symbols[name] = static_cast<std::uint16_t>(address);
    }
    return symbols;
}

// Bytes of every "ADDR: bb bb ..." line of a dump, by address.
std::map<std::uint16_t, std::uint8_t> parseDump(const std::string& output) {
    std::map<std::uint16_t, std::uint8_t> memory;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const auto colon = line.find(':');
        if (colon != 4) continue;
        auto address = static_cast<std::uint16_t>(std::stoul(line.substr(0, colon), nullptr, 16));
        std::istringstream bytes(line.substr(colon + 1));
        unsigned byte;
        while (bytes >> std::hex >> byte) memory[address++] = static_cast<std::uint8_t>(byte);
    }
    return memory;
}

std::string hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

class KeyScanRom : public ::testing::Test {
protected:
    // Time to configure the ports and go to sleep: a key pressed earlier
    // would find the return lines not yet given to their IRQ inputs.
    static std::vector<std::string> startUp() { return {"--wait", waitStates}; }

    static void hold(std::vector<std::string>& script, int keyCode) {
        script.insert(script.end(), {"--hold", std::to_string(keyCode) + ":" + holdStates, "--wait", waitStates});
    }

    // The script that takes the ROM through its wake-ups from sleep and
    // into standby, where it presses each ordinary key once.
    static std::vector<std::string> intoStandbyWithOrdinaryKeys() {
        std::vector<std::string> script = startUp();
        for (const KeyCase& key : sleepCases) hold(script, key.keyCode);
        for (int keyCode : ordinaryKeys) hold(script, keyCode);
        return script;
    }

    // Runs abacor-run with the ROM and the script, then reads the results.
    Results run(const std::vector<std::string>& script) {
        const auto symbols = readSymbols(KEYSCAN_SYMBOLS);
        auto address = [&symbols](const std::string& name) {
            const auto found = symbols.find(name);
            EXPECT_NE(found, symbols.end()) << name << " missing from " << KEYSCAN_SYMBOLS;
            return found == symbols.end() ? std::uint16_t{0} : found->second;
        };
        const int entries = wakeupsFromSleep + 1;
        const std::uint16_t wakeups = address("_wakeups");
        const std::uint16_t wakeIrq = address("_wake_irq");
        const std::uint16_t wakeKey = address("_wake_key");
        const std::uint16_t inStandby = address("_in_standby");

        std::string command = std::string("'") + ABACOR_RUN + "' --rom '" + KEYSCAN_ROM + "'";
        for (const std::string& argument : script) command += " " + argument;
        command += " --dump " + hex(wakeups) + ":1";
        command += " --dump " + hex(wakeIrq) + ":" + std::to_string(entries);
        command += " --dump " + hex(wakeKey) + ":" + std::to_string(entries);
        command += " --dump " + hex(inStandby) + ":1";

        const CommandOutcome outcome = runCommand(command);
        EXPECT_EQ(outcome.status, 0) << command;
        auto memory = parseDump(outcome.output);
        Results results;
        results.wakeups = memory[wakeups];
        for (int n = 0; n < entries; ++n) {
            results.wakeIrq.push_back(memory[static_cast<std::uint16_t>(wakeIrq + n)]);
            results.wakeKey.push_back(memory[static_cast<std::uint16_t>(wakeKey + n)]);
        }
        results.inStandby = memory[inStandby];
        return results;
    }
};

TEST_F(KeyScanRom, EachKeyWakesItFromSleepOnItsReturnLinesIrqAndTheScanFindsIt) {
    std::vector<std::string> script = startUp();
    for (const KeyCase& key : sleepCases) hold(script, key.keyCode);
    const Results results = run(script);

    ASSERT_EQ(results.wakeups, wakeupsFromSleep);
    for (int n = 0; n < wakeupsFromSleep; ++n) {
        SCOPED_TRACE("KeyCode " + std::to_string(sleepCases[n].keyCode));
        EXPECT_EQ(results.wakeIrq[n], sleepCases[n].irq);
        EXPECT_EQ(results.wakeKey[n], sleepCases[n].keyCode);
    }
    EXPECT_EQ(results.inStandby, 1);
}

TEST_F(KeyScanRom, OrdinaryKeysDoNotWakeItFromStandby) {
    const Results results = run(intoStandbyWithOrdinaryKeys());

    EXPECT_EQ(results.inStandby, 1);
    EXPECT_EQ(results.wakeups, wakeupsFromSleep);
    EXPECT_EQ(results.wakeKey[wakeupsFromSleep], 0);
}

TEST_F(KeyScanRom, TheKeyOnVssWakesItFromStandby) {
    std::vector<std::string> script = intoStandbyWithOrdinaryKeys();
    script.insert(script.end(), {"--press", "18", "--wait", waitStates});
    const Results results = run(script);

    EXPECT_EQ(results.wakeups, wakeupsFromSleep + 1);
    EXPECT_EQ(results.wakeIrq[wakeupsFromSleep], 0);
    EXPECT_EQ(results.wakeKey[wakeupsFromSleep], 18);
}

}  // namespace
