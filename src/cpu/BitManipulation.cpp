// Bit instructions on byte registers and, behind the prefixes 0x7C to 0x7F,
// on memory bytes. One operation code names each operation in both places:
// it is the opcode byte of the register form and the third byte of the
// memory form. The byte that carries the bit number (the second byte of a
// register form, the fourth of a memory form) is the "control" byte.
#include <array>

#include "core/Machine.h"
#include "cpu/Flags.h"
#include "cpu/InstructionFields.h"
#include "cpu/InstructionHandlers.h"

namespace cpu {
namespace {

namespace Operation {
constexpr std::uint8_t BsetRegister = 0x60;
constexpr std::uint8_t BnotRegister = 0x61;
constexpr std::uint8_t BclrRegister = 0x62;
constexpr std::uint8_t BtstRegister = 0x63;
constexpr std::uint8_t BstOrBist = 0x67;
constexpr std::uint8_t Bset = 0x70;
constexpr std::uint8_t Bnot = 0x71;
constexpr std::uint8_t Bclr = 0x72;
constexpr std::uint8_t Btst = 0x73;
constexpr std::uint8_t BorOrBior = 0x74;
constexpr std::uint8_t BxorOrBixor = 0x75;
constexpr std::uint8_t BandOrBiand = 0x76;
constexpr std::uint8_t BldOrBild = 0x77;
}  // namespace Operation

enum class BitKind : std::uint8_t { NotAccepted, TestAndLoad, Write };

// Which operation codes the memory prefixes accept: 0x7C and 0x7E take the
// test-and-load kind, 0x7D and 0x7F the write kind; any code not listed is
// accepted by neither.
struct AcceptedOperation {
    std::uint8_t code;
    BitKind kind;
};
constexpr AcceptedOperation acceptedOperations[] = {
    {Operation::BsetRegister, BitKind::Write},
    {Operation::BnotRegister, BitKind::Write},
    {Operation::BclrRegister, BitKind::Write},
    {Operation::BtstRegister, BitKind::TestAndLoad},
    {Operation::BstOrBist, BitKind::Write},
    {Operation::Bset, BitKind::Write},
    {Operation::Bnot, BitKind::Write},
    {Operation::Bclr, BitKind::Write},
    {Operation::Btst, BitKind::TestAndLoad},
    {Operation::BorOrBior, BitKind::TestAndLoad},
    {Operation::BxorOrBixor, BitKind::TestAndLoad},
    {Operation::BandOrBiand, BitKind::TestAndLoad},
    {Operation::BldOrBild, BitKind::TestAndLoad},
};

constexpr std::array<BitKind, 256> kindByCode = [] {
    std::array<BitKind, 256> kinds{};
    for (const AcceptedOperation& operation : acceptedOperations) kinds[operation.code] = operation.kind;
    return kinds;
}();

// The register-number forms (0x60 to 0x63) take the bit number from the low
// three bits of the byte register in bits 7-4 of the control byte; the
// others from bits 6-4, bit 7 choosing the inverted variant.
unsigned bitMask(const Machine& m, std::uint8_t operation, std::uint8_t control) {
    const unsigned bitNumber =
        operation <= Operation::BtstRegister ? m.registers[control >> 4] & 7u : (control >> 4) & 7u;
    return 1u << bitNumber;
}

bool inverted(std::uint8_t control) { return (control & 0x80) != 0; }

// The operand byte after a write-kind operation.
std::uint8_t written(const Machine& m, std::uint8_t operation, std::uint8_t control, std::uint8_t operand) {
    const unsigned mask = bitMask(m, operation, control);
    switch (operation) {
    case Operation::BsetRegister:
    case Operation::Bset:
        return static_cast<std::uint8_t>(operand | mask);
    case Operation::BnotRegister:
    case Operation::Bnot:
        return static_cast<std::uint8_t>(operand ^ mask);
    case Operation::BclrRegister:
    case Operation::Bclr:
        return static_cast<std::uint8_t>(operand & ~mask);
    default: {  // BST stores C, BIST its complement
        const bool bit = ((m.ccr & Ccr::C) != 0) != inverted(control);
        return static_cast<std::uint8_t>(bit ? operand | mask : operand & ~mask);
    }
    }
}

// The CCR after a test-and-load operation: BTST writes Z, the rest C.
std::uint8_t tested(const Machine& m, std::uint8_t operation, std::uint8_t control, std::uint8_t operand) {
    const bool bit = (operand & bitMask(m, operation, control)) != 0;
    if (operation == Operation::BtstRegister || operation == Operation::Btst)
        return mergeFlags(m.ccr, Ccr::Z, flagIf(!bit, Ccr::Z));
    const bool b = bit != inverted(control);
    const bool c = (m.ccr & Ccr::C) != 0;
    bool carry;
    switch (operation) {
    case Operation::BorOrBior:
        carry = c || b;
        break;
    case Operation::BxorOrBixor:
        carry = c != b;
        break;
    case Operation::BandOrBiand:
        carry = c && b;
        break;
    default:  // BLD, BILD
        carry = b;
        break;
    }
    return mergeFlags(m.ccr, Ccr::C, flagIf(carry, Ccr::C));
}

void writeRegister(Machine& m, std::uint8_t operation, std::uint16_t w) {
    std::uint8_t& rd = m.registers[loField(w)];
    rd = written(m, operation, secondByte(w), rd);
    advance(m, 2, 2);
}

void testRegister(Machine& m, std::uint8_t operation, std::uint16_t w) {
    m.ccr = tested(m, operation, secondByte(w), m.registers[loField(w)]);
    advance(m, 2, 2);
}

// An operation code the prefix does not accept touches neither memory nor
// flags, yet the instruction is 4 bytes and counts its states.
void testMemory(Machine& m, std::uint16_t address) {
    const std::uint16_t second = secondWord(m);
    const auto operation = static_cast<std::uint8_t>(second >> 8);
    if (kindByCode[operation] == BitKind::TestAndLoad)
        m.ccr = tested(m, operation, secondByte(second), m.addressSpace.readByte(address));
    advance(m, 4, 6);
}

// One read and one write of the whole byte, the write also when the bit
// already had its new value; on an on-chip register the read's value
// (fixed bits included) is what goes back.
void writeMemory(Machine& m, std::uint16_t address) {
    const std::uint16_t second = secondWord(m);
    const auto operation = static_cast<std::uint8_t>(second >> 8);
    if (kindByCode[operation] == BitKind::Write) {
        const std::uint8_t operand = m.addressSpace.readByte(address);
        m.addressSpace.writeByte(address, written(m, operation, secondByte(second), operand));
    }
    advance(m, 4, 8);
}

}  // namespace

void bset_reg_reg(Machine& m, std::uint16_t w) { writeRegister(m, Operation::BsetRegister, w); }
void bnot_reg_reg(Machine& m, std::uint16_t w) { writeRegister(m, Operation::BnotRegister, w); }
void bclr_reg_reg(Machine& m, std::uint16_t w) { writeRegister(m, Operation::BclrRegister, w); }
void btst_reg_reg(Machine& m, std::uint16_t w) { testRegister(m, Operation::BtstRegister, w); }
void bstOrBist_imm_reg(Machine& m, std::uint16_t w) { writeRegister(m, Operation::BstOrBist, w); }
void bset_imm_reg(Machine& m, std::uint16_t w) { writeRegister(m, Operation::Bset, w); }
void bnot_imm_reg(Machine& m, std::uint16_t w) { writeRegister(m, Operation::Bnot, w); }
void bclr_imm_reg(Machine& m, std::uint16_t w) { writeRegister(m, Operation::Bclr, w); }
void btst_imm_reg(Machine& m, std::uint16_t w) { testRegister(m, Operation::Btst, w); }
void borOrBior_imm_reg(Machine& m, std::uint16_t w) { testRegister(m, Operation::BorOrBior, w); }
void bxorOrBixor_imm_reg(Machine& m, std::uint16_t w) { testRegister(m, Operation::BxorOrBixor, w); }
void bandOrBiand_imm_reg(Machine& m, std::uint16_t w) { testRegister(m, Operation::BandOrBiand, w); }
void bldOrBild_imm_reg(Machine& m, std::uint16_t w) { testRegister(m, Operation::BldOrBild, w); }

void bitTest_ind(Machine& m, std::uint16_t w) { testMemory(m, m.wordRegister(ptrField(w))); }
void bitWrite_ind(Machine& m, std::uint16_t w) { writeMemory(m, m.wordRegister(ptrField(w))); }
void bitTest_abs8(Machine& m, std::uint16_t w) { testMemory(m, page8(w)); }
void bitWrite_abs8(Machine& m, std::uint16_t w) { writeMemory(m, page8(w)); }

}  // namespace cpu
