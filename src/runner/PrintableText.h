#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Text from the command line as a message may show it: what a terminal
// would act on (control characters, bytes that are no UTF-8) written as
// \xNN, a backslash as \\, and every other character, ASCII or not, whole.
std::string printable(std::string_view text);

// The character that begins at `at`: a whole UTF-8 sequence, or one byte
// where none begins.
std::string_view characterAt(std::string_view text, std::size_t at);
