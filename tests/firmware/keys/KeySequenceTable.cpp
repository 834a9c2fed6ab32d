/*
 * Reads the key-sequence table into cases that keep their file line, which also names each
 * parameterised test. It also turns the key text of a case into key numbers through the faceplate
 * tables: a whole token is first matched against the key labels, and otherwise each of its
 * characters is matched against what the keys type.
 */
#include "KeySequenceTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/KeyCode.h"
#include "frontpanel/FaceplateTables.h"

std::vector<KeySequenceCase> loadKeySequences(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<KeySequenceCase> cases;
    std::string text;
    // The count covers blank and '#' lines too, so a case's line number matches its line in the
    // file.
    for (int line = 1; std::getline(file, text); ++line) {
        if (text.empty() || text[0] == '#') continue;
        const auto tab = text.find('\t');
        if (tab == std::string::npos) throw std::runtime_error(path + ":" + std::to_string(line) + ": no tab");
        // Only the first tab splits the line; any later tabs stay part of the display text.
        cases.push_back({line, text.substr(0, tab), text.substr(tab + 1)});
    }
    return cases;
}

void PrintTo(const KeySequenceCase& sequence, std::ostream* out) {
    *out << "line " << sequence.line << ": " << sequence.keys;
}

std::string keySequenceCaseName(const testing::TestParamInfo<KeySequenceCase>& info) {
    return "line" + std::to_string(info.param.line);
}

namespace {

// Returns 0 when no label matches, and keyNumbers takes 0 as that signal.
int keyLabelled(const std::string& label) {
    for (const KeyFace& face : keyFaces()) {
        if (label == face.label) return keyNumberOf(face.keyCode).value;
    }
    return 0;
}

// The first face in keyFaces() whose typed characters contain this one wins, so the table's order
// settles a character that two faces type.
int keyTyping(char character) {
    for (const KeyFace& face : keyFaces()) {
        if (std::string(face.typed).find(character) != std::string::npos) return keyNumberOf(face.keyCode).value;
    }
    throw std::invalid_argument(std::string("no key types '") + character + "'");
}

}  // namespace

std::vector<int> keyNumbers(const std::string& keys) {
    std::vector<int> numbers;
    std::istringstream tokens(keys);
    std::string token;
    while (tokens >> token) {
        // A whole-token label wins over splitting it, so "SHIFT" is one key while "12.5" becomes
        // four.
        if (const int key = keyLabelled(token)) {
            numbers.push_back(key);
            continue;
        }
        for (const char character : token) numbers.push_back(keyTyping(character));
    }
    return numbers;
}
