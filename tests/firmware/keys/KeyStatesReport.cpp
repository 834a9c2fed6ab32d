// What each key costs on the emulated chip: every sequence of the key table
// run by the key dispatcher built for the H8/300, the states of each key
// (its work and the display image after it) noted, and for each key the
// worst case printed, with the image size and the RAM the program uses.
//
//     key_states_report [rom symbols table]
#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "KeyScriptRom.h"
#include "KeySequenceTable.h"
#include "core/KeyCode.h"
#include "frontpanel/FaceplateTables.h"
#include "support/RomFiles.h"

namespace {

constexpr std::uint64_t statesPerSecond = 8'000'000;

struct Worst {
    std::uint64_t states = 0;
    int line = 0;
};

// The key as printed, its shifted function when SHIFT came just before.
std::string keyName(int key, bool shifted) {
    for (const KeyFace& face : keyFaces()) {
        if (keyNumberOf(face.keyCode).value != key) continue;
        if (shifted && face.shifted[0] != '\0') return std::string("SHIFT ") + face.shifted;
        return face.label;
    }
    return "key " + std::to_string(key);
}

void report(const std::string& romPath, const std::string& symbolPath, const std::string& tablePath) {
    const KeyScriptRom rom(romPath, symbolPath);
    const int shiftKey = keyNumbers("SHIFT").front();
    std::map<std::string, Worst> worst;
    std::uint16_t lowestStack = 0xFFFF;
    for (const KeySequenceCase& sequence : loadKeySequences(tablePath)) {
        const std::vector<int> keys = keyNumbers(sequence.keys);
        const KeyScriptRom::Run run = rom.run(keys);
        if (!run.finished) throw std::runtime_error("line " + std::to_string(sequence.line) + " did not finish");
        lowestStack = std::min(lowestStack, run.lowestStack);
        bool shifted = false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Worst& entry = worst[keyName(keys[i], shifted)];
            if (run.keyStates[i] > entry.states) entry = {run.keyStates[i], sequence.line};
            shifted = keys[i] == shiftKey && !shifted;
        }
    }
    std::vector<std::pair<std::string, Worst>> byCost(worst.begin(), worst.end());
    std::sort(byCost.begin(), byCost.end(),
              [](const auto& a, const auto& b) { return a.second.states > b.second.states; });
    std::printf("%12s %8s %5s  %s\n", "worst states", "ms", "line", "key");
    for (const auto& [name, entry] : byCost)
        std::printf("%12llu %8.2f %5d  %s\n", static_cast<unsigned long long>(entry.states),
                    1000.0 * static_cast<double>(entry.states) / statesPerSecond, entry.line, name.c_str());
    // Symbols of the linker script: RAM starts with the variables, the stack grows down from its top.
    const auto ramStart = romSymbolAddress(symbolPath, "_data_start");
    const auto variablesEnd = romSymbolAddress(symbolPath, "_bss_end");
    const auto stackTop = romSymbolAddress(symbolPath, "_stack_top");
    std::printf("\nimage: %zu bytes\n", rom.imageSize());
    if (ramStart && variablesEnd) std::printf("variables: %d bytes of RAM\n", *variablesEnd - *ramStart);
    if (stackTop) std::printf("stack: %d bytes at the deepest\n", *stackTop - lowestStack);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4) report(argv[1], argv[2], argv[3]);
        else report(KEY_SCRIPT_ROM, KEY_SCRIPT_SYMBOLS, KEY_SEQUENCES_FILE);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "key_states_report: %s\n", failure.what());
        return 1;
    }
    return 0;
}
