#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "resources/Language.h"

// The program's resources, built into it: raw data 109 (the ROM image), 111
// (the panel's text font) and 200-243, 300-427 (selection masks), bitmap 110
// (the faceplate), icon 108, strings and dialog 113 in English and French.
enum class ResourceKind : std::uint8_t { RawData, Bitmap, Icon, String, Dialog };

constexpr int romResourceId = 109;
constexpr int faceplateResourceId = 110;
constexpr int iconResourceId = 108;
constexpr int panelFontResourceId = 111;
constexpr int informationDialogId = 113;

struct EmbeddedResource {
    ResourceKind kind;
    int id;
    Language language;
    const char* data;
    std::size_t size;
};

// The table written by abacor-embed at build time.
std::span<const EmbeddedResource> embeddedResources();

// The bytes of a resource in the given language, else its neutral or English one;
// nothing if there is none.
std::optional<std::span<const std::uint8_t>> findResource(ResourceKind kind, int id, Language language = Language::Neutral);
