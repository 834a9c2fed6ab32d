/*
 * Decodes UTF-8 from the start, and after any bad byte moves on by exactly one position and tries
 * the next byte as a lead.
 */
#include "frontpanel/Utf8.h"

namespace {

// The length of the UTF-8 sequence that starts with this byte; 0 if no
// sequence starts with it.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::vector<char32_t> codePoints(std::string_view utf8) {
    std::vector<char32_t> characters;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = sequenceLength(lead);
        // A sequence cut off by the end of the text loses only its lead byte; the bytes after it
        // are then tried as leads of their own.
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            ++i;
            continue;
        }
        // The lead keeps 6 - length payload bits: for length 3, 0x7F >> 3 = 0x0F keeps its low
        // four bits.
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        bool wellFormed = true;
        for (int k = 1; k < length && wellFormed; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            wellFormed = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3Fu);
        }
        // Only the lead is skipped, so the byte that broke the sequence can begin the next
        // character.
        if (!wellFormed) {
            ++i;
            continue;
        }
        characters.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return characters;
}
