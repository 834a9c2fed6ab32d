#include "resources/Language.h"

#include <cstdlib>

Language languageFromLocale(std::string_view localeName) {
    // The language part ends at the first of _ - . @, or is the whole name: "fr-CA" gives "fr",
    // while "fra" or "C" gives English.
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_-.@"));
    const bool french = language.size() == 2 && (language[0] == 'f' || language[0] == 'F') && (language[1] == 'r' || language[1] == 'R');
    return french ? Language::French : Language::English;
}

Language userLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable is skipped, but a set one decides even when it is not French.
        if (value && *value) return languageFromLocale(value);
    }
    return Language::English;
}
