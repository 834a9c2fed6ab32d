#pragma once
// The operations of the bit instructions. One operation code names each
// operation in both of its places: it is the opcode byte of the register
// form and the third byte of the memory form.
#include <array>
#include <cstdint>

#include "cpu/InstructionTable.h"

namespace cpu {

namespace BitOperation {
constexpr std::uint8_t BsetRegister = opcodeOf(Instruction::bset_reg_reg);
constexpr std::uint8_t BnotRegister = opcodeOf(Instruction::bnot_reg_reg);
constexpr std::uint8_t BclrRegister = opcodeOf(Instruction::bclr_reg_reg);
constexpr std::uint8_t BtstRegister = opcodeOf(Instruction::btst_reg_reg);
constexpr std::uint8_t BstOrBist = opcodeOf(Instruction::bstOrBist_imm_reg);
constexpr std::uint8_t Bset = opcodeOf(Instruction::bset_imm_reg);
constexpr std::uint8_t Bnot = opcodeOf(Instruction::bnot_imm_reg);
constexpr std::uint8_t Bclr = opcodeOf(Instruction::bclr_imm_reg);
constexpr std::uint8_t Btst = opcodeOf(Instruction::btst_imm_reg);
constexpr std::uint8_t BorOrBior = opcodeOf(Instruction::borOrBior_imm_reg);
constexpr std::uint8_t BxorOrBixor = opcodeOf(Instruction::bxorOrBixor_imm_reg);
constexpr std::uint8_t BandOrBiand = opcodeOf(Instruction::bandOrBiand_imm_reg);
constexpr std::uint8_t BldOrBild = opcodeOf(Instruction::bldOrBild_imm_reg);
}  // namespace BitOperation

enum class BitKind : std::uint8_t { NotAccepted, TestAndLoad, Write };

// Which operation codes the memory prefixes accept: 0x7C and 0x7E take the
// test-and-load kind, 0x7D and 0x7F the write kind; any code not listed is
// accepted by neither.
struct AcceptedBitOperation {
    std::uint8_t code;
    BitKind kind;
};
constexpr AcceptedBitOperation acceptedBitOperations[] = {
    {BitOperation::BsetRegister, BitKind::Write},
    {BitOperation::BnotRegister, BitKind::Write},
    {BitOperation::BclrRegister, BitKind::Write},
    {BitOperation::BtstRegister, BitKind::TestAndLoad},
    {BitOperation::BstOrBist, BitKind::Write},
    {BitOperation::Bset, BitKind::Write},
    {BitOperation::Bnot, BitKind::Write},
    {BitOperation::Bclr, BitKind::Write},
    {BitOperation::Btst, BitKind::TestAndLoad},
    {BitOperation::BorOrBior, BitKind::TestAndLoad},
    {BitOperation::BxorOrBixor, BitKind::TestAndLoad},
    {BitOperation::BandOrBiand, BitKind::TestAndLoad},
    {BitOperation::BldOrBild, BitKind::TestAndLoad},
};

constexpr std::array<BitKind, 256> bitKindByCode = [] {
    std::array<BitKind, 256> kinds{};
    for (const AcceptedBitOperation& operation : acceptedBitOperations) kinds[operation.code] = operation.kind;
    return kinds;
}();

}  // namespace cpu
