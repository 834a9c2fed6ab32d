#include "frontpanel/PastedNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "frontpanel/FaceplateTables.h"
#include "frontpanel/ScientificForm.h"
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

// A number as 0.digits × 10^pointAt, its first digit not zero.
struct Significant {
    std::string digits;
    int pointAt = 0;
};

// The number with its first `keep` digits (none when keep is not above 0),
// rounded half away from zero, as the calculator rounds; no zero last.
Significant rounded(Significant number, int keep) {
    if (keep < static_cast<int>(number.digits.size())) {
        const bool roundUp = keep >= 0 && number.digits[static_cast<std::size_t>(keep)] >= '5';
        number.digits.resize(static_cast<std::size_t>(std::max(keep, 0)));
        if (roundUp && incremented(number.digits)) ++number.pointAt;
    }
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    return number;
}

// As the display writes it without an exponent: the integer digits ("0" when
// there are none), then the point and the fraction digits.
std::string fixedForm(const Significant& number) {
    const std::string& digits = number.digits;
    const int pointAt = number.pointAt;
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
    return typed;
}

KeyCode digitKeyCode(char digit) { return keyCodeNamed(std::string("DIGIT_") + digit); }

void typeDigits(std::vector<KeyCode>& keys, std::string_view digitsAndPoint) {
    for (const char c : digitsAndPoint) keys.push_back(c == '.' ? keyCodeNamed("POINT") : digitKeyCode(c));
}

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

    Significant value{mantissa->digits, mantissa->pointAt + exponent};
    while (!value.digits.empty() && value.digits.front() == '0') {
        value.digits.erase(0, 1);
        --value.pointAt;
    }
    if (value.digits.empty()) return std::vector<KeyCode>{digitKeyCode('0')};

    const KeyCode changeSign = keyCodeNamed("CHANGE_SIGN");
    std::vector<KeyCode> keys;
    // As many digits as the display shows, at least one before the point: the
    // digits kept end at the last decimal place left. Typed so unless the
    // display cannot hold the number, or EEX would keep more of its digits.
    const int places = lcdDigitCount();
    const int mantissaPlaces = places - exponentPlaces;
    const int fixedKeep = value.pointAt + places - std::max(value.pointAt, 1);
    const Significant fixed = rounded(value, fixedKeep);
    if (fixed.pointAt <= places && fixedKeep >= std::min(static_cast<int>(value.digits.size()), mantissaPlaces)) {
        typeDigits(keys, fixedForm(fixed));
        if (negative) keys.push_back(changeSign);
        return keys;
    }

    // Otherwise the mantissa, one digit before its point, as wide as the
    // places beside the exponent (EEX is ignored after a wider one), then EEX
    // (SHIFT ±) and the exponent, whose sign ± gives after EEX.
    Significant scientific = rounded(value, mantissaPlaces);
    // Just below 1E100 the rounding would reach it: the digits as they are.
    if (scientific.pointAt - 1 > largestExponent && value.pointAt - 1 == largestExponent)
        scientific = Significant{value.digits.substr(0, static_cast<std::size_t>(mantissaPlaces)), value.pointAt};
    const int power = scientific.pointAt - 1;
    if (power > largestExponent) return PasteRefusal::TooLarge;
    if (power < -largestExponent) return PasteRefusal::TooSmall;
    typeDigits(keys, scientific.digits.substr(0, 1));
    if (scientific.digits.size() > 1) typeDigits(keys, "." + scientific.digits.substr(1));
    if (negative) keys.push_back(changeSign);
    keys.push_back(keyCodeNamed("SHIFT"));
    keys.push_back(changeSign);
    typeDigits(keys, std::to_string(std::abs(power)));
    if (power < 0) keys.push_back(changeSign);
    return keys;
}
