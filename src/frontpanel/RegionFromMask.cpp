/*
 * Finds a raw-data resource, decodes it as a selection mask and turns the selection into a region.
 * A missing resource, a failed decode (its error text discarded) or an empty region gives nothing.
 */
#include "frontpanel/RegionFromMask.h"

#include "formats/RegionCover.h"
#include "resources/Resources.h"
#include "formats/SelectionMask.h"

std::optional<Region> regionFromMask(int id) {
    const auto file = findResource(ResourceKind::RawData, id);
    if (!file) return std::nullopt;
    std::string error;
    const std::optional<SelectionMask> mask = decodeSelectionMask(*file, error);
    if (!mask) return std::nullopt;
    Region region = regionFromSelection(*mask);
    if (region.empty()) return std::nullopt;
    return region;
}
