/*
 * Expands listing templates by copying characters and replacing each insert %1 to %9 with its
 * argument, formatted by the style named between exclamation marks.
 */
#include "disasm/TemplateText.h"

#include <cstdio>

namespace {

void appendHex(std::string& out, std::int64_t number, int digits) {
    char digitsText[24];
    // digits is only a minimum width: 0x1A with 4 prints "001A", and a negative number, cast to
    // unsigned, prints all 16 hex digits.
    std::snprintf(digitsText, sizeof digitsText, "%0*llX", digits,
                  static_cast<unsigned long long>(number));
    out += digitsText;
}

void appendArgument(std::string& out, const FormatArgument& argument, std::string_view style) {
    // A text argument ignores any style; the "i" style and an empty style both fall through to
    // signed decimal.
    if (argument.text != nullptr) {
        out += argument.text;
    } else if (style == "04X") {
        appendHex(out, argument.number, 4);
    } else if (style == "02X") {
        appendHex(out, argument.number, 2);
    } else if (style == "u") {
        out += std::to_string(static_cast<std::uint64_t>(argument.number));
    } else {
        out += std::to_string(argument.number);
    }
}

}  // namespace

std::string expandTemplate(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const bool isInsert = pattern[i] == '%' && i + 1 < pattern.size() &&
                              pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        if (!isInsert) {
            out += pattern[i++];
            continue;
        }
        const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
        i += 2;
        std::string_view style;
        if (i < pattern.size() && pattern[i] == '!') {
            // Without a closing '!' the style stays empty, and the '!' is copied as plain text on
            // the next pass of the loop.
            const std::size_t close = pattern.find('!', i + 1);
            if (close != std::string_view::npos) {
                style = pattern.substr(i + 1, close - i - 1);
                i = close + 1;
            }
        }
        if (index < arguments.size()) appendArgument(out, arguments[index], style);
    }
    return out;
}
