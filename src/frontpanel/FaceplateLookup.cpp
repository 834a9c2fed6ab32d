/*
 * Linear searches of the generated tables by name: the first match wins, and no match gives
 * KeyCode{} or -1.
 */
#include "frontpanel/FaceplateTables.h"

KeyCode keyCodeNamed(std::string_view name) {
    for (const KeyFace& key : keyFaces())
        if (name == key.name) return key.keyCode;
    return {};
}

int segmentNamed(std::string_view name) {
    const auto segments = lcdSegments();
    for (std::size_t n = 0; n < segments.size(); ++n)
        if (name == segments[n].name) return static_cast<int>(n);
    return -1;
}
