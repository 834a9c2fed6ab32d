// An instruction's text by its row of the CPU's instruction table: the
// hexadecimal words, then the mnemonic and the operands its form gives.
// Operand templates use the inserts of TemplateText.h. A register operand
// is a byte register's name ("2l") or a word register's number, with the
// "r" in the template, so that byte and word forms share their templates.
#include "disasm/InstructionFormatter.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "cpu/BitOperations.h"
#include "cpu/InstructionFields.h"
#include "cpu/InstructionTable.h"
#include "disasm/DisassemblyBuffer.h"

namespace disasm {
namespace {

using namespace cpu;

// Byte registers by their 4-bit field.
constexpr std::array<const char*, 16> registerNames = {
    "0h", "1h", "2h", "3h", "4h", "5h", "6h", "7h",
    "0l", "1l", "2l", "3l", "4l", "5l", "6l", "7l",
};

FormatArgument byteRegister(unsigned field) { return registerNames[field & 15]; }
// Word registers ignore the fourth bit of their field.
FormatArgument wordRegister(unsigned field) { return field & 7; }

// "a/b" names two instructions, of which bit 7 picks b.
std::string_view pick(std::string_view mnemonic, bool bit7) {
    const std::size_t slash = mnemonic.find('/');
    if (slash == std::string_view::npos) return mnemonic;
    return bit7 ? mnemonic.substr(slash + 1) : mnemonic.substr(0, slash);
}

void appendText(DisassemblyBuffer& buffer, std::string_view mnemonic, std::string_view operands = {},
                std::initializer_list<FormatArgument> arguments = {}) {
    std::string pattern(mnemonic);
    if (!operands.empty()) pattern.append(" ").append(operands);
    buffer.appendFormatted(pattern, arguments);
}

// Under the prefixes 0x7C to 0x7F the operation is the high byte of the
// second word x and its control byte (bit number or register, and bit 7)
// the low one. An operation the prefix does not accept is "invalid". The
// ":3", ":x" and ":8" are part of the forms' text.
void appendBitOperation(DisassemblyBuffer& buffer, Form form, std::uint16_t w, std::uint16_t x) {
    const auto operation = static_cast<std::uint8_t>(x >> 8);
    const auto control = static_cast<std::uint8_t>(x);
    const bool tests = form == Form::bitTest_ind || form == Form::bitTest_abs8;
    if (bitKindByCode[operation] != (tests ? BitKind::TestAndLoad : BitKind::Write)) {
        appendText(buffer, infoOf(Instruction::undefined).mnemonic);
        return;
    }
    const InstructionInfo& info = infoOfOpcode(operation);
    const std::string_view mnemonic = pick(info.mnemonic, (control & 0x80) != 0);
    const bool bitFromRegister = info.form == Form::reg_reg;
    const unsigned reg4 = control >> 4;
    const unsigned bit4 = reg4 & 7;
    switch (form) {
        case Form::bitTest_ind:
        case Form::bitWrite_ind:
            if (bitFromRegister) return appendText(buffer, mnemonic, "r%1, @r%2", {byteRegister(reg4), ptrField(w)});
            return appendText(buffer, mnemonic, "#%1!u!:3, @r%2", {bit4, ptrField(w)});
        case Form::bitTest_abs8:  // the register by its number: r10 for R2L
            if (bitFromRegister) return appendText(buffer, mnemonic, "r%1, @%2!02X!h:8", {reg4, secondByte(w)});
            return appendText(buffer, mnemonic, "#%1!u!:x, @%2!02X!h:8", {bit4, secondByte(w)});
        default:  // Form::bitWrite_abs8
            if (bitFromRegister)
                return appendText(buffer, mnemonic, "r%1, @%2!02X!h", {byteRegister(reg4), secondByte(w)});
            return appendText(buffer, mnemonic, "#%1!u!, @%2!02X!h", {bit4, secondByte(w)});
    }
}

// The mnemonic and operands; x is the second word.
void appendInstruction(DisassemblyBuffer& buffer, const InstructionInfo& info, std::uint16_t w, std::uint16_t x) {
    const bool bit7 = dirBit(w);
    const std::string_view mnemonic = pick(info.mnemonic, bit7);
    const bool word = mnemonic.ends_with(".w");
    const FormatArgument rs = word ? wordRegister(hiField(w)) : byteRegister(hiField(w));
    const FormatArgument rd = word ? wordRegister(loField(w)) : byteRegister(loField(w));
    const FormatArgument imm = secondByte(w);
    const FormatArgument ptr = ptrField(w);
    const auto text = [&](std::string_view operands = {}, std::initializer_list<FormatArgument> arguments = {}) {
        appendText(buffer, mnemonic, operands, arguments);
    };
    switch (info.form) {
        case Form::none:
        case Form::eepmov:
        case Form::target_stack: return text();
        case Form::reg: return text("r%1", {rd});
        case Form::reg_reg: return text("r%1, r%2", {rs, rd});
        case Form::regB_regW: return text("r%1, r%2", {byteRegister(hiField(w)), wordRegister(loField(w))});
        case Form::ccr_reg: return text("ccr, r%1", {rd});
        case Form::reg_ccr: return text("r%1, ccr", {rd});
        case Form::imm_ccr: return text("#%1!02X!h, ccr", {imm});
        case Form::imm_reg: return text("#%1!02X!h, r%2", {imm, byteRegister(opField(w))});
        case Form::oneOrTwo_reg: return text(bit7 ? "#2, r%1" : "#1, r%1", {rd});
        case Form::abs8_reg: return text("@%1!02X!h, r%2", {imm, byteRegister(opField(w))});
        case Form::reg_abs8: return text("r%1, @%2!02X!h", {byteRegister(opField(w)), imm});
        case Form::bitNumber_reg: return text("#%1!u!, r%2", {ptr, rd});
        case Form::ind: return bit7 ? text("r%1, @r%2", {rd, ptr}) : text("@r%1, r%2", {ptr, rd});
        case Form::postIncPreDec: return bit7 ? text("r%1, @-r%2", {rd, ptr}) : text("@r%1+, r%2", {ptr, rd});
        case Form::abs16: return bit7 ? text("r%1, @%2!04X!h", {rd, x}) : text("@%1!04X!h, r%2", {x, rd});
        case Form::disp16:
            return bit7 ? text("r%1, @(%2!04X!h,r%3)", {rd, x, ptr}) : text("@(%1!04X!h,r%2), r%3", {x, ptr, rd});
        case Form::imm16_reg: return text("#%1!04X!h, r%2", {x, rd});
        case Form::bitTest_ind:
        case Form::bitWrite_ind:
        case Form::bitTest_abs8:
        case Form::bitWrite_abs8: return appendBitOperation(buffer, info.form, w, x);
        case Form::target_disp8: return text("#%1!i!", {static_cast<std::int8_t>(secondByte(w))});
        case Form::target_ind: return text("@r%1", {ptr});
        case Form::target_absInd8: return text("@@%1!02X!h", {imm});
        case Form::target_abs16: return text("@%1!04X!h", {x});
    }
}

}  // namespace

void formatInstruction(DisassemblyBuffer& buffer, std::uint16_t firstWord) {
    const InstructionInfo& info = infoOfOpcode(opcodeByte(firstWord));
    const unsigned length = lengthOf(info.form);
    // As the program's listing shows it: the opcode byte first.
    const auto w = static_cast<std::uint16_t>(opcodeByte(firstWord) << 8 | secondByte(firstWord));
    const std::uint16_t x = buffer.secondWord();
    // EEPMOV's prefix shows its first word only.
    if (length == 4 && info.form != Form::eepmov)
        buffer.appendFormatted("%1!04X! %2!04X!  ", {w, x});
    else
        buffer.appendFormatted("%1!04X!       ", {w});
    appendInstruction(buffer, info, firstWord, x);
    buffer.advance(static_cast<std::uint16_t>(length), info.states);
}

}  // namespace disasm
