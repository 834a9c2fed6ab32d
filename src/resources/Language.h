#pragma once
#include <cstdint>
#include <string_view>

// The language of a text resource. Neutral resources (the ROM, the pictures, the
// masks) serve every language.
enum class Language : std::uint8_t { Neutral, English, French };

// French for a locale name whose language is French ("fr", "fr_FR.UTF-8", "fr-CA"),
// English for every other name.
Language languageFromLocale(std::string_view localeName);

// The user's language, from LC_ALL, LC_MESSAGES or LANG, the first one set.
Language userLanguage();
