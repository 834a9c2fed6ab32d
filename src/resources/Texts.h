#pragma once
#include <optional>
#include <string>

#include "resources/Language.h"

// Ids of the string table.
constexpr int fatalErrorCaption = 1;
constexpr int cannotRegisterClassText = 2;
constexpr int cannotCreateWindowText = 3;
constexpr int cannotLoadRomText = 4;
constexpr int cannotLoadFaceplateText = 9;
// The program's own messages.
constexpr int noDisplayText = 10;
constexpr int noStatePlaceText = 11;
constexpr int stateNotSavedText = 12;
constexpr int closeAgainText = 13;
constexpr int stateInUseText = 14;
constexpr int noNumberToPasteText = 20;
constexpr int numberTooLargeText = 21;
constexpr int numberTooSmallText = 22;

// The text with "%1" replaced by insert.
std::string withInsert(std::string text, const std::string& insert);

// A string of the string table, UTF-8; nothing if the id has no string.
std::optional<std::string> loadString(int id, Language language);

// The texts of the information box (dialog 113).
struct InformationTexts {
    std::string caption;
    std::string product;  // first line: what the program is
    std::string notice;   // second line
};

std::optional<InformationTexts> loadInformationTexts(Language language);
