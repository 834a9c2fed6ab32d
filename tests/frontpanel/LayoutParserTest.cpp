#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Layout.h"
#include "TestFiles.h"

namespace {

std::string layoutText() {
    std::ifstream file(layoutFile, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The layout with the first line starting with `line` replaced (or removed when replacement is empty).
std::string edited(const std::string& line, const std::string& replacement) {
    std::string text = layoutText();
    const std::size_t at = text.find("\n" + line);
    if (at == std::string::npos) return "";
    const std::size_t end = text.find('\n', at + 1);
    text.replace(at + 1, end - at - 1, replacement);
    return text;
}

TEST(LayoutParser, TheLayoutReads) {
    const face::ParseResult parsed = face::parseLayout(layoutText());
    ASSERT_TRUE(parsed.layout) << parsed.error;
    const face::Layout& layout = *parsed.layout;
    EXPECT_EQ(layout.width, 312);
    EXPECT_EQ(layout.height, 560);
    EXPECT_EQ(layout.keys.size(), 40u);
    EXPECT_EQ(layout.display.left, 41);
    EXPECT_EQ(layout.display.width, 230);
    EXPECT_EQ(layout.keys[35].typed, "\x1b");
    EXPECT_EQ(layout.keys[34].typed, "-");
    EXPECT_EQ(layout.keys[20].typed, "");
}

TEST(LayoutParser, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* line;
        const char* replacement;
        const char* error;
    };
    const Case cases[] = {
        {"faceplate", "", "\"faceplate\" is missing"},
        {"display", "display 41 62 230", "missing value"},
        {"display", "display 41 62 0 63", "positive width"},
        {"lcd-colour", "lcd-colour #c4ccbz", "not a colour"},
        {"key 21", "key 31  tvm    PV      BEG/END     Pp     PV            BEGIN_END", "out of keyIndex order"},
        {"key 21", "key 21  plain  I/YR    P/YR        Ii     I_YR          P_YR", "unknown style"},
        {"key 21", "key 21  tvm    I/YR    P/YR        <F1>   I_YR          P_YR", "unknown control"},
        {"key 21", "key 21  tvm    I/YR    P/YR        Ii     I_YR          -", "shifted name"},
        {"byte 15", "byte 15   PV PMT FV P/YR CF NPV IRR SHIFT", "numbered twice"},
        {"byte 15", "byte 15   PV PMT FV P/YR CF NPV IRR d12.a", "names no segment"},
        {"byte 15", "byte 15   PV PMT FV P/YR CF NPV IRR", "8 segments"},
        {"byte 15", "byte 15   PV PMT FV P/YR CF NPV IRR BATTERY", "neither"},
        {"byte 15", "", "must be numbered"},
        {"title", "title \"ABACOR 24 15 size 21 spacing 3", "unterminated"},
        {"minus", "minus 48 89 9 3\nminus 48 89 9 3", "given twice"},
        {"minus", "minu 48 89 9 3", "unknown keyword"},
    };
    for (const Case& c : cases) {
        const std::string text = edited(c.line, c.replacement);
        ASSERT_FALSE(text.empty()) << c.line;
        const face::ParseResult parsed = face::parseLayout(text);
        EXPECT_FALSE(parsed.layout) << c.line << " -> " << c.replacement;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
    }
}

}  // namespace
