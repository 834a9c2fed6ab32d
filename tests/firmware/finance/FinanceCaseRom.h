#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The financial functions built for the H8/300 (finance_case_rom.c), run on
// the emulated chip for one case of the reference table at a time.
class FinanceCaseRom {
public:
    // Throws std::runtime_error when the image or one of its symbols is missing.
    FinanceCaseRom(const std::string& romPath, const std::string& symbolPath);

    struct Run {
        bool finished = false;            // the program solved the case and halted
        std::string result;               // as the table writes numbers, or the error's name
        std::uint64_t solveStates = 0;    // the states of the solution alone
        std::uint64_t longestUnasked = 0; // the longest stretch of it without a stop question
        std::uint16_t lowestStack = 0xFFFF;
    };
    Run run(int caseNumber) const;

    std::size_t imageSize() const { return image.size(); }

private:
    std::vector<std::uint8_t> image;
    std::uint16_t number, waiting, given, result, mark;
};
