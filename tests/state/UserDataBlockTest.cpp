// The block of user data that a ROM image names: found through its
// descriptor, and taken over from a machine saved with another ROM image
// only when both lay it out alike and the old one left it sealed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "memory/MemoryMap.h"
#include "state/UserDataBlock.h"

namespace {

using namespace UserDataBlock;

// size is a header plus six value bytes; the refusal messages below expect 16, so the header takes
// 10.
constexpr std::uint16_t version = 3;
constexpr std::uint16_t size = headerSize + 6;
// The saved and new blocks start at different addresses, so a carry-over that kept the old address
// would fail the first test.
constexpr std::uint16_t savedAddress = MemoryMap::ramStart + 0x100;
constexpr std::uint16_t newAddress = MemoryMap::ramStart;

// Writes big-endian, high byte first: 0x1234 becomes 0x12, 0x34.
void putWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value);
}

// Bytes from address 0 whose descriptor names a block.
std::vector<std::uint8_t> describing(std::size_t length, std::uint16_t blockVersion, std::uint16_t address,
                                     std::uint16_t blockSize) {
    std::vector<std::uint8_t> bytes(length);
    // The descriptor is the magic, then big-endian words at +4 (layout version), +6 (block
    // address) and +8 (block size).
    std::copy(magic.begin(), magic.end(), bytes.begin() + descriptorAddress);
    putWord(bytes, descriptorAddress + 4, blockVersion);
    putWord(bytes, descriptorAddress + 6, address);
    putWord(bytes, descriptorAddress + 8, blockSize);
    return bytes;
}

// A saved machine's memory holding the block as the firmware seals it.
std::vector<std::uint8_t> savedMemory() {
    // 0x10000 bytes cover the whole 16-bit address space, so the saved memory holds both the old
    // image's descriptor and the block in RAM.
    std::vector<std::uint8_t> memory = describing(0x10000, version, savedAddress, size);
    const std::vector<std::uint8_t> values = {1, 2, 3, 250, 251, 252};
    std::copy(values.begin(), values.end(), memory.begin() + savedAddress + headerSize);
    // The block's header repeats the magic and version but puts the size at +6 and, at +8, the
    // checksum of the value bytes written above.
    std::copy(magic.begin(), magic.end(), memory.begin() + savedAddress);
    putWord(memory, savedAddress + 4, version);
    putWord(memory, savedAddress + 6, size);
    putWord(memory, savedAddress + 8, checksum(values));
    return memory;
}

// Same version and size as the saved image, with the block at the start of RAM.
std::vector<std::uint8_t> newRom() { return describing(MemoryMap::romSize, version, newAddress, size); }

TEST(UserDataBlock, TheSavedBlockGoesWhereTheNewRomImageKeepsIt) {
    const std::vector<std::uint8_t> memory = savedMemory();
    auto carried = carryOver(memory, newRom());
    ASSERT_TRUE(std::holds_alternative<Carried>(carried)) << std::get<std::string>(carried);
    EXPECT_EQ(std::get<Carried>(carried).address, newAddress);
    // The whole block is carried, header included, byte for byte from the saved address.
    EXPECT_EQ(std::get<Carried>(carried).bytes,
              std::vector<std::uint8_t>(memory.begin() + savedAddress, memory.begin() + savedAddress + size));
}

// Each byte is added after the sum rotates left one bit: {0x12, 0x34} gives 0 + 0x12 = 0x12, then
// 0x24 + 0x34 = 0x58.
TEST(UserDataBlock, ChecksumRotatesBeforeEachByte) {
    EXPECT_EQ(checksum(std::vector<std::uint8_t>{}), 0);
    EXPECT_EQ(checksum(std::vector<std::uint8_t>{0x12, 0x34}), 0x12 * 2 + 0x34);
    // Bit 15 comes round to bit 0.
    EXPECT_EQ(checksum(std::vector<std::uint8_t>{0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 1);
    // The sum wraps at 16 bits (from the 17th byte on).
    EXPECT_EQ(checksum(std::vector<std::uint8_t>(20, 0xFF)), 0x0EE9);
    // Because of the rotation the same bytes in another order give another sum.
    EXPECT_NE(checksum(std::vector<std::uint8_t>{1, 2}), checksum(std::vector<std::uint8_t>{2, 1}));
}

// change may edit the saved memory (the old descriptor and block), the new ROM image, or both.
struct Refusal {
    const char* what;
    std::function<void(std::vector<std::uint8_t>& memory, std::vector<std::uint8_t>& rom)> change;
    const char* reason;
};

TEST(UserDataBlock, ABlockThatDoesNotFitIsNeverTaken) {
    // Makes an editor that writes one big-endian word at a fixed offset.
    const auto word = [](std::size_t at, std::uint16_t value) {
        return [at, value](std::vector<std::uint8_t>& bytes) { putWord(bytes, at, value); };
    };
    // These two adapt a one-vector editor to the two-vector signature, aiming it at the saved
    // memory or at the new image.
    const auto savedDescriptor = [](auto change) { return [change](auto& memory, auto&) { change(memory); }; };
    const auto newDescriptor = [](auto change) { return [change](auto&, auto& rom) { change(rom); }; };
    // Every refusal begins with this phrase; each case's reason is appended to it. "which" speaks
    // of the saved image, "and this one" of the new image.
    const std::string another = "it was saved with another ROM image";
    const std::vector<Refusal> cases = {
        {"old layout version", savedDescriptor(word(descriptorAddress + 4, version - 1)),
         ", whose user data has layout version 2, this one's 3"},
        {"new layout version", newDescriptor(word(descriptorAddress + 4, version + 1)),
         ", whose user data has layout version 3, this one's 4"},
        {"another size", newDescriptor(word(descriptorAddress + 8, size + 2)), ", whose user data takes 16 bytes, this one's 18"},
        {"old image without a descriptor", savedDescriptor([](auto& memory) { memory[descriptorAddress] = 0; }),
         ", which names no block of user data"},
        {"new image without a descriptor", newDescriptor([](auto& rom) { rom[descriptorAddress + 3] = 0; }),
         ", and this one names no block of user data"},
        {"new image too short for one", [](auto&, auto& rom) { rom.resize(descriptorAddress + descriptorSize - 1); },
         ", and this one names no block of user data"},
        {"old block in ROM", savedDescriptor(word(descriptorAddress + 6, 0x1000)), ", which names no block of user data"},
        {"new block past RAM", newDescriptor(word(descriptorAddress + 6, MemoryMap::ramStart + MemoryMap::ramSize - 8)),
         ", and this one names no block of user data"},
        {"new block at an odd address", newDescriptor(word(descriptorAddress + 6, newAddress + 1)),
         ", and this one names no block of user data"},
        {"blocks smaller than a header", [&](auto& memory, auto& rom) {
             // Both sizes become headerSize - 1 and so still match each other; the refusal names
             // the saved image, whose descriptor is judged before any size comparison.
             word(descriptorAddress + 8, headerSize - 1)(memory);
             word(descriptorAddress + 8, headerSize - 1)(rom);
         },
         ", which names no block of user data"},
        {"a value changed after the seal", [](auto& memory, auto&) { ++memory[savedAddress + headerSize + 5]; },
         ", and its user data was saved unfinished (its block's header does not match it)"},
        {"a block never sealed", [](auto& memory, auto&) { std::fill_n(memory.begin() + savedAddress, headerSize, 0); },
         ", and its user data was saved unfinished (its block's header does not match it)"},
        {"a header of another version", [&](auto& memory, auto&) { word(savedAddress + 4, version + 1)(memory); },
         ", and its user data was saved unfinished (its block's header does not match it)"},
    };
    // Each case edits fresh copies of the saved memory and new image, so edits never accumulate.
    for (const Refusal& refusal : cases) {
        std::vector<std::uint8_t> memory = savedMemory();
        std::vector<std::uint8_t> rom = newRom();
        refusal.change(memory, rom);
        auto carried = carryOver(memory, rom);
        // Stops the test at the first case that is carried over, naming it, since the next line
        // reads the string alternative.
        ASSERT_TRUE(std::holds_alternative<std::string>(carried)) << refusal.what;
        EXPECT_EQ(std::get<std::string>(carried), another + refusal.reason) << refusal.what;
    }
}

}  // namespace
