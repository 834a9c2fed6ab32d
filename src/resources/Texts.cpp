/*
 * Reads the built-in string and dialog resources as UTF-8 text and fills a "%1" placeholder.
 */
#include "resources/Texts.h"

#include "resources/Resources.h"

std::optional<std::string> loadString(int id, Language language) {
    const auto bytes = findResource(ResourceKind::String, id, language);
    // An empty string resource counts as missing.
    if (!bytes || bytes->empty()) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<InformationTexts> loadInformationTexts(Language language) {
    const auto bytes = findResource(ResourceKind::Dialog, informationDialogId, language);
    if (!bytes) return std::nullopt;
    // The dialog resource holds its three texts one per line.
    const std::string text(bytes->begin(), bytes->end());
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    // Fewer than two newlines makes the dialog unusable; "A\nB\nC" gives caption A, product B and,
    // as notice, everything after the second newline, C.
    if (second == std::string::npos) return std::nullopt;
    return InformationTexts{text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
}

std::string withInsert(std::string text, const std::string& insert) {
    // Only the first "%1" is replaced; a text without one comes back unchanged.
    if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, insert);
    return text;
}
