/*
 * Formats one instruction per call into a DisassemblyBuffer: each of the 256 opcode bytes has a
 * formatter that writes the listing line and moves the buffer past the instruction. Most
 * formatters cut fields out of the first word w and pass a template and arguments to
 * formatTwoByte. The others first read the second word x with secondWord, then call
 * formatFourByte. Both helpers write the hexadecimal prefix, expand the template, then call
 * advance with the byte length and a state count. Helpers group instructions that share an operand
 * layout, and byDir picks one of two templates by bit 7 of the second byte.
 */
#include "disasm/FormatHandlers.h"

#include "disasm/BitMemoryFormatters.h"
#include "disasm/FormatterSupport.h"

// Formatters carry the names of the CPU's instruction handlers
// (cpu/InstructionHandlers.h explains them), so that both opcode grids read
// alike; undefined is the formatter of the opcode bytes the instruction set
// leaves undefined.

using namespace disasm;

namespace {

using Buffer = DisassemblyBuffer;

// Condition-code instructions.
void nop(Buffer& d, Word w) { formatTwoByte(d, w, 2, "nop"); }
void sleep(Buffer& d, Word w) { formatTwoByte(d, w, 2, "sleep"); }
// The low nibble of the second byte names a byte register: 0x0203 gives name(3), "3h", so the line
// reads "stc.c ccr, r3h".
void stc_ccr_reg(Buffer& d, Word w) { formatTwoByte(d, w, 2, "stc.c ccr, r%1", {name(lo(w))}); }
void ldc_reg_ccr(Buffer& d, Word w) { formatTwoByte(d, w, 2, "ldc.c r%1, ccr", {name(lo(w))}); }
void orc_imm_ccr(Buffer& d, Word w) { formatTwoByte(d, w, 2, "or.b #%1!02X!h, ccr", {b8(w)}); }
void xorc_imm_ccr(Buffer& d, Word w) { formatTwoByte(d, w, 2, "xor.b #%1!02X!h, ccr", {b8(w)}); }
void andc_imm_ccr(Buffer& d, Word w) { formatTwoByte(d, w, 2, "and.b #%1!02X!h, ccr", {b8(w)}); }
void ldc_imm_ccr(Buffer& d, Word w) { formatTwoByte(d, w, 2, "ldc.b #%1!02X!h, ccr", {b8(w)}); }

// Two byte registers: name(hi), name(lo).
void byteRegisters(Buffer& d, Word w, std::string_view pattern) {
    // The high nibble is the first operand and the low nibble the second, both 4-bit byte register
    // fields: 0x0812 gives "0812       add.b r1h, r2h".
    formatTwoByte(d, w, 2, pattern, {name(hi(w)), name(lo(w))});
}
void addB_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "add.b r%1, r%2"); }
void movB_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "mov.b r%1, r%2"); }
void addxB_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "addx.b r%1, r%2"); }
void cmpB_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "cmp.b r%1, r%2"); }
void subxB_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "subx.b r%1, r%2"); }
void orB_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "or.b r%1, r%2"); }
void xorB_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "xor.b r%1, r%2"); }
void andB_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "and.b r%1, r%2"); }
void subB_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "sub.b r%1, r%2"); }

// Two word registers: num(hi), num(lo), low three bits each.
void wordRegisters(Buffer& d, Word w, std::string_view pattern) {
    // wordReg drops bit 3 of each field and !u! prints the number in decimal: 0x09A3 has fields
    // 0xA and 3, giving "add.w r2, r3".
    formatTwoByte(d, w, 2, pattern, {wordReg(hi(w)), wordReg(lo(w))});
}
void addW_reg_reg(Buffer& d, Word w) { wordRegisters(d, w, "add.w r%1!u!, r%2!u!"); }
void movW_reg_reg(Buffer& d, Word w) { wordRegisters(d, w, "mov.w r%1!u!, r%2!u!"); }
void subW_reg_reg(Buffer& d, Word w) { wordRegisters(d, w, "sub.w r%1!u!, r%2!u!"); }
void cmpW_reg_reg(Buffer& d, Word w) { wordRegisters(d, w, "cmp.w r%1!u!, r%2!u!"); }

// One byte register: name(lo).
void byteRegister(Buffer& d, Word w, std::string_view pattern) {
    // Only the low nibble is read; the high nibble of the second byte does not appear in the text.
    formatTwoByte(d, w, 2, pattern, {name(lo(w))});
}
void incB_reg(Buffer& d, Word w) { byteRegister(d, w, "inc.b r%1"); }
void decB_reg(Buffer& d, Word w) { byteRegister(d, w, "dec.b r%1"); }
void daa_reg(Buffer& d, Word w) { byteRegister(d, w, "daa.b r%1"); }
void das_reg(Buffer& d, Word w) { byteRegister(d, w, "das.b r%1"); }
// byDir takes the second template when bit 7 of the second byte is set: 0x1088 reads "shal.b r0l"
// and 0x1008 reads "shll.b r0l".
void shllOrShal_reg(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "shll.b r%1", "shal.b r%1")); }
void shlrOrShar_reg(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "shlr.b r%1", "shar.b r%1")); }
void rotxlOrRotl_reg(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "rotxl.b r%1", "rotl.b r%1")); }
void rotxrOrRotr_reg(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "rotxr.b r%1", "rotr.b r%1")); }
void notOrNeg_reg(Buffer& d, Word w) { byteRegister(d, w, byDir(w, "not.b r%1", "neg.b r%1")); }

void adds_imm_reg(Buffer& d, Word w) {
    // Here bit 7 selects the constant, not the mnemonic: 0x0B85 gives "adds.w #2, r5" and 0x0B05
    // gives "adds.w #1, r5".
    formatTwoByte(d, w, 2, byDir(w, "adds.w #1, r%1!u!", "adds.w #2, r%1!u!"), {wordReg(lo(w))});
}
void subs_imm_reg(Buffer& d, Word w) {
    formatTwoByte(d, w, 2, byDir(w, "subs.w #1, r%1!u!", "subs.w #2, r%1!u!"), {wordReg(lo(w))});
}

// Absolute 8-bit address, register in the opcode byte.
void movB_abs8_reg(Buffer& d, Word w) {
    formatTwoByte(d, w, 4, "mov.b @%1!02X!h, r%2", {b8(w), name(op(w))});
}
void movB_reg_abs8(Buffer& d, Word w) {
    // Same fields as the load with the operands swapped; it covers opcodes 0x30 to 0x3F and passes
    // 6 states instead of 4.
    formatTwoByte(d, w, 6, "mov.b r%1, @%2!02X!h", {name(op(w)), b8(w)});
}

// Conditional branches: the argument is the displacement, not the target.
void branch(Buffer& d, Word w, std::string_view pattern) { formatTwoByte(d, w, 4, pattern, {d8(w)}); }
// d8 reads the second byte as signed and !i! prints it in signed decimal, so 0x40FE reads "bra
// #-2"; no target address is computed.
void bra(Buffer& d, Word w) { branch(d, w, "bra #%1!i!"); }
void brn(Buffer& d, Word w) { branch(d, w, "brn #%1!i!"); }
void bhi(Buffer& d, Word w) { branch(d, w, "bhi #%1!i!"); }
void bls(Buffer& d, Word w) { branch(d, w, "bls #%1!i!"); }
void bcc(Buffer& d, Word w) { branch(d, w, "bcc #%1!i!"); }
void bcs(Buffer& d, Word w) { branch(d, w, "bcs #%1!i!"); }
void bne(Buffer& d, Word w) { branch(d, w, "bne #%1!i!"); }
void beq(Buffer& d, Word w) { branch(d, w, "beq #%1!i!"); }
void bvc(Buffer& d, Word w) { branch(d, w, "bvc #%1!i!"); }
void bvs(Buffer& d, Word w) { branch(d, w, "bvs #%1!i!"); }
void bpl(Buffer& d, Word w) { branch(d, w, "bpl #%1!i!"); }
void bmi(Buffer& d, Word w) { branch(d, w, "bmi #%1!i!"); }
void bge(Buffer& d, Word w) { branch(d, w, "bge #%1!i!"); }
void blt(Buffer& d, Word w) { branch(d, w, "blt #%1!i!"); }
void bgt(Buffer& d, Word w) { branch(d, w, "bgt #%1!i!"); }
void ble(Buffer& d, Word w) { branch(d, w, "ble #%1!i!"); }

// Multiply, divide, jumps and calls.
void mulxu_reg_reg(Buffer& d, Word w) {
    // The source is a byte register from the high nibble and the destination a word register from
    // the low nibble: 0x5023 gives "mulxu r2h, r3".
    formatTwoByte(d, w, 14, "mulxu r%1, r%2!u!", {name(hi(w)), wordReg(lo(w))});
}
void divxu_reg_reg(Buffer& d, Word w) {
    formatTwoByte(d, w, 14, "divxu r%1, r%2!u!", {name(hi(w)), wordReg(lo(w))});
}
void rts(Buffer& d, Word w) { formatTwoByte(d, w, 8, "rts"); }
// Like the conditional branches, the operand is the signed 8-bit displacement, but 6 states are
// passed.
void bsr_disp8(Buffer& d, Word w) { formatTwoByte(d, w, 6, "bsr #%1!i!", {d8(w)}); }
void rte(Buffer& d, Word w) { formatTwoByte(d, w, 10, "rte"); }
// ptr takes bits 6 to 4 of the second byte, so bit 7 and the low nibble do not show: 0x5920 gives
// "jmp @r2".
void jmp_ind(Buffer& d, Word w) { formatTwoByte(d, w, 4, "jmp @r%1!u!", {ptr(w)}); }
void jsr_ind(Buffer& d, Word w) { formatTwoByte(d, w, 6, "jsr @r%1!u!", {ptr(w)}); }
// The second byte is printed as two hex digits after "@@"; the instruction is two bytes long.
void jmp_absInd8(Buffer& d, Word w) { formatTwoByte(d, w, 8, "jmp @@%1!02X!h", {b8(w)}); }
void jsr_absInd8(Buffer& d, Word w) { formatTwoByte(d, w, 8, "jsr @@%1!02X!h", {b8(w)}); }
void jmp_abs16(Buffer& d, Word w) {
    // The second word is read before anything is appended, as formatFourByte expects, and then
    // appears both in the prefix and as the address while the buffer moves 4 bytes.
    const Word x = d.secondWord();
    formatFourByte(d, w, x, 6, "jmp @%1!04X!h", {x});
}
void jsr_abs16(Buffer& d, Word w) {
    const Word x = d.secondWord();
    formatFourByte(d, w, x, 8, "jsr @%1!04X!h", {x});
}

// Bit instructions on registers.
void bset_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "bset.b r%1, r%2"); }
// These reuse byteRegisters, so both operands are byte registers, high nibble first.
void bnot_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "bnot.b r%1, r%2"); }
void bclr_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "bclr.b r%1, r%2"); }
void btst_reg_reg(Buffer& d, Word w) { byteRegisters(d, w, "btst.b r%1, r%2"); }

// Bit number and byte register: bit, name(lo).
void bitRegister(Buffer& d, Word w, std::string_view pattern) {
    // bit is ptr under another name, so bit numbers run 0 to 7 and bit 7 stays free for byDir:
    // 0x7052 gives "bset.b #5, r2h".
    formatTwoByte(d, w, 2, pattern, {bit(w), name(lo(w))});
}
void bstOrBist_imm_reg(Buffer& d, Word w) {
    // Bit 7 clear gives bst, set gives bist; the bit number and register fields are read the same
    // way in both.
    bitRegister(d, w, byDir(w, "bst.b #%1!u!, r%2", "bist.b #%1!u!, r%2"));
}
void bset_imm_reg(Buffer& d, Word w) { bitRegister(d, w, "bset.b #%1!u!, r%2"); }
void bnot_imm_reg(Buffer& d, Word w) { bitRegister(d, w, "bnot.b #%1!u!, r%2"); }
void bclr_imm_reg(Buffer& d, Word w) { bitRegister(d, w, "bclr.b #%1!u!, r%2"); }
void btst_imm_reg(Buffer& d, Word w) { bitRegister(d, w, "btst.b #%1!u!, r%2"); }
void borOrBior_imm_reg(Buffer& d, Word w) {
    bitRegister(d, w, byDir(w, "bor.b #%1!u!, r%2", "bior.b #%1!u!, r%2"));
}
void bxorOrBixor_imm_reg(Buffer& d, Word w) {
    bitRegister(d, w, byDir(w, "bxor.b #%1!u!, r%2", "bixor.b #%1!u!, r%2"));
}
void bandOrBiand_imm_reg(Buffer& d, Word w) {
    bitRegister(d, w, byDir(w, "band.b #%1!u!, r%2", "biand.b #%1!u!, r%2"));
}
void bldOrBild_imm_reg(Buffer& d, Word w) {
    bitRegister(d, w, byDir(w, "bld.b #%1!u!, r%2", "bild.b #%1!u!, r%2"));
}

// Register-indirect moves; dir 1 stores.
void movB_ind(Buffer& d, Word w) {
    // dir picks store or load order, while both fields keep their places: 0x68A3 stores, "mov.b
    // r3h, @r2", and 0x6823 loads, "mov.b @r2, r3h".
    if (dir(w)) formatTwoByte(d, w, 4, "mov.b r%1, @r%2!u!", {name(lo(w)), ptr(w)});
    else formatTwoByte(d, w, 4, "mov.b @r%1!u!, r%2", {ptr(w), name(lo(w))});
}
void movW_ind(Buffer& d, Word w) {
    if (dir(w)) formatTwoByte(d, w, 4, "mov.w r%1!u!, @r%2!u!", {wordReg(lo(w)), ptr(w)});
    else formatTwoByte(d, w, 4, "mov.w @r%1!u!, r%2!u!", {ptr(w), wordReg(lo(w))});
}
void movB_postIncPreDec(Buffer& d, Word w) {
    // A store is printed as predecrement, @-r, and a load as postincrement, @r+; these pass 6
    // states where the plain indirect forms pass 4.
    if (dir(w)) formatTwoByte(d, w, 6, "mov.b r%1, @-r%2!u!", {name(lo(w)), ptr(w)});
    else formatTwoByte(d, w, 6, "mov.b @r%1!u!+, r%2", {ptr(w), name(lo(w))});
}
void movW_postIncPreDec(Buffer& d, Word w) {
    if (dir(w)) formatTwoByte(d, w, 6, "mov.w r%1!u!, @-r%2!u!", {wordReg(lo(w)), ptr(w)});
    else formatTwoByte(d, w, 6, "mov.w @r%1!u!+, r%2!u!", {ptr(w), wordReg(lo(w))});
}

// Moves with a 16-bit address or displacement in the second word x.
void movB_abs16(Buffer& d, Word w) {
    // x is the full 16-bit address printed as four hex digits; bit 7 again picks store or load
    // order.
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
    // Three inserts: the byte register, the displacement x in hex, and the base register from ptr;
    // the load names x and the base first.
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
void movW_imm_reg(Buffer& d, Word w) {
    // The immediate is the whole second word; of the first word only the low nibble is used,
    // masked to a word register.
    const Word x = d.secondWord();
    formatFourByte(d, w, x, 4, "mov.w #%1!04X!h, r%2!u!", {x, wordReg(lo(w))});
}

// Four bytes long, yet only the first word is shown, and it counts no states.
void eepmov(Buffer& d, Word w) {
    // The prefix is written directly rather than through formatFourByte, so the second word is
    // neither read nor shown, yet advance still moves 4 bytes and passes 0 states.
    d.appendFormatted(twoBytePrefix, {w});
    d.appendFormatted("eepmov.b");
    d.advance(4, 0);
}

// Immediate to the register in the opcode byte: b8, name(op).
void byteImmediate(Buffer& d, Word w, std::string_view pattern) {
    // The register is in the opcode byte, so each of these fills 16 grid slots: 0x8A05 gives
    // "add.b #05h, r2l".
    formatTwoByte(d, w, 2, pattern, {b8(w), name(op(w))});
}
void addB_imm_reg(Buffer& d, Word w) { byteImmediate(d, w, "add.b #%1!02X!h, r%2"); }
void addxB_imm_reg(Buffer& d, Word w) { byteImmediate(d, w, "addx.b #%1!02X!h, r%2"); }
void cmpB_imm_reg(Buffer& d, Word w) { byteImmediate(d, w, "cmp.b #%1!02X!h, r%2"); }
void subxB_imm_reg(Buffer& d, Word w) { byteImmediate(d, w, "subx.b #%1!02X!h, r%2"); }
void orB_imm_reg(Buffer& d, Word w) { byteImmediate(d, w, "or.b #%1!02X!h, r%2"); }
void xorB_imm_reg(Buffer& d, Word w) { byteImmediate(d, w, "xor.b #%1!02X!h, r%2"); }
void andB_imm_reg(Buffer& d, Word w) { byteImmediate(d, w, "and.b #%1!02X!h, r%2"); }
void movB_imm_reg(Buffer& d, Word w) { byteImmediate(d, w, "mov.b #%1!02X!h, r%2"); }

// The opcode bytes the instruction set leaves undefined.
void undefined(Buffer& d, Word w) { formatTwoByte(d, w, 2, invalidTemplate); }

// Eight a row, laid out as the CPU's opcodeHandlers. Inside this namespace
// the formatter names hide library functions of the same name (sleep).
// clang-format off
constexpr std::array<FormatHandler, 256> formatterGrid = {
//         +0                   +1                   +2                   +3                   +4                   +5                   +6                   +7
/* 0x00 */ nop,                 sleep,               stc_ccr_reg,         ldc_reg_ccr,         orc_imm_ccr,         xorc_imm_ccr,        andc_imm_ccr,        ldc_imm_ccr,
/* 0x08 */ addB_reg_reg,        addW_reg_reg,        incB_reg,            adds_imm_reg,        movB_reg_reg,        movW_reg_reg,        addxB_reg_reg,       daa_reg,
/* 0x10 */ shllOrShal_reg,      shlrOrShar_reg,      rotxlOrRotl_reg,     rotxrOrRotr_reg,     orB_reg_reg,         xorB_reg_reg,        andB_reg_reg,        notOrNeg_reg,
/* 0x18 */ subB_reg_reg,        subW_reg_reg,        decB_reg,            subs_imm_reg,        cmpB_reg_reg,        cmpW_reg_reg,        subxB_reg_reg,       das_reg,
/* 0x20 */ movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,
/* 0x28 */ movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,       movB_abs8_reg,
/* 0x30 */ movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,
/* 0x38 */ movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,       movB_reg_abs8,
/* 0x40 */ bra,                 brn,                 bhi,                 bls,                 bcc,                 bcs,                 bne,                 beq,
/* 0x48 */ bvc,                 bvs,                 bpl,                 bmi,                 bge,                 blt,                 bgt,                 ble,
/* 0x50 */ mulxu_reg_reg,       divxu_reg_reg,       undefined,           undefined,           rts,                 bsr_disp8,           rte,                 undefined,
/* 0x58 */ undefined,           jmp_ind,             jmp_abs16,           jmp_absInd8,         undefined,           jsr_ind,             jsr_abs16,           jsr_absInd8,
/* 0x60 */ bset_reg_reg,        bnot_reg_reg,        bclr_reg_reg,        btst_reg_reg,        undefined,           undefined,           undefined,           bstOrBist_imm_reg,
/* 0x68 */ movB_ind,            movW_ind,            movB_abs16,          movW_abs16,          movB_postIncPreDec,  movW_postIncPreDec,  movB_disp16,         movW_disp16,
/* 0x70 */ bset_imm_reg,        bnot_imm_reg,        bclr_imm_reg,        btst_imm_reg,        borOrBior_imm_reg,   bxorOrBixor_imm_reg, bandOrBiand_imm_reg, bldOrBild_imm_reg,
/* 0x78 */ undefined,           movW_imm_reg,        undefined,           eepmov,              bitTest_ind,         bitWrite_ind,        bitTest_abs8,        bitWrite_abs8,
/* 0x80 */ addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,
/* 0x88 */ addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,        addB_imm_reg,
/* 0x90 */ addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,
/* 0x98 */ addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,       addxB_imm_reg,
/* 0xA0 */ cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,
/* 0xA8 */ cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,        cmpB_imm_reg,
/* 0xB0 */ subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,
/* 0xB8 */ subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,       subxB_imm_reg,
/* 0xC0 */ orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,
/* 0xC8 */ orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,         orB_imm_reg,
/* 0xD0 */ xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,
/* 0xD8 */ xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,        xorB_imm_reg,
/* 0xE0 */ andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,
/* 0xE8 */ andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,        andB_imm_reg,
/* 0xF0 */ movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,
/* 0xF8 */ movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,        movB_imm_reg,
};
// clang-format on

}  // namespace

// The exported table is a copy of the grid, indexed directly by the opcode byte: 0x6A selects
// movB_abs16, and every slot holding undefined prints "invalid" and steps 2 bytes.
const std::array<FormatHandler, 256> formatHandlers = formatterGrid;
