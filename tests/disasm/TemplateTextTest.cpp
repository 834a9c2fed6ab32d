/*
 * Checks expandTemplate, which replaces each %n with the nth argument (counting from 1), formatted
 * by the printf-like style between the bangs that may follow it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "disasm/TemplateText.h"

namespace {

std::string expand(std::string_view pattern, std::vector<FormatArgument> arguments) {
    return expandTemplate(pattern, arguments);
}

TEST(TemplateText, NumberStyles) {
    EXPECT_EQ(expand("%1!04X!", {std::uint16_t{0xAB}}), "00AB");
    EXPECT_EQ(expand("%1!04X!", {std::uint16_t{0xBEEF}}), "BEEF");
    EXPECT_EQ(expand("#%1!02X!h", {std::uint8_t{0x5}}), "#05h");
    EXPECT_EQ(expand("%1!u!", {std::uint8_t{200}}), "200");
    EXPECT_EQ(expand("%1!i!", {std::int8_t{-128}}), "-128");
    EXPECT_EQ(expand("%1!i!", {std::int8_t{127}}), "127");
    // With no style, a signed byte still prints as signed: -3, not 253.
    EXPECT_EQ(expand("%1", {std::int8_t{-3}}), "-3");
}

TEST(TemplateText, TextInsertsInAnyOrder) {
    EXPECT_EQ(expand("r%1, r%2", {"0h", "7l"}), "r0h, r7l");
    EXPECT_EQ(expand("%2-%1", {"a", "b"}), "b-a");
    EXPECT_EQ(expand("@(%1!04X!h,r%2!u!), r%3", {std::uint16_t{0x12}, 3, "4l"}),
              "@(0012h,r3), r4l");
}

TEST(TemplateText, LiteralsAndLooseEnds) {
    EXPECT_EQ(expand("h#@+-(),: x", {}), "h#@+-(),: x");
    // A % with no digit after it, even at the end of the pattern, stays as written.
    EXPECT_EQ(expand("100% %a %", {}), "100% %a %");
    // A placeholder numbered past the arguments given expands to nothing.
    EXPECT_EQ(expand("[%2]", {"only one"}), "[]");
    EXPECT_EQ(expand("#%1!u!:x, @%2!02X!h:8", {5, 0xC4}), "#5:x, @C4h:8");
}

}  // namespace
