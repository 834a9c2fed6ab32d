#include "frontpanel/PastedNumber.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "frontpanel/FaceplateTables.h"
#include "frontpanel/Utf8.h"

namespace {

// A digit grouping written with a space or an apostrophe, once the text is
// plain ASCII.
constexpr char groupMark = '_';

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isDigit); }

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x2009 || c == 0x202F; }

// The text in ASCII: blanks and apostrophes between other characters become
// group marks, the minus sign '-'; nothing when another character is not ASCII.
std::optional<std::string> plainText(std::string_view utf8) {
    std::vector<char32_t> codes = codePoints(utf8);
    while (!codes.empty() && isBlank(codes.front())) codes.erase(codes.begin());
    while (!codes.empty() && isBlank(codes.back())) codes.pop_back();
    std::string plain;
    for (const char32_t c : codes) {
        if (isBlank(c) || c == '\'' || c == 0x2019)
            plain += groupMark;
        else if (c == 0x2212)
            plain += '-';
        else if (c < 0x80)
            plain += static_cast<char>(c);
        else
            return std::nullopt;
    }
    return plain;
}

// The digits of a mantissa such as "1,234.56" or "1 234,56" without their
// groupings, and how many of them stand before its decimal separator.
struct Mantissa {
    std::string digits;
    int pointAt = 0;
};

std::optional<Mantissa> readMantissa(std::string_view text, bool decimalComma) {
    const std::size_t points = std::count(text.begin(), text.end(), '.');
    const std::size_t commas = std::count(text.begin(), text.end(), ',');
    // The decimal separator: the later of a point and a comma when both are
    // there; a single point; a single comma unless it groups three digits.
    char decimal = 0;
    if (points > 0 && commas > 0) {
        decimal = text.rfind('.') > text.rfind(',') ? '.' : ',';
    } else if (points == 1) {
        decimal = '.';
    } else if (commas == 1) {
        const std::size_t comma = text.find(',');
        const bool groupsThree = text.size() - comma - 1 == 3 && allDigits(text.substr(comma + 1));
        decimal = decimalComma || !groupsThree ? ',' : 0;
    }
    if (decimal != 0 && std::count(text.begin(), text.end(), decimal) > 1) return std::nullopt;
    const std::size_t point = decimal != 0 ? text.find(decimal) : text.size();
    const std::string_view integer = text.substr(0, point);
    const std::string_view fraction = point < text.size() ? text.substr(point + 1) : std::string_view();
    // "5." is a number as the display writes it; "5," is not.
    if (fraction.empty() ? decimal == ',' : !allDigits(fraction)) return std::nullopt;

    // Groupings only between digits of the integer part, three digits a group
    // after the first.
    Mantissa mantissa;
    std::size_t groupStart = 0;
    bool grouped = false;
    for (std::size_t i = 0; i <= integer.size(); ++i) {
        if (i < integer.size() && isDigit(integer[i])) continue;
        if (i < integer.size() && integer[i] != groupMark && integer[i] != ',' && integer[i] != '.') return std::nullopt;
        const std::size_t length = i - groupStart;
        if (length == 0 ? i < integer.size() || grouped : grouped ? length != 3 : length > 3 && i < integer.size()) return std::nullopt;
        mantissa.digits += integer.substr(groupStart, length);
        grouped = grouped || i < integer.size();
        groupStart = i + 1;
    }
    if (mantissa.digits.empty() && fraction.empty()) return std::nullopt;
    mantissa.pointAt = static_cast<int>(mantissa.digits.size());
    mantissa.digits += fraction;
    return mantissa;
}

// Adds one to the last digit, carrying; true when a digit was added in front.
bool incremented(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

KeyCode digitKeyCode(char digit) { return keyCodeNamed(std::string("DIGIT_") + digit); }

}  // namespace

std::variant<std::vector<KeyCode>, PasteRefusal> keyCodesForNumber(std::string_view text, bool decimalComma) {
    const std::optional<std::string> plain = plainText(text);
    if (!plain) return PasteRefusal::NotANumber;
    std::string_view number = *plain;
    const bool negative = number.starts_with('-');
    if (negative || number.starts_with('+')) number.remove_prefix(1);

    int exponent = 0;
    if (const std::size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
        std::string_view power = number.substr(e + 1);
        const bool negativePower = power.starts_with('-');
        if (negativePower || power.starts_with('+')) power.remove_prefix(1);
        if (!allDigits(power) || power.size() > 3) return PasteRefusal::NotANumber;
        std::from_chars(power.data(), power.data() + power.size(), exponent);
        if (negativePower) exponent = -exponent;
        number = number.substr(0, e);
    }
    const std::optional<Mantissa> mantissa = readMantissa(number, decimalComma);
    if (!mantissa) return PasteRefusal::NotANumber;

    // The value is 0.digits × 10^pointAt once the leading zeros are gone.
    std::string digits = mantissa->digits;
    int pointAt = mantissa->pointAt + exponent;
    while (!digits.empty() && digits.front() == '0') {
        digits.erase(0, 1);
        --pointAt;
    }
    if (digits.empty()) return std::vector<KeyCode>{digitKeyCode('0')};

    // As many digits as the display shows, at least one before the point:
    // the digits kept end at the last decimal place left.
    const int places = lcdDigitCount();
    if (pointAt > places) return PasteRefusal::TooLarge;
    const int keep = pointAt + places - std::max(pointAt, 1);
    if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = keep >= 0 && digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
        if (roundUp && incremented(digits)) ++pointAt;
        if (pointAt > places) return PasteRefusal::TooLarge;
    }
    while (!digits.empty() && digits.back() == '0' && pointAt < static_cast<int>(digits.size())) digits.pop_back();
    while (!digits.empty() && digits.front() == '0') {
        digits.erase(0, 1);
        --pointAt;
    }
    if (digits.empty()) return PasteRefusal::TooSmall;

    // Typed: the integer digits ("0" when there are none), then the point and
    // the fraction digits.
    const int size = static_cast<int>(digits.size());
    const int integerDigits = std::max(pointAt, 0);
    const int fractionDigits = std::max(size - pointAt, 0);
    std::string typed = integerDigits == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(std::min(pointAt, size)));
    typed.append(static_cast<std::size_t>(std::max(pointAt - size, 0)), '0');
    if (fractionDigits > 0) {
        typed += '.';
        typed.append(static_cast<std::size_t>(std::max(-pointAt, 0)), '0');
        typed += digits.substr(static_cast<std::size_t>(integerDigits));
    }

    std::vector<KeyCode> keys;
    for (const char c : typed) keys.push_back(c == '.' ? keyCodeNamed("POINT") : digitKeyCode(c));
    if (negative) keys.push_back(keyCodeNamed("CHANGE_SIGN"));
    return keys;
}
