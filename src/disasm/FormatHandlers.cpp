#include "disasm/FormatHandlers.h"

#include "disasm/BitMemoryFormatters.h"
#include "disasm/FormatterSupport.h"

// Formatters are named after the instruction (with .B or .W where both
// sizes exist), then its operand forms: reg registers, imm immediate, abs8
// @aa:8, abs16 @aa:16, mem8 @@aa:8, ind @Rn, incDec @Rs+ / @-Rd, disp16
// @(d:16,Rn). Where dir selects one of two instructions both mnemonics are
// joined (shllShal); where it selects a load or a store the formatter is
// named after the memory operand alone (movB_ind).

using namespace disasm;

namespace {

using Buffer = DisassemblyBuffer;

// Condition-code instructions.
void nop(Buffer& d, Word w) { formatTwoByte(d, w, 2, "nop"); }
void sleep(Buffer& d, Word w) { formatTwoByte(d, w, 2, "sleep"); }
void stc(Buffer& d, Word w) { formatTwoByte(d, w, 2, "stc.c ccr, r%1", {name(lo(w))}); }
void ldc_reg(Buffer& d, Word w) { formatTwoByte(d, w, 2, "ldc.c r%1, ccr", {name(lo(w))}); }
void orc(Buffer& d, Word w) { formatTwoByte(d, w, 2, "or.b #%1!02X!h, ccr", {b8(w)}); }
void xorc(Buffer& d, Word w) { formatTwoByte(d, w, 2, "xor.b #%1!02X!h, ccr", {b8(w)}); }
void andc(Buffer& d, Word w) { formatTwoByte(d, w, 2, "and.b #%1!02X!h, ccr", {b8(w)}); }
void ldc_imm(Buffer& d, Word w) { formatTwoByte(d, w, 2, "ldc.b #%1!02X!h, ccr", {b8(w)}); }

// Two byte registers: name(hi), name(lo).
void byteRegisters(Buffer& d, Word w, std::string_view pattern) {
    formatTwoByte(d, w, 2, pattern, {name(hi(w)), name(lo(w))});
}
void addB_reg(Buffer& d, Word w) { byteRegisters(d, w, "add.b r%1, r%2"); }
void movB_reg(Buffer& d, Word w) { byteRegisters(d, w, "mov.b r%1, r%2"); }
void addx_reg(Buffer& d, Word w) { byteRegisters(d, w, "addx.b r%1, r%2"); }
void cmpB_reg(Buffer& d, Word w) { byteRegisters(d, w, "cmp.b r%1, r%2"); }
void subx_reg(Buffer& d, Word w) { byteRegisters(d, w, "subx.b r%1, r%2"); }
void or_reg(Buffer& d, Word w) { byteRegisters(d, w, "or.b r%1, r%2"); }
void xor_reg(Buffer& d, Word w) { byteRegisters(d, w, "xor.b r%1, r%2"); }
void and_reg(Buffer& d, Word w) { byteRegisters(d, w, "and.b r%1, r%2"); }
void subB_reg(Buffer& d, Word w) { byteRegisters(d, w, "sub.b r%1, r%2"); }

// Two word registers: num(hi), num(lo), low three bits each.
void wordRegisters(Buffer& d, Word w, std::string_view pattern) {
    formatTwoByte(d, w, 2, pattern, {wordReg(hi(w)), wordReg(lo(w))});
}
void addW_reg(Buffer& d, Word w) { wordRegisters(d, w, "add.w r%1!u!, r%2!u!"); }
void movW_reg(Buffer& d, Word w) { wordRegisters(d, w, "mov.w r%1!u!, r%2!u!"); }
void subW_reg(Buffer& d, Word w) { wordRegisters(d, w, "sub.w r%1!u!, r%2!u!"); }
void cmpW_reg(Buffer& d, Word w) { wordRegisters(d, w, "cmp.w r%1!u!, r%2!u!"); }

// One byte register: name(lo).
void byteRegister(Buffer& d, Word w, std::string_view pattern) {
    formatTwoByte(d, w, 2, pattern, {name(lo(w))});
}
void inc(Buffer& d, Word w) { byteRegister(d, w, "inc.b r%1"); }
void dec(Buffer& d, Word w) { byteRegister(d, w, "dec.b r%1"); }
void daa(Buffer& d, Word w) { byteRegister(d, w, "daa.b r%1"); }
void das(Buffer& d, Word w) { byteRegister(d, w, "das.b r%1"); }
void shllShal(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "shll.b r%1", "shal.b r%1")); }
void shlrShar(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "shlr.b r%1", "shar.b r%1")); }
void rotxlRotl(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "rotxl.b r%1", "rotl.b r%1")); }
void rotxrRotr(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "rotxr.b r%1", "rotr.b r%1")); }
void notNeg(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "not.b r%1", "neg.b r%1")); }

void adds(Buffer& d, Word w) {
    formatTwoByte(d, w, 2, byDir(w, "adds.w #1, r%1!u!", "adds.w #2, r%1!u!"), {wordReg(lo(w))});
}
void subs(Buffer& d, Word w) {
    formatTwoByte(d, w, 2, byDir(w, "subs.w #1, r%1!u!", "subs.w #2, r%1!u!"), {wordReg(lo(w))});
}

// Absolute 8-bit address, register in the opcode byte.
void movB_abs8_reg(Buffer& d, Word w) {
    formatTwoByte(d, w, 4, "mov.b @%1!02X!h, r%2", {b8(w), name(op(w))});
}
void movB_reg_abs8(Buffer& d, Word w) {
    formatTwoByte(d, w, 6, "mov.b r%1, @%2!02X!h", {name(op(w)), b8(w)});
}

// By the low nibble of the opcode byte; the argument is the displacement.
constexpr std::string_view bccTemplates[16] = {
    "bra #%1!i!", "brn #%1!i!", "bhi #%1!i!", "bls #%1!i!",
    "bcc #%1!i!", "bcs #%1!i!", "bne #%1!i!", "beq #%1!i!",
    "bvc #%1!i!", "bvs #%1!i!", "bpl #%1!i!", "bmi #%1!i!",
    "bge #%1!i!", "blt #%1!i!", "bgt #%1!i!", "ble #%1!i!",
};
void bcc(Buffer& d, Word w) { formatTwoByte(d, w, 4, bccTemplates[op(w)], {d8(w)}); }

// Multiply, divide, jumps and calls.
void mulxu(Buffer& d, Word w) {
    formatTwoByte(d, w, 14, "mulxu r%1, r%2!u!", {name(hi(w)), wordReg(lo(w))});
}
void divxu(Buffer& d, Word w) {
    formatTwoByte(d, w, 14, "divxu r%1, r%2!u!", {name(hi(w)), wordReg(lo(w))});
}
void rts(Buffer& d, Word w) { formatTwoByte(d, w, 8, "rts"); }
void bsr(Buffer& d, Word w) { formatTwoByte(d, w, 6, "bsr #%1!i!", {d8(w)}); }
void rte(Buffer& d, Word w) { formatTwoByte(d, w, 10, "rte"); }
void jmp_ind(Buffer& d, Word w) { formatTwoByte(d, w, 4, "jmp @r%1!u!", {ptr(w)}); }
void jsr_ind(Buffer& d, Word w) { formatTwoByte(d, w, 6, "jsr @r%1!u!", {ptr(w)}); }
void jmp_mem8(Buffer& d, Word w) { formatTwoByte(d, w, 8, "jmp @@%1!02X!h", {b8(w)}); }
void jsr_mem8(Buffer& d, Word w) { formatTwoByte(d, w, 8, "jsr @@%1!02X!h", {b8(w)}); }
void jmp_abs16(Buffer& d, Word w) {
    const Word x = d.secondWord();
    formatFourByte(d, w, x, 6, "jmp @%1!04X!h", {x});
}
void jsr_abs16(Buffer& d, Word w) {
    const Word x = d.secondWord();
    formatFourByte(d, w, x, 8, "jsr @%1!04X!h", {x});
}

// Bit instructions on registers.
void bset_reg(Buffer& d, Word w) { byteRegisters(d, w, "bset.b r%1, r%2"); }
void bnot_reg(Buffer& d, Word w) { byteRegisters(d, w, "bnot.b r%1, r%2"); }
void bclr_reg(Buffer& d, Word w) { byteRegisters(d, w, "bclr.b r%1, r%2"); }
void btst_reg(Buffer& d, Word w) { byteRegisters(d, w, "btst.b r%1, r%2"); }

// Bit number and byte register: bit, name(lo).
void bitRegister(Buffer& d, Word w, std::string_view pattern) {
    formatTwoByte(d, w, 2, pattern, {bit(w), name(lo(w))});
}
void bstBist(Buffer& d, Word w) {
    bitRegister(d, w, byDir(w, "bst.b #%1!u!, r%2", "bist.b #%1!u!, r%2"));
}
void bset_imm(Buffer& d, Word w) { bitRegister(d, w, "bset.b #%1!u!, r%2"); }
void bnot_imm(Buffer& d, Word w) { bitRegister(d, w, "bnot.b #%1!u!, r%2"); }
void bclr_imm(Buffer& d, Word w) { bitRegister(d, w, "bclr.b #%1!u!, r%2"); }
void btst_imm(Buffer& d, Word w) { bitRegister(d, w, "btst.b #%1!u!, r%2"); }
void borBior(Buffer& d, Word w) {
    bitRegister(d, w, byDir(w, "bor.b #%1!u!, r%2", "bior.b #%1!u!, r%2"));
}
void bxorBixor(Buffer& d, Word w) {
    bitRegister(d, w, byDir(w, "bxor.b #%1!u!, r%2", "bixor.b #%1!u!, r%2"));
}
void bandBiand(Buffer& d, Word w) {
    bitRegister(d, w, byDir(w, "band.b #%1!u!, r%2", "biand.b #%1!u!, r%2"));
}
void bldBild(Buffer& d, Word w) {
    bitRegister(d, w, byDir(w, "bld.b #%1!u!, r%2", "bild.b #%1!u!, r%2"));
}

// Register-indirect moves; dir 1 stores.
void movB_ind(Buffer& d, Word w) {
    if (dir(w)) formatTwoByte(d, w, 4, "mov.b r%1, @r%2!u!", {name(lo(w)), ptr(w)});
    else formatTwoByte(d, w, 4, "mov.b @r%1!u!, r%2", {ptr(w), name(lo(w))});
}
void movW_ind(Buffer& d, Word w) {
    if (dir(w)) formatTwoByte(d, w, 4, "mov.w r%1!u!, @r%2!u!", {wordReg(lo(w)), ptr(w)});
    else formatTwoByte(d, w, 4, "mov.w @r%1!u!, r%2!u!", {ptr(w), wordReg(lo(w))});
}
void movB_incDec(Buffer& d, Word w) {
    if (dir(w)) formatTwoByte(d, w, 6, "mov.b r%1, @-r%2!u!", {name(lo(w)), ptr(w)});
    else formatTwoByte(d, w, 6, "mov.b @r%1!u!+, r%2", {ptr(w), name(lo(w))});
}
void movW_incDec(Buffer& d, Word w) {
    if (dir(w)) formatTwoByte(d, w, 6, "mov.w r%1!u!, @-r%2!u!", {wordReg(lo(w)), ptr(w)});
    else formatTwoByte(d, w, 6, "mov.w @r%1!u!+, r%2!u!", {ptr(w), wordReg(lo(w))});
}

// Moves with a 16-bit address or displacement in the second word x.
void movB_abs16(Buffer& d, Word w) {
    const Word x = d.secondWord();
    if (dir(w)) formatFourByte(d, w, x, 6, "mov.b r%1, @%2!04X!h", {name(lo(w)), x});
    else formatFourByte(d, w, x, 6, "mov.b @%1!04X!h, r%2", {x, name(lo(w))});
}
void movW_abs16(Buffer& d, Word w) {
    const Word x = d.secondWord();
    if (dir(w)) formatFourByte(d, w, x, 6, "mov.w r%1!u!, @%2!04X!h", {wordReg(lo(w)), x});
    else formatFourByte(d, w, x, 6, "mov.w @%1!04X!h, r%2!u!", {x, wordReg(lo(w))});
}
void movB_disp16(Buffer& d, Word w) {
    const Word x = d.secondWord();
    if (dir(w))
        formatFourByte(d, w, x, 6, "mov.b r%1, @(%2!04X!h,r%3!u!)",
                       {name(lo(w)), x, ptr(w)});
    else
        formatFourByte(d, w, x, 6, "mov.b @(%1!04X!h,r%2!u!), r%3",
                       {x, ptr(w), name(lo(w))});
}
void movW_disp16(Buffer& d, Word w) {
    const Word x = d.secondWord();
    if (dir(w))
        formatFourByte(d, w, x, 6, "mov.w r%1!u!, @(%2!04X!h,r%3!u!)",
                       {wordReg(lo(w)), x, ptr(w)});
    else
        formatFourByte(d, w, x, 6, "mov.w @(%1!04X!h,r%2!u!), r%3!u!",
                       {x, ptr(w), wordReg(lo(w))});
}
void movW_imm16(Buffer& d, Word w) {
    const Word x = d.secondWord();
    formatFourByte(d, w, x, 4, "mov.w #%1!04X!h, r%2!u!", {x, wordReg(lo(w))});
}

// Four bytes long, yet only the first word is shown, and it counts no states.
void eepmov(Buffer& d, Word w) {
    d.appendFormatted(twoBytePrefix, {w});
    d.appendFormatted("eepmov.b");
    d.advance(4, 0);
}

// Immediate to the register in the opcode byte: b8, name(op).
void byteImmediate(Buffer& d, Word w, std::string_view pattern) {
    formatTwoByte(d, w, 2, pattern, {b8(w), name(op(w))});
}
void addB_imm(Buffer& d, Word w) { byteImmediate(d, w, "add.b #%1!02X!h, r%2"); }
void addx_imm(Buffer& d, Word w) { byteImmediate(d, w, "addx.b #%1!02X!h, r%2"); }
void cmpB_imm(Buffer& d, Word w) { byteImmediate(d, w, "cmp.b #%1!02X!h, r%2"); }
void subx_imm(Buffer& d, Word w) { byteImmediate(d, w, "subx.b #%1!02X!h, r%2"); }
void or_imm(Buffer& d, Word w) { byteImmediate(d, w, "or.b #%1!02X!h, r%2"); }
void xor_imm(Buffer& d, Word w) { byteImmediate(d, w, "xor.b #%1!02X!h, r%2"); }
void and_imm(Buffer& d, Word w) { byteImmediate(d, w, "and.b #%1!02X!h, r%2"); }
void movB_imm(Buffer& d, Word w) { byteImmediate(d, w, "mov.b #%1!02X!h, r%2"); }

// The opcode bytes the instruction set leaves undefined.
void invalid(Buffer& d, Word w) { formatTwoByte(d, w, 2, invalidTemplate); }

// Inside this namespace the formatter names hide library functions of the
// same name (sleep).
// clang-format off
constexpr std::array<FormatHandler, 256> formatterGrid = {
/* 0x0_ */ nop,           sleep,         stc,           ldc_reg,       orc,           xorc,          andc,          ldc_imm,       addB_reg,      addW_reg,      inc,           adds,          movB_reg,      movW_reg,      addx_reg,      daa,
/* 0x1_ */ shllShal,      shlrShar,      rotxlRotl,     rotxrRotr,     or_reg,        xor_reg,       and_reg,       notNeg,        subB_reg,      subW_reg,      dec,           subs,          cmpB_reg,      cmpW_reg,      subx_reg,      das,
/* 0x2_ */ movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg, movB_abs8_reg,
/* 0x3_ */ movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8, movB_reg_abs8,
/* 0x4_ */ bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,           bcc,
/* 0x5_ */ mulxu,         divxu,         invalid,       invalid,       rts,           bsr,           rte,           invalid,       invalid,       jmp_ind,       jmp_abs16,     jmp_mem8,      invalid,       jsr_ind,       jsr_abs16,     jsr_mem8,
/* 0x6_ */ bset_reg,      bnot_reg,      bclr_reg,      btst_reg,      invalid,       invalid,       invalid,       bstBist,       movB_ind,      movW_ind,      movB_abs16,    movW_abs16,    movB_incDec,   movW_incDec,   movB_disp16,   movW_disp16,
/* 0x7_ */ bset_imm,      bnot_imm,      bclr_imm,      btst_imm,      borBior,       bxorBixor,     bandBiand,     bldBild,       invalid,       movW_imm16,    invalid,       eepmov,        bitTest_ind,   bitWrite_ind,  bitTest_abs8,  bitWrite_abs8,
/* 0x8_ */ addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,      addB_imm,
/* 0x9_ */ addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,      addx_imm,
/* 0xA_ */ cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,      cmpB_imm,
/* 0xB_ */ subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,      subx_imm,
/* 0xC_ */ or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,        or_imm,
/* 0xD_ */ xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,       xor_imm,
/* 0xE_ */ and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,       and_imm,
/* 0xF_ */ movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,      movB_imm,
};
// clang-format on

}  // namespace

const std::array<FormatHandler, 256> formatHandlers = formatterGrid;
