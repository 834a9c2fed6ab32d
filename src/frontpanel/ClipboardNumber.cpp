#include "frontpanel/ClipboardNumber.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "frontpanel/DisplayText.h"
#include "frontpanel/FaceplateTables.h"

namespace {

// The exponent of the scientific form fills the rightmost digits: its minus or
// a blank, then two digits.
constexpr std::size_t exponentWidth = 3;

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
    const std::string_view unsigned_ = std::string_view(plain).substr(plain.starts_with('-') ? 1 : 0);
    const std::size_t point = unsigned_.find('.');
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

// Whether a list of annunciator names, one space between them, holds this name.
bool named(std::string_view names, std::string_view name) {
    for (std::size_t space = 0; space != std::string_view::npos; names.remove_prefix(space + 1)) {
        space = names.find(' ');
        if (names.substr(0, space) == name) return true;
    }
    return false;
}

int digitKeyCode(char digit) {
    return keyCodeNamed(std::string("DIGIT_") + digit);
}

}  // namespace

std::optional<std::string> displayedNumber(const std::uint8_t display[16]) {
    const std::string text = describeDisplay(display);
    const std::size_t bracket = text.find('[');
    const std::string_view number = trimmed(std::string_view(text).substr(0, bracket));
    const std::string_view annunciators = bracket == std::string::npos ? "" : std::string_view(text).substr(bracket + 1, text.size() - bracket - 2);
    if (number.empty()) return std::nullopt;
    if (!named(annunciators, "SCI")) return plainMantissa(number);
    if (number.size() <= exponentWidth) return std::nullopt;
    const auto mantissa = plainMantissa(trimmed(number.substr(0, number.size() - exponentWidth)));
    const auto exponent = plainExponent(trimmed(number.substr(number.size() - exponentWidth)));
    if (!mantissa || !exponent) return std::nullopt;
    std::string scientific = *mantissa;
    scientific += 'E';
    scientific += *exponent;
    return scientific;
}

std::optional<std::vector<int>> keyCodesForNumber(std::string_view text) {
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    int exponent = 0;
    const std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view power = text.substr(e + 1);
        const bool negativePower = power.starts_with('-');
        if (negativePower || power.starts_with('+')) power.remove_prefix(1);
        if (!allDigits(power) || power.size() > 3) return std::nullopt;
        std::from_chars(power.data(), power.data() + power.size(), exponent);
        if (negativePower) exponent = -exponent;
        text = text.substr(0, e);
    }

    // The digits without the point, and how many of them stand before it.
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    if (point != std::string_view::npos) digits += text.substr(point + 1);
    if (!allDigits(digits)) return std::nullopt;
    int pointAt = static_cast<int>(std::min(point, text.size())) + exponent;
    while (!digits.empty() && digits.front() == '0') {
        digits.erase(0, 1);
        --pointAt;
    }
    while (!digits.empty() && digits.back() == '0' && pointAt < static_cast<int>(digits.size())) digits.pop_back();
    if (digits.empty()) return std::vector<int>{digitKeyCode('0')};

    // Typed: the integer digits ("0" when there are none), then the point and
    // the fraction digits; as many as the display shows.
    const int size = static_cast<int>(digits.size());
    const int integerDigits = std::max(pointAt, 0);
    const int fractionDigits = std::max(size - pointAt, 0);
    if (std::max(integerDigits, 1) + fractionDigits > lcdDigitCount()) return std::nullopt;
    std::string typed = integerDigits == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(std::min(pointAt, size)));
    typed.append(static_cast<std::size_t>(std::max(pointAt - size, 0)), '0');
    if (fractionDigits > 0) {
        typed += '.';
        typed.append(static_cast<std::size_t>(std::max(-pointAt, 0)), '0');
        typed += digits.substr(static_cast<std::size_t>(integerDigits));
    }

    std::vector<int> keys;
    for (char c : typed) keys.push_back(c == '.' ? keyCodeNamed("POINT") : digitKeyCode(c));
    if (negative) keys.push_back(keyCodeNamed("CHANGE_SIGN"));
    return keys;
}
