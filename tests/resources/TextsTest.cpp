/*
 * Checks the strings the program loads by id and language. It covers fixed English and French
 * texts, ids with no string, the program's own messages with matching %1 inserts, the information
 * box texts, and how a locale name picks French.
 */
#include <gtest/gtest.h>

#include "resources/Language.h"
#include "resources/Texts.h"

namespace {

TEST(Texts, StringTableInBothLanguages) {
    struct Case {
        int id;
        Language language;
        const char* text;
    };
    // Each case must load and match its text exactly, including the newline and quotes embedded in
    // id 9.
    const Case cases[] = {
        {1, Language::English, "Fatal Error"},
        {1, Language::French, "Erreur irrécuperable"},
        {2, Language::English, "Cannot create the window class"},
        {3, Language::English, "Cannot create the main window"},
        {3, Language::French, "Création impossible de la fenêtre principale"},
        {4, Language::English, "Cannot load the rom image"},
        {4, Language::French, "La ROM de la calulatrice ne peut être chargée"},
        {9, Language::English, "Cannot load background image.\n This may be due to a missing \"UI\" subdirectory."},
        {9, Language::French, "L'image de fond ne peut être chargée.\nLa cause est probablement l'abscence du repertoire \"UI\"."},
    };
    for (const Case& c : cases) {
        const auto text = loadString(c.id, c.language);
        ASSERT_TRUE(text) << c.id;
        EXPECT_EQ(*text, c.text) << c.id;
    }
    // The French text of id 2 is not pinned. It only has to differ from the English one, which
    // shows it is not an English fallback.
    const auto french2 = loadString(2, Language::French);
    ASSERT_TRUE(french2);
    EXPECT_NE(*french2, *loadString(2, Language::English));
}

TEST(Texts, MissingStringsAreNothing) {
    // These ids have no string in the table, so loadString gives an empty optional rather than an
    // empty string.
    for (const int id : {0, 5, 8, 15, 113}) EXPECT_FALSE(loadString(id, Language::English)) << id;
}

// Every message of the program has its French, with the same inserts.
TEST(Texts, TheProgramsOwnMessagesInBothLanguages) {
    for (const int id : {noDisplayText, noStatePlaceText, stateNotSavedText, closeAgainText, stateInUseText, noNumberToPasteText,
                         numberTooLargeText, numberTooSmallText}) {
        const auto english = loadString(id, Language::English);
        const auto french = loadString(id, Language::French);
        ASSERT_TRUE(english && french) << id;
        EXPECT_NE(*english, *french) << id;
        // Only checks whether %1 appears in each language, so a translation cannot drop or add the
        // insert that withInsert fills.
        EXPECT_EQ(english->find("%1") != std::string::npos, french->find("%1") != std::string::npos) << id;
    }
    // withInsert puts the path where %1 stands, here inside the French message.
    EXPECT_EQ(withInsert(*loadString(stateInUseText, Language::French), "/tmp/x.state"),
              "Une autre fenêtre d'Abacor utilise /tmp/x.state : celle-ci ne sauvegarde pas son état.");
}

TEST(Texts, NeutralRequestFallsBackToEnglish) {
    // Neutral reads the English table.
    EXPECT_EQ(loadString(1, Language::Neutral), std::optional<std::string>("Fatal Error"));
}

TEST(Texts, InformationBox) {
    for (const Language language : {Language::English, Language::French}) {
        const auto texts = loadInformationTexts(language);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->caption, "Information");
        EXPECT_NE(texts->product.find("Abacor"), std::string::npos);
        EXPECT_FALSE(texts->notice.empty());
        EXPECT_EQ(texts->notice.find('\n'), std::string::npos);
    }
    EXPECT_NE(loadInformationTexts(Language::English)->notice, loadInformationTexts(Language::French)->notice);
}

TEST(Language, FrenchOnlyForFrenchLocales) {
    struct Case {
        const char* locale;
        Language language;
    };
    const Case cases[] = {
        {"fr", Language::French},          {"fr_FR.UTF-8", Language::French}, {"fr_CA", Language::French},
        {"fr-BE", Language::French},       {"FR_fr", Language::French},       {"fr@euro", Language::French},
        {"en_US.UTF-8", Language::English}, {"C", Language::English},         {"POSIX", Language::English},
        {"", Language::English},           {"fri", Language::English},        {"de_DE", Language::English},
        {"f", Language::English},
    };
    // Per these cases, a locale is French when it starts with fr in either case and then ends or
    // goes on with _, -, . or @. So fri, f, the empty name, C and POSIX are English.
    for (const Case& c : cases) EXPECT_EQ(languageFromLocale(c.locale), c.language) << c.locale;
}

}  // namespace
