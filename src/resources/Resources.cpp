/*
 * Finds a built-in resource by kind, id and language with a linear scan of the embedded table,
 * falling back from the asked language to neutral, then English.
 */
#include "resources/Resources.h"

namespace {

const EmbeddedResource* find(ResourceKind kind, int id, Language language) {
    for (const EmbeddedResource& resource : embeddedResources()) {
        // The first matching entry in table order wins.
        if (resource.kind == kind && resource.id == id && resource.language == language) return &resource;
    }
    return nullptr;
}

}  // namespace

std::optional<std::span<const std::uint8_t>> findResource(ResourceKind kind, int id, Language language) {
    for (const Language candidate : {language, Language::Neutral, Language::English}) {
        if (const EmbeddedResource* resource = find(kind, id, candidate)) {
            return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(resource->data), resource->size);
        }
    }
    return std::nullopt;
}
