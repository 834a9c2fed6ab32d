/*
 * Rewrites command-line text so a message can quote it: printable walks it one character at a time
 * with characterAt, which trusts a byte run only when sequenceLength finds a well-formed UTF-8
 * sequence there, and escapes what a terminal would act on.
 */
#include "runner/PrintableText.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is not UTF-8.
    if (text.size() - at < length) return 0;
    // For lead F4 the second byte must be 80 to 8F, so F4 90 80 80 gives 0.
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

// U+0080 to U+009F, the C1 controls: a terminal acts on some of them.
bool isC1Control(std::string_view sequence) {
    return sequence.size() == 2 && static_cast<std::uint8_t>(sequence[0]) == 0xC2 &&
           static_cast<std::uint8_t>(sequence[1]) < 0xA0;
}

std::string escaped(std::uint8_t byte) {
    char text[5];
    // Four characters and the terminating NUL fill the buffer exactly.
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

}  // namespace

// Requires at below text.size(), since the lead byte is read directly.
std::string_view characterAt(std::string_view text, std::size_t at) {
    const std::size_t length = sequenceLength(text, at);
    return text.substr(at, length == 0 ? 1 : length);
}

std::string printable(std::string_view text) {
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = characterAt(text, at);
        const auto first = static_cast<std::uint8_t>(character[0]);
        const bool noUtf8 = first >= 0x80 && sequenceLength(text, at) == 0;
        if (character == "\\") {
            shown += "\\\\";
        } else if (first < 0x20 || first == 0x7F || noUtf8 || isC1Control(character)) {
            for (char byte : character) shown += escaped(static_cast<std::uint8_t>(byte));
        } else {
            shown += character;
        }
        at += character.size();
    }
    return shown;
}
