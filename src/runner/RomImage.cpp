/*
 * Gets the ROM image from a file or from the built-in resource, warns when it is too short to hold
 * the interrupt vectors, and writes the ROM size for the messages.
 */
#include "runner/RomImage.h"

#include "core/InterruptSources.h"
#include "memory/MemoryMap.h"
#include "resources/Resources.h"
#include "state/RegularFile.h"

std::optional<std::vector<std::uint8_t>> loadRomImage(const std::optional<std::string>& path, std::string& error) {
    if (!path) {
        const auto builtIn = findResource(ResourceKind::RawData, romResourceId);
        if (!builtIn) {
            error = "this build has no built-in ROM image: give one with --rom FILE";
            return std::nullopt;
        }
        // The built-in bytes are copied so both sources give an owned vector.
        return std::vector<std::uint8_t>(builtIn->begin(), builtIn->end());
    }
    auto read = readRegularFile(*path, MemoryMap::romSize);
    if (auto* image = std::get_if<std::vector<std::uint8_t>>(&read)) return std::move(*image);
    const FileFailure& failure = std::get<FileFailure>(read);
    // A file longer than the ROM gets its own message; every other failure carries the reader's
    // reason.
    if (failure.kind == FileFailure::Kind::TooLarge)
        error = "the ROM image '" + *path + "' is larger than " + romSizeText() + " bytes";
    else
        error = "cannot read the ROM image '" + *path + "': " + failure.reason;
    return std::nullopt;
}

std::optional<std::string> romImageWarning(const std::vector<std::uint8_t>& image, const std::string& path) {
    // The sources are in vector order: the table ends with the last one's word.
    const std::size_t vectorTableSize = 2 * static_cast<std::size_t>(interruptSources.back().vector + 1);
    if (image.size() >= vectorTableSize) return std::nullopt;
    return "the ROM image '" + path + "' is " + std::to_string(image.size()) + (image.size() == 1 ? " byte" : " bytes") +
           " long, shorter than its vector table (" + std::to_string(vectorTableSize) + " bytes)";
}

std::string romSizeText() {
    std::string digits = std::to_string(MemoryMap::romSize);
    // Commas go in from the right, three digits apart: 1048576 gets one before index 4, then
    // before index 1, giving 1,048,576.
    for (auto at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}
