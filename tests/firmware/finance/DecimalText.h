#pragma once
// Decimals written as the reference table writes them, for readable tests.
#include <stdexcept>
#include <string>

#include "decimal_case.h"

inline decimal number(const std::string& text) {
    decimal value;
    if (!decimal_case_read(text.c_str(), &value)) throw std::invalid_argument("not a number: " + text);
    return value;
}

inline std::string text(const decimal& value) {
    char written[24];
    decimal_case_format(&value, written);
    return written;
}
