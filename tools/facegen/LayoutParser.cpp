/*
 * Parses the faceplate layout text into a Layout, one line at a time. tokenize splits each line
 * into words, and the first word picks a handler from a table. A Parser then feeds that handler
 * the remaining words in order, and end() rejects any left over. Every keyword in the table must
 * appear, and only "style", "key" and "byte" may appear more than once. Display bytes are only
 * collected while reading and are resolved into segment roles after the last line, once the digit
 * geometry and annunciator rows are known. Every problem is thrown as an exception and comes back
 * as a ParseResult error, prefixed with its line number when one applies.
 */
#include <charconv>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/KeyCode.h"
#include "Layout.h"

#include <algorithm>

namespace face {
namespace {

// The quoted flag lets optional() tell a quoted "-", which is literal text, from a bare "-", which
// means nothing.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words; "quoted words" keep their spaces. A '#' followed by a
// space or the end of the line starts a comment (colours like #27292d are words).
bool tokenize(const std::string& line, std::vector<Token>& tokens, std::string& error) {
    // Treating '\r' as a blank drops the carriage return that std::getline leaves at the end of a
    // line with CRLF endings.
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#' && (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) {
            return true;
        } else if (c == '"') {
            // A quoted word ends at the next quote, with no escapes, so it can't contain a quote;
            // "" gives an empty quoted token.
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unterminated quoted text";
                return false;
            }
            tokens.push_back({line.substr(i + 1, end - i - 1), true});
            i = end + 1;
        } else {
            // A plain word runs to the next blank, so a '#' or '"' inside it, as in ab#c, stays
            // part of the word.
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            tokens.push_back({line.substr(i, end - i), false});
            i = end;
        }
    }
    return true;
}

// Reads one line's tokens left to right, after the keyword; each reader consumes words and throws
// std::runtime_error, and parseLayout adds the line number.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : tokens(std::move(tokens)) {}

    // Lets handlers with lists of any length, such as annunciator rows and display bytes, read to
    // the end of the line.
    std::size_t remaining() const { return tokens.size() - next; }

    const Token& word() {
        // Since next starts at 1, tokens[next - 1] always exists, and the message names the last
        // word read, e.g. missing value after "size".
        if (next >= tokens.size()) throw std::runtime_error("missing value after \"" + tokens[next - 1].text + "\"");
        return tokens[next++];
    }

    int number() {
        const std::string& text = word().text;
        int value = 0;
        // from_chars in base 10 must consume the whole word, so "12px", "+5" and values outside
        // int are rejected, while "-3" is accepted.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) throw std::runtime_error("\"" + text + "\" is not a whole number");
        return value;
    }

    void keyword(const char* expected) {
        const std::string& text = word().text;
        // Only the text is compared, so a quoted word equal to the keyword passes too.
        if (text != expected) throw std::runtime_error("expected \"" + std::string(expected) + "\", found \"" + text + "\"");
    }

    Colour colour() {
        const std::string& text = word().text;
        auto hex = [&](std::size_t at) {
            int value = 0;
            const auto [end, ec] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
            if (ec != std::errc() || end != text.data() + at + 2) throw std::runtime_error("\"" + text + "\" is not a colour #rrggbb");
            return static_cast<std::uint8_t>(value);
        };
        // The length and '#' check runs before any hex() call, so hex() never reads past the word;
        // e.g. "#ff8000" gives 255, 128, 0, and upper-case digits are accepted as well.
        if (text.size() != 7 || text[0] != '#') throw std::runtime_error("\"" + text + "\" is not a colour #rrggbb");
        return {hex(1), hex(3), hex(5)};
    }

    Box box() {
        Box b;
        b.left = number();
        b.top = number();
        b.width = number();
        b.height = number();
        // Left and top may be zero or negative; only the size must be at least 1.
        if (b.width <= 0 || b.height <= 0) throw std::runtime_error("a box needs a positive width and height");
        return b;
    }

    // A bare "-" stands for nothing.
    std::string optional() {
        const Token& token = word();
        // A quoted "-" is kept as the text "-".
        return (!token.quoted && token.text == "-") ? std::string() : token.text;
    }

    void end() {
        // Runs after the handler, so surplus words are errors, e.g. "faceplate 320 480 9" fails on
        // "9".
        if (next != tokens.size()) throw std::runtime_error("unexpected \"" + tokens[next].text + "\"");
    }

private:
    std::vector<Token> tokens;
    std::size_t next = 1;  // tokens[0] is the keyword
};

// Maps the exact names to one control character. Any other word longer than one character that
// starts with '<' is rejected, so a lone "<" is typed as itself and an empty word stays empty.
std::string expandControls(const std::string& typed) {
    static const std::pair<const char*, char> controls[] = {{"<CR>", '\r'}, {"<BS>", '\b'}, {"<TAB>", '\t'}, {"<ESC>", '\x1b'}};
    for (const auto& [name, code] : controls) {
        if (typed == name) return std::string(1, code);
    }
    if (typed.size() > 1 && typed.front() == '<') throw std::runtime_error("unknown control character " + typed);
    return typed;
}

// "<F2>" to "<F12>": the function key that presses a key without a
// character. F1 is the panel's own: it shows the key hints.
std::optional<int> functionKeyNumber(const std::string& typed) {
    // E.g. "<F12>" has size 5, so the digits are substr(2, 2) = "12"; "<F>" and "<Fx>" give
    // nothing here and are then rejected by expandControls.
    if (typed.size() < 4 || !typed.starts_with("<F") || typed.back() != '>') return std::nullopt;
    const std::string digits = typed.substr(2, typed.size() - 3);
    if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // With at most two decimal digits, std::stoi can't overflow; "<F02>" is read as 2.
    const int number = std::stoi(digits);
    // "<F1>" and "<F13>" throw here, so they never fall through to be typed as text.
    if (number < 2 || number > 12) throw std::runtime_error("function key " + typed + " is not one of <F2> to <F12>");
    return number;
}

// The words come in this order: text, left, top, "size" n, "spacing" n.
TextItem textItem(Parser& p) {
    TextItem item;
    item.text = p.word().text;
    item.left = p.number();
    item.top = p.number();
    p.keyword("size");
    item.size = p.number();
    p.keyword("spacing");
    item.spacing = p.number();
    return item;
}

// Must run after every line is read, because it checks the digit number against
// layout.digits.count and looks names up in the annunciator rows.
SegmentRole segmentRole(const std::string& name, const Layout& layout) {
    SegmentRole role;
    // "minus" yields a default-constructed SegmentRole.
    if (name == "minus") return role;
    // Any name starting with 'd' and a digit must be a valid "d<digit>.<part>". If it isn't, it is
    // an error rather than a candidate annunciator, so no annunciator can be named like that.
    if (name.size() > 1 && name[0] == 'd' && name[1] >= '0' && name[1] <= '9') {
        const std::size_t dot = name.find('.');
        if (dot != std::string::npos) {
            int digit = -1;
            // The digit number must fill everything between 'd' and the dot, so "d1x.a" fails;
            // e.g. "d3.<part>" with 4 digits gives digit 3 and the part's index in digitPartNames.
            const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + dot, digit);
            const std::string part = name.substr(dot + 1);
            for (int i = 0; i < digitPartCount; ++i) {
                if (ec == std::errc() && end == name.data() + dot && part == digitPartNames[i] && digit >= 0 && digit < layout.digits.count) {
                    role.kind = SegmentRole::Kind::DigitSegment;
                    role.digit = digit;
                    role.part = static_cast<DigitPart>(i);
                    return role;
                }
            }
        }
        throw std::runtime_error("\"" + name + "\" names no segment of the " + std::to_string(layout.digits.count) + " digits");
    }
    // Annunciators are matched by exact name across all rows, in order.
    for (const AnnunciatorRow& row : layout.annunciatorRows) {
        for (const std::string& text : row.names) {
            if (text == name) {
                role.kind = SegmentRole::Kind::Annunciator;
                role.annunciator = name;
                return role;
            }
        }
    }
    throw std::runtime_error("\"" + name + "\" is neither a digit segment, minus, nor an annunciator");
}

}  // namespace

// KeyCode column() and row() count from 1, hence the -1 when indexing. Every key has the same
// width, but its height comes from its row.
Box Layout::keyBox(KeyIndex key) const {
    const KeyCode code = keyCodeOf(key);
    const auto column = static_cast<std::size_t>(code.column() - 1), row = static_cast<std::size_t>(code.row() - 1);
    return {columnLeft[column], rowTop[row], keyWidth, rowHeight[row]};
}

// Does the reverse of segmentRole, e.g. digit 2 with part index i gives "d2." followed by
// digitPartNames[i]. The empty string after the switch covers a kind outside the enumeration.
std::string segmentName(const SegmentRole& role) {
    switch (role.kind) {
    case SegmentRole::Kind::DigitSegment:
        return "d" + std::to_string(role.digit) + "." + digitPartNames[static_cast<int>(role.part)];
    case SegmentRole::Kind::Minus:
        return "minus";
    case SegmentRole::Kind::Annunciator:
        return role.annunciator;
    }
    return {};
}

ParseResult parseLayout(const std::string& text) {
    Layout layout;
    std::set<std::string> seen;
    // Byte lines are kept here because segmentRole needs digits and annunciator rows that later
    // lines may give.
    std::vector<std::pair<int, std::vector<std::string>>> bytes;  // checked once everything is read
    // Shared by the top and bottom rows; rows are kept in file order, and every word after the
    // three numbers is a name.
    const auto annunciatorRow = [&](Parser& p) {
        AnnunciatorRow row;
        row.top = p.number();
        row.left = p.number();
        row.right = p.number();
        while (p.remaining() > 0) row.names.push_back(p.word().text);
        if (row.names.empty()) throw std::runtime_error("an annunciator row needs names");
        layout.annunciatorRows.push_back(row);
    };
    // The table's keys also serve as the list of required keywords, which is checked after the
    // last line.
    const std::map<std::string, std::function<void(Parser&)>> handlers = {
        {"faceplate", [&](Parser& p) { layout.width = p.number(); layout.height = p.number(); }},
        {"outline", [&](Parser& p) { p.keyword("radius"); layout.outlineRadius = p.number(); }},
        {"close", [&](Parser& p) { layout.close = p.box(); p.keyword("inner"); layout.closeInner = p.number(); }},
        {"emblem", [&](Parser& p) { layout.emblem = p.box(); }},
        {"display", [&](Parser& p) { layout.display = p.box(); }},
        {"bezel", [&](Parser& p) { layout.bezel = p.box(); p.keyword("radius"); layout.bezelRadius = p.number(); }},
        {"panel-end", [&](Parser& p) { layout.panelEnd = p.number(); }},
        {"title", [&](Parser& p) { layout.title = textItem(p); }},
        {"subtitle", [&](Parser& p) { layout.subtitle = textItem(p); }},
        {"body-colour", [&](Parser& p) { layout.bodyColour = p.colour(); }},
        {"panel-colour", [&](Parser& p) { layout.panelTop = p.colour(); layout.panelBottom = p.colour(); }},
        {"bezel-colour", [&](Parser& p) { layout.bezelColour = p.colour(); }},
        {"lcd-colour", [&](Parser& p) { layout.lcdColour = p.colour(); }},
        {"ghost-colour", [&](Parser& p) { layout.ghostColour = p.colour(); }},
        {"lit-colour", [&](Parser& p) { layout.litColour = p.colour(); }},
        {"title-colour", [&](Parser& p) { layout.titleColour = p.colour(); }},
        {"shifted-colour", [&](Parser& p) { layout.shiftedColour = p.colour(); }},
        {"shifted-size", [&](Parser& p) { layout.shiftedSize = p.number(); }},
        {"key-columns", [&](Parser& p) {
             // Reads exactly as many numbers as columnLeft holds, then "width"; the same holds for
             // key-rows and key-heights.
             for (int& left : layout.columnLeft) left = p.number();
             p.keyword("width");
             layout.keyWidth = p.number();
         }},
        {"key-rows", [&](Parser& p) { for (int& top : layout.rowTop) top = p.number(); }},
        {"key-heights", [&](Parser& p) { for (int& height : layout.rowHeight) height = p.number(); }},
        {"key-radius", [&](Parser& p) { layout.keyRadius = p.number(); }},
        {"style", [&](Parser& p) {
             KeyStyle style;
             style.name = p.word().text;
             p.keyword("face");
             style.face = p.colour();
             p.keyword("label");
             style.label = p.colour();
             p.keyword("size");
             style.labelSize = p.number();
             layout.styles.push_back(style);
         }},
        {"key", [&](Parser& p) {
             // The words come in this order: key code, style name, label, shifted label or -,
             // typed text or -, name, shifted name or -.
             Key key;
             key.keyCode = KeyCode{p.number()};
             const std::string styleName = p.word().text;
             key.label = p.word().text;
             key.shifted = p.optional();
             const std::string typed = p.optional();
             // A typed <F2> to <F12> sets functionKey and leaves typed empty; each function key
             // number may belong to only one key.
             if (const auto number = functionKeyNumber(typed)) {
                 for (const Key& other : layout.keys)
                     if (other.functionKey == *number) throw std::runtime_error(typed + " presses two keys");
                 key.functionKey = *number;
             } else {
                 key.typed = expandControls(typed);
             }
             key.name = p.word().text;
             key.shiftedName = p.optional();
             std::size_t style = 0;
             while (style < layout.styles.size() && layout.styles[style].name != styleName) ++style;
             if (style == layout.styles.size()) throw std::runtime_error("unknown style \"" + styleName + "\"");
             key.style = static_cast<int>(style);
             const int index = static_cast<int>(layout.keys.size());
             // The n-th key line must carry keyCodeOf(KeyIndex{n}), so layout.keys can be indexed
             // by KeyIndex; lines beyond Keys::count report "none" as the expected key.
             if (index >= Keys::count || key.keyCode != keyCodeOf(KeyIndex{index})) {
                 throw std::runtime_error("key " + std::to_string(key.keyCode.value) + " is out of keyIndex order; expected key " +
                                          (index < Keys::count ? std::to_string(keyCodeOf(KeyIndex{index}).value) : std::string("none")));
             }
             // A shifted label and a shifted name must be given together or both left as -.
             if (key.shifted.empty() != key.shiftedName.empty()) throw std::runtime_error("a shifted label needs a shifted name and back");
             layout.keys.push_back(key);
         }},
        {"digits", [&](Parser& p) {
             DigitGeometry& d = layout.digits;
             // The keywords are fixed and must come in this order, each followed by its number.
             p.keyword("count"); d.count = p.number();
             p.keyword("left"); d.left = p.number();
             p.keyword("top"); d.top = p.number();
             p.keyword("pitch"); d.pitch = p.number();
             p.keyword("width"); d.width = p.number();
             p.keyword("height"); d.height = p.number();
             p.keyword("stroke"); d.stroke = p.number();
             p.keyword("slant"); d.slant = p.number();
         }},
        {"minus", [&](Parser& p) { layout.minus = p.box(); }},
        {"annunciators-top", annunciatorRow},
        {"annunciators-bottom", annunciatorRow},
        {"byte", [&](Parser& p) {
             const int index = p.number();
             std::vector<std::string> names;
             while (p.remaining() > 0) names.push_back(p.word().text);
             // Segment names run from bit 0 to bit 7; the byte's index is range-checked only after
             // the last line.
             if (names.size() != 8) throw std::runtime_error("a display byte names 8 segments, bit 0 first");
             bytes.emplace_back(index, names);
         }},
    };
    // These keywords skip both the given-twice check and the missing check.
    const std::set<std::string> repeated = {"style", "key", "byte"};

    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    try {
        while (std::getline(lines, line)) {
            ++lineNumber;
            std::vector<Token> tokens;
            std::string error;
            // Thrown so that the catch below adds the line number.
            if (!tokenize(line, tokens, error)) throw std::runtime_error(error);
            // Blank lines and comment-only lines are skipped.
            if (tokens.empty()) continue;
            const std::string& keyword = tokens[0].text;
            const auto handler = handlers.find(keyword);
            if (handler == handlers.end()) throw std::runtime_error("unknown keyword \"" + keyword + "\"");
            // The duplicate check runs before the handler, so the second occurrence is the one
            // reported.
            if (!repeated.count(keyword) && !seen.insert(keyword).second) throw std::runtime_error("\"" + keyword + "\" given twice");
            Parser parser(std::move(tokens));
            handler->second(parser);
            parser.end();
        }
        // Set to 0 so that errors from the whole-file checks below carry no "line N:" prefix.
        lineNumber = 0;
        // Both annunciators-top and annunciators-bottom are required, like every other
        // non-repeated keyword.
        for (const auto& [keyword, handler] : handlers) {
            if (!repeated.count(keyword) && !seen.count(keyword)) throw std::runtime_error("\"" + keyword + "\" is missing");
        }
        if (layout.keys.size() != Keys::count) throw std::runtime_error("the layout has " + std::to_string(layout.keys.size()) + " keys, not " + std::to_string(Keys::count));
        std::set<std::string> named;
        std::vector<bool> byteSeen(segmentCount / 8, false);
        for (const auto& [index, names] : bytes) {
            // Each byte may appear once; bit b of byte i becomes segment i * 8 + b, e.g. byte 2
            // bit 5 is segment 21.
            if (index < 0 || index >= segmentCount / 8 || byteSeen[index]) throw std::runtime_error("display byte " + std::to_string(index) + " is out of range or given twice");
            byteSeen[index] = true;
            for (int bit = 0; bit < 8; ++bit) {
                // Segment names must be unique across all bytes, not just within one byte.
                if (!named.insert(names[bit]).second) throw std::runtime_error("segment \"" + names[bit] + "\" is numbered twice");
                layout.segments[index * 8 + bit] = segmentRole(names[bit], layout);
            }
        }
        // With 8 distinct names for each distinct byte, the count reaches segmentCount only when
        // every byte has been given.
        if (named.size() != segmentCount) throw std::runtime_error("all " + std::to_string(segmentCount / 8) + " display bytes must be numbered");
        std::set<std::string> annunciators;
        for (const AnnunciatorRow& row : layout.annunciatorRows) {
            for (const std::string& name : row.names) {
                // Each annunciator placed in a row needs a segment number and may be placed only
                // once.
                if (!named.count(name)) throw std::runtime_error("annunciator \"" + name + "\" has no segment number");
                if (!annunciators.insert(name).second) throw std::runtime_error("annunciator \"" + name + "\" is placed twice");
            }
        }
        // Every part of every digit from 0 to count - 1 must have a segment number.
        for (int digit = 0; digit < layout.digits.count; ++digit) {
            for (const char* part : digitPartNames) {
                const std::string name = "d" + std::to_string(digit) + "." + part;
                if (!named.count(name)) throw std::runtime_error("segment \"" + name + "\" has no number");
            }
        }
    } catch (const std::exception& e) {
        return {std::nullopt, (lineNumber > 0 ? "line " + std::to_string(lineNumber) + ": " : std::string()) + e.what()};
    }
    // On success the error is empty.
    return {layout, {}};
}

}  // namespace face
