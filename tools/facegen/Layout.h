#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DisplayImage.h"
#include "core/KeyCode.h"

// The calculator's face as written in resources/faceplate.layout: every shape,
// key and display segment, in faceplate pixels.
namespace face {

constexpr int segmentCount = displaySegmentCount;

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

struct KeyStyle {
    std::string name;
    Colour face;
    Colour label;
    int labelSize = 12;
};

struct Key {
    KeyCode keyCode;
    int style = 0;          // index into Layout::styles
    std::string label;      // UTF-8, ^ raises the next character
    std::string shifted;    // empty: no shifted function
    std::string typed;      // characters that press the key, may be empty
    int functionKey = 0;    // n: the PC's function key Fn presses it; 0 none
    std::string name;       // identifier of the primary function
    std::string shiftedName;
};

struct TextItem {
    std::string text;
    int left = 0;
    int top = 0;
    int size = 10;
    int spacing = 0;  // extra pixels between letters
};

struct DigitGeometry {
    int count = 0;
    int left = 0;
    int top = 0;
    int pitch = 0;
    int width = 0;
    int height = 0;
    int stroke = 0;
    int slant = 0;  // the top of a digit leans this many pixels to the right
};

struct AnnunciatorRow {
    int top = 0;
    int left = 0;
    int right = 0;
    std::vector<std::string> names;
};

// The parts of one digit, in the order of its segment names (d0.a ... d0.comma).
enum class DigitPart : std::uint8_t { A, B, C, D, E, F, G, Point, Comma };
constexpr int digitPartCount = 9;
inline constexpr const char* digitPartNames[digitPartCount] = {"a", "b", "c", "d", "e", "f", "g", "point", "comma"};

// What one display segment is.
struct SegmentRole {
    enum class Kind : std::uint8_t { DigitSegment, Minus, Annunciator };
    Kind kind = Kind::Minus;
    int digit = 0;                    // DigitSegment
    DigitPart part = DigitPart::A;    // DigitSegment
    std::string annunciator;          // Annunciator: its text, which is also its name
};

struct Layout {
    int width = 0;
    int height = 0;
    int outlineRadius = 0;
    Box close;
    int closeInner = 0;
    Box emblem;
    Box display;
    Box bezel;
    int bezelRadius = 0;
    int panelEnd = 0;
    TextItem title;
    TextItem subtitle;

    Colour bodyColour;
    Colour panelTop;
    Colour panelBottom;
    Colour bezelColour;
    Colour lcdColour;
    Colour ghostColour;
    Colour litColour;
    Colour titleColour;
    Colour shiftedColour;
    int shiftedSize = 9;

    std::array<int, Keys::columns> columnLeft{};
    int keyWidth = 0;
    std::array<int, Keys::rows> rowTop{};
    std::array<int, Keys::rows> rowHeight{};
    int keyRadius = 0;
    std::vector<KeyStyle> styles;
    std::vector<Key> keys;  // by KeyIndex

    DigitGeometry digits;
    Box minus;
    std::vector<AnnunciatorRow> annunciatorRows;
    std::array<SegmentRole, segmentCount> segments;

    // The cap of a key.
    Box keyBox(KeyIndex key) const;
};

struct ParseResult {
    std::optional<Layout> layout;
    std::string error;  // "line N: ..." when layout is empty
};

// Reads and checks a layout: every value present, every key in KeyIndex order, all
// segments named exactly once.
ParseResult parseLayout(const std::string& text);

// Segment names as the layout writes them: "d3.point", "minus", "SHIFT".
std::string segmentName(const SegmentRole& role);

}  // namespace face
