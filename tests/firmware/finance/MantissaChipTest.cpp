// The mantissa arithmetic in assembly (mantissa.s, run on the emulated chip by
// mantissa_rom.c) against the same arithmetic in C (mantissa.c), bit for bit,
// on operands with long runs of ones and zeros where the carries go far.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>

#include "core/Machine.h"
#include "support/RomFiles.h"

extern "C" {
#include "mantissa.h"
}

namespace {

// Kernels are numbered from 1 because the ROM's request byte returns to 0 when it has finished.
enum Kernel : std::uint8_t { product = 1, quotient, add, subtract, shiftRight, normalize };
using Limbs = std::array<std::uint16_t, 6>;

// Boots the mantissa ROM once. Each run then hands over operands, the bits byte and a request
// through the addresses of the ROM's symbols.
class MantissaChip {
public:
    MantissaChip() {
        const std::vector<std::uint8_t> image = readRomImage(MANTISSA_ROM);
        if (image.empty()) throw std::runtime_error("cannot read " MANTISSA_ROM);
        machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size()));
        machine->reset();
        std::uint8_t ready = 0;
        // Waits for mantissa_ready to become nonzero, for at most a million states.
        while (ready == 0 && machine->machineTime < 1'000'000) {
            machine->runSlice();
            machine->readMemory(requiredRomSymbol(MANTISSA_SYMBOLS, "mantissa_ready"), &ready, 1);
        }
    }

    // Runs the kernel on a and b (and bits); the result's limbs, and the
    // kernel's returned byte in bits.
    Limbs run(Kernel kernel, const Limbs& a, const Limbs& b, std::uint8_t& bits) {
        // Only the first four limbs of each operand are sent. The result is read back as six.
        writeLimbs(operandA, a, 4);
        writeLimbs(operandB, b, 4);
        machine->addressSpace.writeByte(bitsByte, bits);
        // The request is written last, so the ROM finds the operands in place when it starts.
        machine->addressSpace.writeByte(request, kernel);
        const std::uint64_t limit = machine->machineTime + 1'000'000;
        std::uint8_t pending = kernel;
        while (pending != 0 && machine->machineTime < limit) {
            machine->runSlice();
            machine->readMemory(request, &pending, 1);
        }
        // A request byte still set after a million states means the kernel hung.
        if (pending != 0) throw std::runtime_error("the kernel did not finish");
        machine->readMemory(bitsByte, &bits, 1);
        std::uint8_t bytes[12];
        machine->readMemory(resultLimbs, bytes, sizeof bytes);
        Limbs result{};
        // Limbs are stored high byte first, as writeLimbs writes them.
        for (int i = 0; i < 6; ++i) result[i] = static_cast<std::uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
        return result;
    }

private:
    void writeLimbs(std::uint16_t address, const Limbs& limbs, int count) {
        for (int i = 0; i < count; ++i) {
            machine->addressSpace.writeByte(address + 2 * i, static_cast<std::uint8_t>(limbs[i] >> 8));
            machine->addressSpace.writeByte(address + 2 * i + 1, static_cast<std::uint8_t>(limbs[i]));
        }
    }
    // Fields are initialised in declaration order before the constructor body runs, so the machine
    // exists and every address is looked up before booting.
    std::unique_ptr<Machine> machine = std::make_unique<Machine>();
    const std::uint16_t request = requiredRomSymbol(MANTISSA_SYMBOLS, "mantissa_request");
    const std::uint16_t operandA = requiredRomSymbol(MANTISSA_SYMBOLS, "mantissa_a");
    const std::uint16_t operandB = requiredRomSymbol(MANTISSA_SYMBOLS, "mantissa_b");
    const std::uint16_t resultLimbs = requiredRomSymbol(MANTISSA_SYMBOLS, "mantissa_result");
    const std::uint16_t bitsByte = requiredRomSymbol(MANTISSA_SYMBOLS, "mantissa_bits");
};

// Limbs of all ones, all zeros, a single bit or anything.
std::uint16_t randomLimb(std::mt19937& random) {
    // Two draws in five give any value; the others give all ones, zero or one set bit, which make
    // carries and borrows run far.
    switch (random() % 5) {
    case 0: return 0xFFFF;
    case 1: return 0;
    case 2: return static_cast<std::uint16_t>(1u << (random() % 16));
    default: return static_cast<std::uint16_t>(random());
    }
}

Limbs randomLimbs(std::mt19937& random, bool topBit) {
    Limbs limbs{};
    for (int i = 0; i < 4; ++i) limbs[i] = randomLimb(random);
    // The product and quotient take operands with their top bit set.
    if (topBit) limbs[0] |= 0x8000;
    return limbs;
}

TEST(MantissaChip, GivesTheBitsOfTheCArithmetic) {
    MantissaChip chip;
    std::mt19937 random(48);
    for (int k = 0; k < 400; ++k) {
        const Limbs a = randomLimbs(random, true), b = randomLimbs(random, true);
        Limbs x = a, y = b;
        std::uint8_t bits = 0;
        Limbs expected{};

        mantissa_product(expected.data(), a.data(), b.data());
        EXPECT_EQ(chip.run(product, a, b, bits), expected) << "product " << k;

        mantissa_quotient(expected.data(), a.data(), b.data());
        Limbs got = chip.run(quotient, a, b, bits);
        // Only the quotient's first four limbs are compared.
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + 4, expected.begin())) << "quotient " << k;

        // Sums and differences of any operands, the larger first.
        x = randomLimbs(random, false);
        y = randomLimbs(random, false);
        // Swapped so x is at least y over four limbs, which keeps the difference from going below
        // zero.
        if (std::lexicographical_compare(x.begin(), x.begin() + 4, y.begin(), y.begin() + 4)) std::swap(x, y);
        expected = x;
        const std::uint8_t carry = mantissa_add(expected.data(), y.data());
        got = chip.run(add, x, y, bits);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + 4, expected.begin())) << "sum " << k;
        // The kernel returns the carry out of the top limb through bits.
        EXPECT_EQ(bits, carry) << "carry " << k;
        expected = x;
        mantissa_subtract(expected.data(), y.data());
        got = chip.run(subtract, x, y, bits);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + 4, expected.begin())) << "difference " << k;

        // Shifts 0 to 69 cover shifts past all 64 bits.
        std::uint8_t shift = static_cast<std::uint8_t>(random() % 70);
        expected = x;
        mantissa_shift_right(expected.data(), shift);
        // For a shift, bits carries the count in.
        bits = shift;
        got = chip.run(shiftRight, x, y, bits);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + 4, expected.begin())) << "shift by " << int(shift);

        // An all-zero x becomes 1 in its last limb, so normalize always gets a nonzero operand, at
        // most the full width from normal.
        if (x[0] == 0 && x[1] == 0 && x[2] == 0 && x[3] == 0) x[3] = 1;
        expected = x;
        const std::uint8_t moved = mantissa_normalize(expected.data());
        got = chip.run(normalize, x, y, bits);
        EXPECT_TRUE(std::equal(got.begin(), got.begin() + 4, expected.begin())) << "normalized " << k;
        // Both sides must report the same count of places moved.
        EXPECT_EQ(bits, moved) << "normalized " << k;
    }
}

}  // namespace
