#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// A table of key sequences and the display text each must give, as
// key_sequences.py writes it: one case a line, keys, a tab, the display.
struct KeySequenceCase {
    int line;
    std::string keys;
    std::string display;
};

std::vector<KeySequenceCase> loadKeySequences(const std::string& path);

// For parameterised tests over the table: cases are named by their line.
void PrintTo(const KeySequenceCase& sequence, std::ostream* out);
std::string keySequenceCaseName(const testing::TestParamInfo<KeySequenceCase>& info);

// The key numbers of a sequence: tokens separated by spaces, each a label
// printed on a key ("SHIFT", "x↔y", "÷") or a run of characters that the PC
// keyboard types ("12.5", "*"). Throws std::invalid_argument for a token that
// names no key.
std::vector<int> keyNumbers(const std::string& keys);
