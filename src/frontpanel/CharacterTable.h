#pragma once
#include <array>
#include <cstdint>

// Which key a typed PC character presses, as a KeyCode; 0 for none.
// Lower-case "j" and "s" press nothing; keys 15, 16 and 17 have no character.
class CharacterTable {
public:
    constexpr CharacterTable() {
        struct Entry {
            int keyCode;
            const char* characters;
        };
        constexpr Entry entries[] = {
            {11, "Nn"}, {21, "Ii"}, {31, "Pp"}, {41, "Tt"}, {51, "Ff"},
            {12, "\r"}, {22, "Uu"}, {32, "Cc"}, {42, "Rr"}, {52, "Mm"},
            {13, "Kk"}, {23, "%"},  {33, "J"},  {43, "S"},  {53, "\b"},
            {14, "\t"}, {24, "Ww"}, {34, "Xx"}, {44, "Yy"}, {54, "Zz"},
            {25, "7"},  {35, "8"},  {45, "9"},  {55, "/"},
            {26, "4"},  {36, "5"},  {46, "6"},  {56, "*"},
            {27, "1"},  {37, "2"},  {47, "3"},  {57, "-"},
            {18, "\x1b"}, {28, "0"}, {38, "."}, {48, "="}, {58, "+"},
        };
        for (const Entry& entry : entries)
            for (const char* c = entry.characters; *c; ++c) table[static_cast<std::uint8_t>(*c)] = entry.keyCode;
    }

    // Only the low 8 bits of the character code count.
    constexpr int keyCodeFor(unsigned character) const { return table[character & 0xFF]; }

private:
    std::array<int, 256> table{};
};
