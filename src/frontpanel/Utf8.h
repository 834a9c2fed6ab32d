#pragma once
#include <string_view>
#include <vector>

// The code points of UTF-8 text. A byte that does not belong to a
// well-formed sequence is skipped.
std::vector<char32_t> codePoints(std::string_view utf8);
