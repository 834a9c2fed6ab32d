// The long soak: abacor-soak [minutes of machine time] [seed]. Prints the
// figures; exit status 1 if anything went wrong, 2 for bad arguments.
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "Soak.h"

int main(int argc, char** argv) {
    unsigned long minutes = 30;
    unsigned long seed = 1;
    try {
        if (argc > 3) throw std::invalid_argument("too many arguments");
        if (argc > 1) minutes = std::stoul(argv[1]);
        if (argc > 2) seed = std::stoul(argv[2]);
    } catch (const std::exception&) {
        std::cerr << "usage: abacor-soak [minutes] [seed]\n";
        return 2;
    }
    Soak soak(builtFirmware(), static_cast<std::uint32_t>(seed));
    const SoakFigures figures = soak.run(minutes * 60 * 8'000'000ull, ~0ull);
    std::cout << describeFigures(figures);
    return figures.faults.empty() ? 0 : 1;
}
