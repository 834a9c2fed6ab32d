/*
 * Turns the display into clipboard text. describeDisplay gives the number followed by the
 * bracketed annunciators, and displayedNumber splits the two and refuses an ERROR display. Without
 * SCI it strips a leading name and cleans up the number. Under SCI it cuts the last exponentWidth
 * characters off as the exponent and joins the mantissa and exponent with 'E'.
 */
#include "frontpanel/ClipboardNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "frontpanel/DisplayText.h"
#include "frontpanel/ScientificForm.h"

namespace {

constexpr std::size_t exponentWidth = exponentPlaces;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isDigit); }

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// "-1,264.14" as "-1264.14", "12." as "12"; nothing unless it reads [-]digits[.digits].
std::optional<std::string> plainMantissa(std::string_view shown) {
    std::string plain;
    for (char c : shown)
        if (c != ',') plain += c;
    if (!plain.empty() && plain.back() == '.') plain.pop_back();
    // The optional leading minus is skipped for the digit checks but stays in the result.
    const std::string_view unsigned_ = std::string_view(plain).substr(plain.starts_with('-') ? 1 : 0);
    const std::size_t point = unsigned_.find('.');
    // With no point, substr(0, npos) checks the whole rest. An empty integer part fails, so ".5",
    // "-" and "" all give nothing.
    if (!allDigits(unsigned_.substr(0, point))) return std::nullopt;
    if (point != std::string_view::npos && !allDigits(unsigned_.substr(point + 1))) return std::nullopt;
    return plain;
}

// "-05" as "-5", "15" as "15".
std::optional<std::string> plainExponent(std::string_view shown) {
    const bool negative = shown.starts_with('-');
    std::string_view digits = shown.substr(negative ? 1 : 0);
    if (!allDigits(digits)) return std::nullopt;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    std::string plain(negative ? "-" : "");
    plain += digits;
    return plain;
}

// The display without the name that may stand in its leftmost digits beside the
// value ("Int", "CF3", "n12"): letters, perhaps digits, then a blank or the
// value's minus.
std::string_view withoutName(std::string_view text) {
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    std::size_t end = 0;
    while (end < text.size() && letter(text[end])) ++end;
    if (end == 0) return text;
    while (end < text.size() && isDigit(text[end])) ++end;
    // A name must be followed by a blank or a minus. "Error" is all letters, so it comes back
    // whole and then fails in plainMantissa.
    if (end == text.size() || (text[end] != ' ' && text[end] != '-')) return text;
    return trimmed(text.substr(end));
}

// Whether a list of annunciator names, one space between them, holds this name.
bool named(std::string_view names, std::string_view name) {
    // After the last name, space is npos and npos + 1 wraps to 0, so the final remove_prefix
    // removes nothing before the loop ends.
    for (std::size_t space = 0; space != std::string_view::npos; names.remove_prefix(space + 1)) {
        space = names.find(' ');
        if (names.substr(0, space) == name) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> displayedNumber(const DisplayImage& display) {
    const std::string text = describeDisplay(display);
    const std::size_t bracket = text.find('[');
    const std::string_view number = trimmed(std::string_view(text).substr(0, bracket));
    // For "-1,234.56 [SHIFT BEGIN]" the bracket is at 10, so the number is "-1,234.56" and the
    // annunciators are the text between the brackets, "SHIFT BEGIN". Without a bracket, substr(0,
    // npos) makes the whole text the number.
    const std::string_view annunciators = bracket == std::string::npos ? "" : std::string_view(text).substr(bracket + 1, text.size() - bracket - 2);
    if (number.empty() || named(annunciators, "ERROR")) return std::nullopt;
    if (!named(annunciators, "SCI")) return plainMantissa(withoutName(number));
    // Under SCI the last exponentWidth characters are the exponent, so a text no longer than that
    // cannot hold both parts.
    if (number.size() <= exponentWidth) return std::nullopt;
    const auto mantissa = plainMantissa(trimmed(number.substr(0, number.size() - exponentWidth)));
    const auto exponent = plainExponent(trimmed(number.substr(number.size() - exponentWidth)));
    if (!mantissa || !exponent) return std::nullopt;
    std::string scientific = *mantissa;
    scientific += 'E';
    // A mantissa of "1.23" and an exponent of "15" give "1.23E15".
    scientific += *exponent;
    return scientific;
}
