/*
 * Checks the table of key faces against the keyboard input mapping. It covers key codes in
 * keyIndex order, the characters each key types, which keys F2, F9 and F4 reach, and agreement
 * with CharacterTable for every byte value. It also covers printed labels and that shifted labels
 * and shifted names come in pairs. Each test reads keyFaces() and compares it with literal
 * expectations written here.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontpanel/CharacterTable.h"
#include "frontpanel/FaceplateTables.h"

namespace {

// The characters that press each key, as the input mapping defines them.
struct Typed {
    int keyCode;
    const char* characters;
};

// There are 40 entries in keyIndex order, five per row. The key code's tens digit is the column (1
// to 5) and its units digit is the row (1 to 8). Codes 15, 16 and 17 type no character.
constexpr Typed typedCharacters[] = {
    {11, "Nn"}, {21, "Ii"}, {31, "Pp"}, {41, "Tt"}, {51, "Ff"},
    {12, "\r"}, {22, "Uu"}, {32, "Cc"}, {42, "Rr"}, {52, "Mm"},
    {13, "Kk"}, {23, "%"},  {33, "J"},  {43, "S"},  {53, "\b"},
    {14, "\t"}, {24, "Ww"}, {34, "Xx"}, {44, "Yy"}, {54, "Zz"},
    {15, ""},   {25, "7"},  {35, "8"},  {45, "9"},  {55, "/"},
    {16, ""},   {26, "4"},  {36, "5"},  {46, "6"},  {56, "*"},
    {17, ""},   {27, "1"},  {37, "2"},  {47, "3"},  {57, "-"},
    {18, "\x1b"}, {28, "0"}, {38, "."}, {48, "="},  {58, "+"},
};

TEST(KeyboardFace, KeysAreInKeyIndexOrderWithTheirTypedCharacters) {
    const auto keys = keyFaces();
    for (int i = 0; i < Keys::count; ++i) {
        const KeyFace& key = keys[static_cast<std::size_t>(i)];
        // This rebuilds the code from the index. For i = 7: (7 % 5 + 1) * 10 + 7 / 5 + 1 = 30 + 2
        // = 32.
        EXPECT_EQ(key.keyCode.value, (i % 5 + 1) * 10 + i / 5 + 1) << i;
        EXPECT_STREQ(key.typed, typedCharacters[i].characters) << "key " << key.keyCode.value;
    }
}

// The keys with no character have function keys: the ones people guess.
TEST(KeyboardFace, ShiftChangeSignAndDispHaveFunctionKeys) {
    for (const KeyFace& key : keyFaces()) {
        // Code 15 maps to F2, 16 to F9 and 17 to F4. Every other key expects no function key (0).
        const int expected = key.keyCode.value == 15 ? 2 : key.keyCode.value == 16 ? 9 : key.keyCode.value == 17 ? 4 : 0;
        EXPECT_EQ(key.functionKey, expected) << key.keyCode.value;
        // A key with neither a typed character nor a function key could not be pressed from the
        // keyboard.
        EXPECT_TRUE(*key.typed != '\0' || key.functionKey != 0) << "key " << key.keyCode.value << " cannot be reached from the keyboard";
    }
}

// The face and the front panel's keyboard mapping name the same key for every character.
TEST(KeyboardFace, TypedCharactersAgreeWithTheCharacterTable) {
    const CharacterTable table;
    for (unsigned character = 0; character < 256; ++character) {
        int printedOn = 0;
        for (const KeyFace& key : keyFaces()) {
            // Character 0 is never matched, so the table must give code 0 for it. A character that
            // no key types leaves printedOn at 0 as well. If two keys typed the same character,
            // the later key would win.
            if (character != 0 && std::string(key.typed).find(static_cast<char>(character)) != std::string::npos) printedOn = key.keyCode.value;
        }
        EXPECT_EQ(table.keyCodeFor(character).value, printedOn) << "character " << character;
    }
}

// The labels that make the typed characters make sense.
TEST(KeyboardFace, LabelsMatchTheirCharacters) {
    struct Label {
        int keyCode;
        const char* label;
    };
    const Label labels[] = {
        {11, "N"},    {21, "I/YR"},  {31, "PV"}, {41, "PMT"}, {51, "FV"},  {12, "INPUT"}, {32, "CFj"}, {42, "RCL"},
        {23, "%"},    {33, "Nj"},    {43, "STO"}, {53, "←"},  {18, "ON/C"}, {15, "SHIFT"}, {16, "±"},  {25, "7"},
        {55, "÷"},    {56, "×"},     {57, "−"},  {58, "+"},   {48, "="},   {38, "."},     {28, "0"},
    };
    for (const Label& expected : labels) {
        // This is the inverse of the code formula. Code 52 gives (2 - 1) * 5 + 5 - 1 = 9, the
        // index used below.
        const int index = (expected.keyCode % 10 - 1) * 5 + expected.keyCode / 10 - 1;
        EXPECT_STREQ(keyFaces()[static_cast<std::size_t>(index)].label, expected.label) << expected.keyCode;
    }
    const std::string memory = keyFaces()[9].label;  // KeyCode 52, typed M
    // Only the first character of the memory key's label is fixed.
    EXPECT_EQ(memory.front(), 'M');
}

TEST(KeyboardFace, EveryShiftedLabelHasAFunctionName) {
    for (const KeyFace& key : keyFaces()) {
        EXPECT_NE(std::string(key.label), "") << key.keyCode.value;
        EXPECT_NE(std::string(key.name), "") << key.keyCode.value;
        // A shifted label and a shifted name must be either both present or both empty.
        EXPECT_EQ(std::string(key.shifted).empty(), std::string(key.shiftedName).empty()) << key.keyCode.value;
    }
}

}  // namespace
