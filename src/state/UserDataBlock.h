#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// The block of the user's data (memories, TVM registers, statistics, cash
// flows, display format) that the calculator's firmware keeps in RAM, and
// the descriptor by which a ROM image says where it keeps it. A new ROM
// image takes the block over from a state saved with another one when the
// two descriptors give the same layout version and size. The firmware's
// user_data_descriptor.h and its linker script are generated from these;
// firmware/README.md ("The user's data") lays both out. Words are
// big-endian, as the chip stores them.
namespace UserDataBlock {

// The descriptor's place in every ROM image that has one: just after the
// vector table, where a new vector table would not reach.
inline constexpr std::uint16_t descriptorAddress = 0x0040;
// Starts the descriptor and the block alike.
inline constexpr std::array<std::uint8_t, 4> magic = {'U', 'S', 'E', 'R'};
// magic, layout version, block address, block size
inline constexpr std::size_t descriptorSize = 4 + 2 + 2 + 2;
// The block's own header: magic, layout version, block size (header
// included), checksum of the bytes after the header.
inline constexpr std::size_t headerSize = 4 + 2 + 2 + 2;

// What a descriptor says.
struct Descriptor {
    std::uint16_t version;
    std::uint16_t address;
    std::uint16_t size;
};

// The descriptor of the ROM image whose bytes from address 0 are given (a
// ROM image, or a saved machine's memory): nothing when there is none, or
// when it names a block that does not lie within RAM.
std::optional<Descriptor> findDescriptor(std::span<const std::uint8_t> fromAddressZero);

// Rotate left by one bit, then add the byte, for every byte in order.
std::uint16_t checksum(std::span<const std::uint8_t> bytes);

// The block to write at `address` into a machine just reset with a new ROM
// image.
struct Carried {
    std::uint16_t address;
    std::vector<std::uint8_t> bytes;
};

// The block of a machine saved with another ROM image (its whole memory),
// for a machine with `newRom`; or why it cannot be taken over ("it was
// saved with another ROM image, whose user data has layout version 1, this
// one's 2").
std::variant<Carried, std::string> carryOver(std::span<const std::uint8_t> savedMemory,
                                             std::span<const std::uint8_t> newRom);

}  // namespace UserDataBlock
