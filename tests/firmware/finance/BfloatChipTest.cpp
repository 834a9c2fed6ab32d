// The binary floating point's assembly (mantissa.s and bfloat_operations.s,
// run on the emulated chip by bfloat_rom.c) against the same arithmetic in C
// (mantissa.c, bfloat.c), bit for bit: the mantissa kernels on limbs with long
// runs of ones and zeros where the carries go far, the sums and products on
// operands that cancel, lie far apart, are zero or reach the exponent's ends.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <random>

#include "core/Machine.h"
#include "support/RomFiles.h"

extern "C" {
#include "arithmetic/bfloat.h"
#include "arithmetic/mantissa.h"
}

namespace {

// Request codes written to the ROM's request byte. They start at 1 because perform waits for the
// byte to return to 0.
enum Operation : std::uint8_t { product = 1, quotient, add, subtract, shiftRight, normalize, bfAdd, bfSub, bfMul };
using Limbs = std::array<std::uint16_t, 6>;

// Drives the test ROM through RAM at the addresses its symbol file names. Operands go in, an
// operation code goes to the request byte, the machine runs until the ROM clears it, and the
// results are read back. Words are stored high byte first.
class BfloatChip {
public:
    // Runs the ROM until its bfloat_ready byte turns non-zero or 1,000,000 states pass.
    BfloatChip() {
        const std::vector<std::uint8_t> image = readRomImage(BFLOAT_ROM);
        if (image.empty()) throw std::runtime_error("cannot read " BFLOAT_ROM);
        machine->loadRom(image.data(), static_cast<std::uint32_t>(image.size()));
        machine->reset();
        std::uint8_t ready = 0;
        while (ready == 0 && machine->machineTime() < 1'000'000) {
            machine->runSlice();
            machine->readMemory(symbol("bfloat_ready"), &ready, 1);
        }
    }

    // Runs a kernel on a and b (and bits); the result's limbs, and the
    // kernel's returned byte in bits.
    Limbs run(Operation kernel, const Limbs& a, const Limbs& b, std::uint8_t& bits) {
        // The kernels take four limbs of each operand. Six result limbs are read back because the
        // product fills all six. bits is both an input, the shift count, and an output: the carry
        // of a sum or the shift of a normalization.
        writeWords(limbsA, a.data(), 4);
        writeWords(limbsB, b.data(), 4);
        machine->addressSpace.writeByte(bitsByte, bits);
        perform(kernel);
        machine->readMemory(bitsByte, &bits, 1);
        Limbs result{};
        readWords(limbsResult, result.data(), 6);
        return result;
    }

    // A bfloat in ROM RAM is three mantissa words, the exponent word at offset 6 and the sign byte
    // at offset 8.
    bfloat run(Operation operation, const bfloat& a, const bfloat& b) {
        writeBfloat(bfloatA, a);
        writeBfloat(bfloatB, b);
        perform(operation);
        bfloat result;
        std::memset(&result, 0, sizeof result);
        readWords(bfloatResult, result.m, 3);
        std::uint16_t exponent;
        readWords(bfloatResult + 6, &exponent, 1);
        result.exponent = static_cast<std::int16_t>(exponent);
        machine->readMemory(bfloatResult + 8, &result.negative, 1);
        return result;
    }

private:
    std::uint16_t symbol(const char* name) const { return requiredRomSymbol(BFLOAT_SYMBOLS, name); }

    // Throws when the ROM has not cleared the request within 1,000,000 states of this call.
    void perform(Operation operation) {
        machine->addressSpace.writeByte(request, operation);
        const std::uint64_t limit = machine->machineTime() + 1'000'000;
        std::uint8_t pending = operation;
        while (pending != 0 && machine->machineTime() < limit) {
            machine->runSlice();
            machine->readMemory(request, &pending, 1);
        }
        if (pending != 0) throw std::runtime_error("the operation did not finish");
    }
    // Writes each word high byte first, the order readWords reads back.
    void writeWords(std::uint16_t address, const std::uint16_t* words, int count) {
        for (int i = 0; i < count; ++i) {
            machine->addressSpace.writeByte(address + 2u * i, static_cast<std::uint8_t>(words[i] >> 8));
            machine->addressSpace.writeByte(address + 2u * i + 1, static_cast<std::uint8_t>(words[i]));
        }
    }
    void readWords(std::uint16_t address, std::uint16_t* words, int count) {
        for (int i = 0; i < count; ++i) {
            std::uint8_t bytes[2];
            machine->readMemory(static_cast<std::uint16_t>(address + 2 * i), bytes, 2);
            words[i] = static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
        }
    }
    void writeBfloat(std::uint16_t address, const bfloat& value) {
        writeWords(address, value.m, 3);
        const auto exponent = static_cast<std::uint16_t>(value.exponent);
        writeWords(address + 6, &exponent, 1);
        machine->addressSpace.writeByte(address + 8, value.negative);
    }

    // The addresses are looked up once, when the object is built.
    MachineHandle machine = makeMachine();
    const std::uint16_t request = symbol("bfloat_request");
    const std::uint16_t limbsA = symbol("limbs_a");
    const std::uint16_t limbsB = symbol("limbs_b");
    const std::uint16_t limbsResult = symbol("limbs_result");
    const std::uint16_t bitsByte = symbol("bits");
    const std::uint16_t bfloatA = symbol("bfloat_a");
    const std::uint16_t bfloatB = symbol("bfloat_b");
    const std::uint16_t bfloatResult = symbol("bfloat_result");
};

// Limbs of all ones, all zeros, a single bit or anything.
std::uint16_t randomLimb(std::mt19937& random) {
    // Two cases in five give limbs of all ones or all zeros, so carries and borrows run across
    // whole limbs. One in five gives a single set bit.
    switch (random() % 5) {
    case 0: return 0xFFFF;
    case 1: return 0;
    case 2: return static_cast<std::uint16_t>(1u << (random() % 16));
    default: return static_cast<std::uint16_t>(random());
    }
}

// Only the first four limbs are set; the last two stay zero. topBit sets the top bit, as the
// product and quotient kernels get here.
Limbs randomLimbs(std::mt19937& random, bool topBit) {
    Limbs limbs{};
    for (int i = 0; i < 4; ++i) limbs[i] = randomLimb(random);
    if (topBit) limbs[0] |= 0x8000;
    return limbs;
}

bool sameLimbs(const Limbs& a, const Limbs& b, int count) { return std::equal(a.begin(), a.begin() + count, b.begin()); }

// The fixed seed repeats the same cases on every run. The product compares all six limbs, the
// quotient only the first four.
TEST(BfloatChip, MantissaKernelsGiveTheBitsOfTheC) {
    BfloatChip chip;
    std::mt19937 random(48);
    for (int k = 0; k < 400; ++k) {
        const Limbs a = randomLimbs(random, true), b = randomLimbs(random, true);
        std::uint8_t bits = 0;
        Limbs expected{};

        mantissa_product(expected.data(), a.data(), b.data());
        EXPECT_EQ(chip.run(product, a, b, bits), expected) << "product " << k;
        mantissa_quotient(expected.data(), a.data(), b.data());
        EXPECT_TRUE(sameLimbs(chip.run(quotient, a, b, bits), expected, 4)) << "quotient " << k;

        // Sums and differences of any operands, the larger first.
        Limbs x = randomLimbs(random, false), y = randomLimbs(random, false);
        // Swapping makes x at least y as a four-limb unsigned number, so the difference never goes
        // below zero.
        if (std::lexicographical_compare(x.begin(), x.begin() + 4, y.begin(), y.begin() + 4)) std::swap(x, y);
        expected = x;
        const std::uint8_t carry = mantissa_add(expected.data(), y.data());
        EXPECT_TRUE(sameLimbs(chip.run(add, x, y, bits), expected, 4)) << "sum " << k;
        EXPECT_EQ(bits, carry) << "carry " << k;
        expected = x;
        mantissa_subtract(expected.data(), y.data());
        EXPECT_TRUE(sameLimbs(chip.run(subtract, x, y, bits), expected, 4)) << "difference " << k;

        // Shifts from 0 to 69 include some past all 64 bits.
        const auto shift = static_cast<std::uint8_t>(random() % 70);
        expected = x;
        mantissa_shift_right(expected.data(), shift);
        bits = shift;
        EXPECT_TRUE(sameLimbs(chip.run(shiftRight, x, y, bits), expected, 4)) << "shift by " << int(shift);

        // Normalization gets a non-zero mantissa: a zero one has its lowest bit set.
        if (x[0] == 0 && x[1] == 0 && x[2] == 0 && x[3] == 0) x[3] = 1;
        expected = x;
        const std::uint8_t moved = mantissa_normalize(expected.data());
        EXPECT_TRUE(sameLimbs(chip.run(normalize, x, y, bits), expected, 4)) << "normalized " << k;
        EXPECT_EQ(bits, moved) << "normalized " << k;
    }
}

// One value in twelve is zero with every field cleared. The others have three limbs with the top
// bit set, an exponent chosen by case, and a random sign.
bfloat randomBfloat(std::mt19937& random, const bfloat& other) {
    bfloat value;
    std::memset(&value, 0, sizeof value);
    if (random() % 12 == 0) return value;  // zero
    const Limbs limbs = randomLimbs(random, true);
    std::copy(limbs.begin(), limbs.begin() + 3, value.m);
    switch (random() % 6) {
    case 0:  // the other's magnitude, or one of its last bits off: cancels
        std::copy(other.m, other.m + 3, value.m);
        // When other is non-zero, one of its two lowest bits may be flipped, so the sum cancels
        // all but the last bits. When other is zero, the copy is a zero mantissa with exponent 0.
        if (value.m[0] && random() % 2) value.m[2] ^= static_cast<std::uint16_t>(random() % 4);
        value.exponent = other.m[0] ? other.exponent : 0;
        break;
    case 1:  // near the exponent's ends
        // Exponents of ±15990 to ±16009.
        value.exponent = static_cast<std::int16_t>((random() % 2 ? 1 : -1) * (15990 + static_cast<int>(random() % 20)));
        break;
    case 2:  // up to 70 bits from the other
        // Within 70 of the other's exponent, so the smaller operand is shifted partly or wholly
        // out.
        value.exponent = static_cast<std::int16_t>(other.exponent - 70 + static_cast<int>(random() % 141));
        break;
    default:
        value.exponent = static_cast<std::int16_t>(static_cast<int>(random() % 200) - 100);
    }
    value.negative = static_cast<std::uint8_t>(random() % 2);
    return value;
}

// The mantissa in hex, a word at a time, then the exponent in decimal.
std::string show(const bfloat& b) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%04x%04x%04x e%d", b.negative ? "-" : "", b.m[0], b.m[1], b.m[2], b.exponent);
    return text;
}

bool same(const bfloat& a, const bfloat& b) {
    return std::equal(a.m, a.m + 3, b.m) && a.exponent == b.exponent && a.negative == b.negative;
}

// Each a is built from the a before it, and b from the new a, so the cancelling cases pair related
// values. The chip runs again inside a message only when that expectation fails.
TEST(BfloatChip, SumsAndProductsGiveTheBitsOfTheC) {
    BfloatChip chip;
    std::mt19937 random(16);
    bfloat a;
    std::memset(&a, 0, sizeof a);
    for (int k = 0; k < 3000; ++k) {
        a = randomBfloat(random, a);
        const bfloat b = randomBfloat(random, a);
        bfloat expected;
        bf_add(&expected, &a, &b);
        EXPECT_TRUE(same(chip.run(bfAdd, a, b), expected)) << show(a) << " + " << show(b) << " gives "
                                                          << show(chip.run(bfAdd, a, b)) << ", not " << show(expected);
        bf_sub(&expected, &a, &b);
        EXPECT_TRUE(same(chip.run(bfSub, a, b), expected)) << show(a) << " - " << show(b) << " gives "
                                                          << show(chip.run(bfSub, a, b)) << ", not " << show(expected);
        bf_mul(&expected, &a, &b);
        EXPECT_TRUE(same(chip.run(bfMul, a, b), expected)) << show(a) << " * " << show(b) << " gives "
                                                          << show(chip.run(bfMul, a, b)) << ", not " << show(expected);
    }
}

}  // namespace
