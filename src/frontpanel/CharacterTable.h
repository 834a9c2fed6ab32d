#pragma once
#include <array>
#include <cstdint>

#include "frontpanel/FaceplateTables.h"

// Which key a typed PC character presses, as a KeyCode; KeyCode 0 for none. The
// characters are the `typed` column of resources/faceplate.layout, which
// reaches the program as keyFaces().
class CharacterTable {
public:
    CharacterTable() {
        for (const KeyFace& key : keyFaces())
            for (const char* c = key.typed; *c; ++c) table[static_cast<std::uint8_t>(*c)] = key.keyCode;
    }

    // Only the low 8 bits of the character code count.
    KeyCode keyCodeFor(unsigned character) const { return table[character & 0xFF]; }

private:
    std::array<KeyCode, 256> table{};
};
