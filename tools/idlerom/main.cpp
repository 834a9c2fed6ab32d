// abacor-idle-rom: writes the smallest program the calculator can run, for builds
// that have no firmware yet: the reset vector leads past the vector table to a
// SLEEP and a branch back to it.
//
//   abacor-idle-rom FILE
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: abacor-idle-rom FILE\n";
        return 1;
    }
    constexpr std::uint8_t start = 0x30;  // past the interrupt vectors
    std::vector<std::uint8_t> rom(start, 0);
    rom[1] = start;                                    // reset vector: 0x0030
    rom.insert(rom.end(), {0x01, 0x80, 0x40, 0xFC});   // SLEEP; BRA back to the SLEEP
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(rom.data()), static_cast<std::streamsize>(rom.size()));
    if (!file) {
        std::cerr << "abacor-idle-rom: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
