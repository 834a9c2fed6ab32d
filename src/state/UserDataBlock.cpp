/*
 * Finds where a ROM image keeps the user's data block, and decides whether a block saved under
 * another ROM can be moved into a machine running a new one. findDescriptor reads the descriptor
 * at its fixed place in bytes counted from address zero, whether they come from a ROM image or a
 * saved memory. carryOver compares the saved and new descriptors, then checks the saved block's
 * own header and checksum. It returns either the bytes to write at the new address or a sentence
 * saying why it refuses.
 */
#include "state/UserDataBlock.h"

#include <algorithm>

#include "memory/MemoryMap.h"

namespace UserDataBlock {
namespace {

// The byte at offset is the high half, so bytes 0x12, 0x34 give 0x1234. The caller must make sure
// that offset + 1 is in range.
std::uint16_t wordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

bool startsWithMagic(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

}  // namespace

std::optional<Descriptor> findDescriptor(std::span<const std::uint8_t> fromAddressZero) {
    if (fromAddressZero.size() < descriptorAddress + descriptorSize) return std::nullopt;
    const auto descriptor = fromAddressZero.subspan(descriptorAddress, descriptorSize);
    if (!startsWithMagic(descriptor)) return std::nullopt;
    // The three words after the 4-byte magic are the version at offset 4, the address at 6 and the
    // size at 8.
    const Descriptor found{wordAt(descriptor, 4), wordAt(descriptor, 6), wordAt(descriptor, 8)};
    // The end of RAM is computed in 32 bits, so address plus size cannot wrap around 16 bits
    // before the comparison.
    const std::uint32_t ramEnd = std::uint32_t{MemoryMap::ramStart} + MemoryMap::ramSize;
    // Code that happens to start with the magic names no block in RAM.
    if (found.address < MemoryMap::ramStart || found.address % 2 != 0 || found.size < headerSize ||
        std::uint32_t{found.address} + found.size > ramEnd)
        return std::nullopt;
    return found;
}

std::uint16_t checksum(std::span<const std::uint8_t> bytes) {
    std::uint16_t sum = 0;
    // The promoted shift keeps bit 15 out of the low half until the cast, so this is a true 16-bit
    // rotate. For example, 0x8001 rotates to 0x0003, and adding byte 0x10 gives 0x0013.
    for (std::uint8_t byte : bytes) sum = static_cast<std::uint16_t>((sum << 1 | sum >> 15) + byte);
    return sum;
}

std::variant<Carried, std::string> carryOver(std::span<const std::uint8_t> savedMemory,
                                             std::span<const std::uint8_t> newRom) {
    const std::string another = "it was saved with another ROM image";
    const std::optional<Descriptor> saved = findDescriptor(savedMemory);
    if (!saved) return another + ", which names no block of user data";
    const std::optional<Descriptor> current = findDescriptor(newRom);
    if (!current) return another + ", and this one names no block of user data";
    // Only the layout version and the size must match. The addresses may differ, because the block
    // is placed at the new descriptor's address.
    if (saved->version != current->version)
        return another + ", whose user data has layout version " + std::to_string(saved->version) + ", this one's " +
               std::to_string(current->version);
    if (saved->size != current->size)
        return another + ", whose user data takes " + std::to_string(saved->size) + " bytes, this one's " +
               std::to_string(current->size);

    // The block as the old firmware left it: sealed after its last change,
    // unless the machine was saved while a key changed it.
    const auto block = savedMemory.subspan(saved->address, saved->size);
    // findDescriptor already made sure that size >= headerSize, so the subspan after the header is
    // in range. Any mismatch with the saved descriptor or with the checksum is reported as an
    // unfinished block.
    if (!startsWithMagic(block) || wordAt(block, 4) != saved->version || wordAt(block, 6) != saved->size ||
        wordAt(block, 8) != checksum(block.subspan(headerSize)))
        return another + ", and its user data was saved unfinished (its block's header does not match it)";
    // The block is copied whole, its header included, and is aimed at the new ROM's address rather
    // than the old one.
    return Carried{current->address, std::vector<std::uint8_t>(block.begin(), block.end())};
}

}  // namespace UserDataBlock
