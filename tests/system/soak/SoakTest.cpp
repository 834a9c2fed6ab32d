/*
 * Runs 400 random key actions with seed 1, capped at 60 s of machine time, printing the figures
 * and failing on any fault.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "Soak.h"

namespace {

TEST(Soak, FourHundredRandomKeyActions) {
    Soak soak(builtFirmware(), 1);
    const SoakFigures figures = soak.run(60 * 8'000'000ull, 400);
    std::cout << describeFigures(figures);
    EXPECT_TRUE(figures.faults.empty()) << describeFigures(figures);
}

}  // namespace
