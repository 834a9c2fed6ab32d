#include "Soak.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/KeyCode.h"
#include "frontpanel/DisplayText.h"
#include "support/HeapInUse.h"
#include "support/SteppingClock.h"

namespace {

const KeyNumber onClear = keyNumberOf(KeyCode{18});
const KeyNumber shift = keyNumberOf(KeyCode{15});
constexpr std::uint32_t typedDuration = 60;  // x 8,000 states: a key typed on the PC keyboard
constexpr std::uint64_t typedKeyStates = 2 * typedDuration * 8'000;
// Turns of the run loop in a row with the CPU asleep after which a stretch
// ends: machine time stands still then, and the queued events have had
// every chance to wake it.
constexpr int asleepSliceLimit = 10'000;
// Turns of the run loop for one stretch, far more than it takes: a run
// loop that turns this often without reaching the end hangs.
constexpr int sliceLimit = 10'000'000;
// What the heap may hold more at the end: the queue keeps the nodes of
// entries taken out for reuse, as many as were ever queued at once.
constexpr std::size_t heapSlack = 4096;

// Timers and key releases come before the run loop's callback while the CPU
// sleeps, as on a host that keeps up.
SteppingClock& soakClock() {
    static SteppingClock clock;
    return clock;
}

// A number ("-1,234.56", "1.23E15") or a message: a digit pattern that is no
// character shows as '?'.
bool readsAsNumberOrMessage(const std::string& text) { return text.find('?') == std::string::npos; }

}  // namespace

Soak::Soak(const std::vector<std::uint8_t>& rom, std::uint32_t seed)
    : ownedMachine(makeMachine(nullptr, nullptr, soakClock())), seed(seed) {
    if (!machine.loadRom(rom.data(), static_cast<std::uint32_t>(rom.size())))
        throw std::runtime_error("the firmware does not fit the ROM");
    machine.reset();
}

SoakFigures Soak::run(std::uint64_t states, std::uint64_t actions) {
    runFor(typedKeyStates);  // start-up
    figures.heapAtStart = heapInUse();
    figures.queueAtStart = machine.eventQueue.size();
    const std::uint64_t start = machine.machineTime();
    for (std::uint64_t done = 0; done < actions && machine.machineTime() - start < states; ++done) act();
    for (int key = 1; key <= Keys::count; ++key) release(KeyNumber{key});
    typeKey(onClear);  // on again, whatever the last keys did
    runFor(typedKeyStates);
    figures.machineStates = machine.machineTime() - start;
    figures.heapAtEnd = heapInUse();
    figures.queueAtEnd = machine.eventQueue.size();
    if (figures.queueAtEnd > figures.queueAtStart)
        figures.faults.push_back("the queue grew from " + std::to_string(figures.queueAtStart) + " to " +
                                 std::to_string(figures.queueAtEnd) + " entries");
    if (figures.heapAtEnd > figures.heapAtStart + heapSlack)
        figures.faults.push_back("the heap grew from " + std::to_string(figures.heapAtStart) + " to " +
                                 std::to_string(figures.heapAtEnd) + " bytes");
    return figures;
}

std::uint32_t Soak::random(std::uint32_t below) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::uint32_t>((seed >> 33) % below);
}

KeyNumber Soak::randomKey() { return {static_cast<int>(random(Keys::count)) + 1}; }

void Soak::act() {
    switch (random(6)) {
        case 0:
        case 1: typeKey(randomKey()); break;
        case 2: {  // mouse-style: down, held a while, up
            const KeyNumber key = randomKey();
            press(key);
            runFor(random(800'000));
            release(key);
            runFor(random(800'000));
            break;
        }
        case 3: {  // two keys overlapping
            const KeyNumber first = randomKey();
            const KeyNumber second = randomKey();
            press(first);
            runFor(random(200'000));
            press(second);
            runFor(random(200'000));
            release(first);
            runFor(random(200'000));
            release(second);
            runFor(typedKeyStates);
            break;
        }
        case 4: {  // keys while the firmware is still at the last one
            for (int i = 0, n = static_cast<int>(random(4)) + 2; i < n; ++i) {
                machine.pressKeyFor(random(typedDuration), randomKey());
                ++figures.keyPresses;
                runFor(random(20'000));
            }
            runFor(typedKeyStates);
            break;
        }
        default:  // OFF, then ON
            typeKey(shift);
            typeKey(onClear);
            typeKey(onClear);
    }
    checkDisplay();
}

void Soak::typeKey(KeyNumber keyNumber) {
    machine.pressKeyFor(typedDuration, keyNumber);
    ++figures.keyPresses;
    runFor(typedKeyStates);
}

void Soak::press(KeyNumber keyNumber) {
    machine.pressKey(keyNumber);
    ++figures.keyPresses;
}

void Soak::release(KeyNumber keyNumber) { machine.releaseKey(keyNumber); }

void Soak::runFor(std::uint64_t states) {
    const std::uint64_t end = machine.machineTime() + states;
    int asleep = 0;
    for (int slice = 0; machine.machineTime() < end && asleep < asleepSliceLimit; ++slice) {
        if (slice == sliceLimit) {
            figures.faults.push_back("the run loop hangs at state " + std::to_string(machine.machineTime()));
            return;
        }
        machine.runSlice();
        asleep = machine.isIdle() ? asleep + 1 : 0;
    }
}

void Soak::checkDisplay() {
    const std::string text = describeDisplay(machine.readDisplay());
    if (!readsAsNumberOrMessage(text))
        figures.faults.push_back("display \"" + text + "\" at state " + std::to_string(machine.machineTime()));
}

std::vector<std::uint8_t> builtFirmware() {
    std::ifstream file(FIRMWARE_ROM, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " FIRMWARE_ROM);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string describeFigures(const SoakFigures& figures) {
    std::string text = "machine time: " + std::to_string(figures.machineStates) + " states (" +
                       std::to_string(figures.machineStates / 8'000'000) + " s)\n" +
                       "key presses: " + std::to_string(figures.keyPresses) + "\n" +
                       "heap: " + std::to_string(figures.heapAtStart) + " bytes at the start, " +
                       std::to_string(figures.heapAtEnd) + " at the end\n" +
                       "queue: " + std::to_string(figures.queueAtStart) + " entries at the start, " +
                       std::to_string(figures.queueAtEnd) + " at the end\n";
    for (const std::string& fault : figures.faults) text += "fault: " + fault + "\n";
    return text;
}
