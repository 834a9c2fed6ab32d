/*
 * Reads the real layout file, checks values parsed from it, and then breaks it one line at a time.
 * edited() swaps the first line beginning with a given prefix for a replacement. parseLayout must
 * refuse each broken text with a message containing the expected fragment. The last test uses
 * edits that still parse, and buildFaceShapes must then refuse to build shapes from them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "FaceShapes.h"
#include "Layout.h"
#include "TestFiles.h"

namespace {

std::string layoutText() {
    // The file is read in binary so line endings reach the parser exactly as stored.
    std::ifstream file(layoutFile, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The layout with the first line starting with `line` replaced (or removed when replacement is empty).
std::string edited(const std::string& line, const std::string& replacement) {
    std::string text = layoutText();
    // Searching for a newline plus the prefix only matches at the start of a line, and never
    // matches the file's very first line.
    const std::size_t at = text.find("\n" + line);
    // An empty result tells the caller the prefix was not found. MistakesAreReportedWithTheirLine
    // asserts against it.
    if (at == std::string::npos) return "";
    const std::size_t end = text.find('\n', at + 1);
    // Everything from the line's start up to its newline is replaced, and the newline is kept. An
    // empty replacement leaves a blank line. If the match is on the last line with no newline
    // after it, end is npos and replace stops at the string's end.
    text.replace(at + 1, end - at - 1, replacement);
    return text;
}

TEST(LayoutParser, TheLayoutReads) {
    const face::ParseResult parsed = face::parseLayout(layoutText());
    ASSERT_TRUE(parsed.layout) << parsed.error;
    const face::Layout& layout = *parsed.layout;
    EXPECT_EQ(layout.width, 312);
    EXPECT_EQ(layout.height, 560);
    // keys[35] is row 7, column 0 (code 18, Escape), keys[34] is code 57 and keys[20] is code 15.
    EXPECT_EQ(layout.keys.size(), 40u);
    EXPECT_EQ(layout.display.left, 41);
    EXPECT_EQ(layout.display.width, 230);
    EXPECT_EQ(layout.keys[35].typed, "\x1b");
    EXPECT_EQ(layout.keys[34].typed, "-");
    EXPECT_EQ(layout.keys[20].typed, "");
    EXPECT_EQ(layout.keys[20].functionKey, 2);  // SHIFT
    EXPECT_EQ(layout.keys[0].functionKey, 0);
}

TEST(LayoutParser, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* line;
        const char* replacement;
        const char* error;
    };
    // Each case gives the line prefix to replace, the replacement line and a fragment of the
    // expected error. The "given twice" replacement embeds a newline to add a second identical
    // line.
    const Case cases[] = {
        {"faceplate", "", "\"faceplate\" is missing"},
        {"display", "display 41 62 230", "missing value"},
        {"display", "display 41 62 0 63", "positive width"},
        {"lcd-colour", "lcd-colour #c4ccbz", "not a colour"},
        {"key 21", "key 31  tvm    PV      BEG/END     Pp     PV            BEGIN_END", "out of keyIndex order"},
        {"key 21", "key 21  plain  I/YR    P/YR        Ii     I_YR          P_YR", "unknown style"},
        {"key 21", "key 21  tvm    I/YR    P/YR        <F1>   I_YR          P_YR", "not one of <F2> to <F12>"},
        {"key 21", "key 21  tvm    I/YR    P/YR        <F2>   I_YR          P_YR", "presses two keys"},
        {"key 21", "key 21  tvm    I/YR    P/YR        <FX>   I_YR          P_YR", "unknown control"},
        {"key 21", "key 21  tvm    I/YR    P/YR        Ii     I_YR          -", "shifted name"},
        {"byte 15", "byte 15   PV PMT FV P/YR CF NPV IRR SHIFT", "numbered twice"},
        {"byte 15", "byte 15   PV PMT FV P/YR CF NPV IRR d12.a", "names no segment"},
        {"byte 15", "byte 15   PV PMT FV P/YR CF NPV IRR", "8 segments"},
        {"byte 15", "byte 15   PV PMT FV P/YR CF NPV IRR BATTERY", "neither"},
        {"byte 15", "", "must be numbered"},
        {"title", "title \"ABACOR 24 15 size 21 spacing 3", "unterminated"},
        {"minus", "minus 48 89 9 3\nminus 48 89 9 3", "given twice"},
        {"minus", "minu 48 89 9 3", "unknown keyword"},
        {"annunciators-bottom", "annunciators-bottom  113 45  267     N I/YR PV PMT FV P/YR CF NPV IRR STAT SCI SHIFT", "placed twice"},
    };
    for (const Case& c : cases) {
        const std::string text = edited(c.line, c.replacement);
        ASSERT_FALSE(text.empty()) << c.line;
        const face::ParseResult parsed = face::parseLayout(text);
        EXPECT_FALSE(parsed.layout) << c.line << " -> " << c.replacement;
        // Only a fragment of the message is checked, so wording around it may change.
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

// A face that reads but cannot be drawn as a calculator is refused too.
TEST(FaceShapes, OverlapsAndStrayShapesAreRefused) {
    struct Case {
        const char* line;
        const char* replacement;
        const char* error;
    };
    // Every edit here still parses, but it draws keys, digits, annunciators or the close mark
    // where the face cannot hold them.
    const Case cases[] = {
        {"key-columns", "key-columns  17 50 133 191 249 width 46", "overlap"},
        {"key-rows", "key-rows     158 206 254 302 350 404 458 540", "outside the body"},
        {"digits", "digits       count 12 left 61 top 76 pitch 12 width 12 height 28 stroke 3 slant 2", "overlap"},
        {"minus", "minus 20 89 9 3", "outside the display"},
        {"annunciators-top", "annunciators-top     65  45  180     SHIFT BEGIN M STO RCL INPUT BUSY ERROR", "do not fit"},
        {"close", "close       283 4 11 11 inner 0", "selects no pixel"},
    };
    for (const Case& c : cases) {
        const face::ParseResult parsed = face::parseLayout(edited(c.line, c.replacement));
        // Asserting that the parse succeeds ensures the expected error comes from buildFaceShapes
        // and not from the parser.
        ASSERT_TRUE(parsed.layout) << c.line << ": " << parsed.error;
        const face::ShapesResult built = face::buildFaceShapes(*parsed.layout);
        EXPECT_FALSE(built.shapes) << c.replacement;
        EXPECT_NE(built.error.find(c.error), std::string::npos) << c.replacement << " -> " << built.error;
    }
}

}  // namespace
