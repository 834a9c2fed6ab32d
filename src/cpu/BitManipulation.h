#pragma once
// Bit instructions on byte registers and, behind the prefixes 0x7C to 0x7F,
// on memory bytes; BitOperations.h names their operations. The byte that
// carries the bit number (the second byte of a register form, the fourth of
// a memory form) is the "control" byte. The memory form's second word is
// taken as a first word is.
#include "cpu/BitOperations.h"
#include "cpu/Core.h"
#include "cpu/InstructionFields.h"

namespace cpu {

// The register-number forms (0x60 to 0x63) take the bit number from the low
// three bits of the byte register in bits 7-4 of the control byte; the
// others from bits 6-4, bit 7 choosing the inverted variant.
inline unsigned bitMask(const Core& c, std::uint8_t operation, std::uint8_t control) {
    const unsigned bitNumber =
        operation <= BitOperation::BtstRegister ? c.reg8(control >> 4) & 7u : (control >> 4) & 7u;
    return 1u << bitNumber;
}

inline bool invertedBit(std::uint8_t control) { return (control & 0x80) != 0; }

// The operand byte after a write-kind operation.
inline std::uint8_t bitWritten(Core& c, std::uint8_t operation, std::uint8_t control, std::uint8_t operand) {
    const unsigned mask = bitMask(c, operation, control);
    switch (operation) {
    case BitOperation::BsetRegister:
    case BitOperation::Bset:
        return static_cast<std::uint8_t>(operand | mask);
    case BitOperation::BnotRegister:
    case BitOperation::Bnot:
        return static_cast<std::uint8_t>(operand ^ mask);
    case BitOperation::BclrRegister:
    case BitOperation::Bclr:
        return static_cast<std::uint8_t>(operand & ~mask);
    default: {  // BST stores C, BIST its complement
        const bool bit = c.flags.carry() != invertedBit(control);
        return static_cast<std::uint8_t>(bit ? operand | mask : operand & ~mask);
    }
    }
}

// A test-and-load operation: BTST writes Z, the rest C.
inline void bitTested(Core& c, std::uint8_t operation, std::uint8_t control, std::uint8_t operand) {
    const unsigned bitValue = operand & bitMask(c, operation, control);
    ConditionCodes& flags = c.flags;
    if (operation == BitOperation::BtstRegister || operation == BitOperation::Btst) {
        flags.setZ(bitValue);  // Z set when the bit is 0
        return;
    }
    const bool b = (bitValue != 0) != invertedBit(control);
    const bool carry = flags.carry();
    bool result;
    switch (operation) {
    case BitOperation::BorOrBior:
        result = carry || b;
        break;
    case BitOperation::BxorOrBixor:
        result = carry != b;
        break;
    case BitOperation::BandOrBiand:
        result = carry && b;
        break;
    default:  // BLD, BILD
        result = b;
        break;
    }
    flags.c = result ? 0x10000u : 0u;
}

inline void bitWriteRegister(Core& c, std::uint8_t operation, std::uint16_t w) {
    const unsigned rd = loField(w);
    c.setReg8(rd, bitWritten(c, operation, secondByte(w), c.reg8(rd)));
}

inline void bitTestRegister(Core& c, std::uint8_t operation, std::uint16_t w) {
    bitTested(c, operation, secondByte(w), c.reg8(loField(w)));
}

// An operation code the prefix does not accept touches neither memory nor
// flags, yet the instruction is 4 bytes and counts its states.
inline void bitTestMemory(Core& c, std::uint16_t address) {
    const std::uint16_t second = c.fetch(2);
    const auto operation = static_cast<std::uint8_t>(opcodeByte(second));
    if (bitKindByCode[operation] == BitKind::TestAndLoad)
        bitTested(c, operation, secondByte(second), c.readByte(address));
}

// One read and one write of the whole byte, the write also when the bit
// already had its new value; on an on-chip register the read's value
// (fixed bits included) is what goes back.
inline void bitWriteMemory(Core& c, std::uint16_t address) {
    const std::uint16_t second = c.fetch(2);
    const auto operation = static_cast<std::uint8_t>(opcodeByte(second));
    if (bitKindByCode[operation] == BitKind::Write) {
        const std::uint8_t operand = c.readByte(address);
        c.writeByte(address, bitWritten(c, operation, secondByte(second), operand));
    }
}

inline void bset_reg_reg(Core& c, std::uint16_t w) { bitWriteRegister(c, BitOperation::BsetRegister, w); }
inline void bnot_reg_reg(Core& c, std::uint16_t w) { bitWriteRegister(c, BitOperation::BnotRegister, w); }
inline void bclr_reg_reg(Core& c, std::uint16_t w) { bitWriteRegister(c, BitOperation::BclrRegister, w); }
inline void btst_reg_reg(Core& c, std::uint16_t w) { bitTestRegister(c, BitOperation::BtstRegister, w); }
inline void bstOrBist_imm_reg(Core& c, std::uint16_t w) { bitWriteRegister(c, BitOperation::BstOrBist, w); }
inline void bset_imm_reg(Core& c, std::uint16_t w) { bitWriteRegister(c, BitOperation::Bset, w); }
inline void bnot_imm_reg(Core& c, std::uint16_t w) { bitWriteRegister(c, BitOperation::Bnot, w); }
inline void bclr_imm_reg(Core& c, std::uint16_t w) { bitWriteRegister(c, BitOperation::Bclr, w); }
inline void btst_imm_reg(Core& c, std::uint16_t w) { bitTestRegister(c, BitOperation::Btst, w); }
inline void borOrBior_imm_reg(Core& c, std::uint16_t w) { bitTestRegister(c, BitOperation::BorOrBior, w); }
inline void bxorOrBixor_imm_reg(Core& c, std::uint16_t w) { bitTestRegister(c, BitOperation::BxorOrBixor, w); }
inline void bandOrBiand_imm_reg(Core& c, std::uint16_t w) { bitTestRegister(c, BitOperation::BandOrBiand, w); }
inline void bldOrBild_imm_reg(Core& c, std::uint16_t w) { bitTestRegister(c, BitOperation::BldOrBild, w); }

inline void bitTest_ind(Core& c, std::uint16_t w) { bitTestMemory(c, c.reg16(ptrField(w))); }
inline void bitWrite_ind(Core& c, std::uint16_t w) { bitWriteMemory(c, c.reg16(ptrField(w))); }
inline void bitTest_abs8(Core& c, std::uint16_t w) { bitTestMemory(c, page8(w)); }
inline void bitWrite_abs8(Core& c, std::uint16_t w) { bitWriteMemory(c, page8(w)); }

}  // namespace cpu
