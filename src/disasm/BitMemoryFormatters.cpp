#include "disasm/BitMemoryFormatters.h"

#include <span>

#include "disasm/FormatterSupport.h"

using namespace disasm;

namespace {

// What the first insert of a form shows, taken from the second word x.
enum class BitOperand {
    registerName,    // name(reg4), reg4 = bits 7 to 4 of x
    registerNumber,  // num(reg4)
    bitNumber,       // bit4 = bits 6 to 4 of x
};

// One operation code under a prefix. The second insert is the address
// operand: num(ptr) under 0x7C and 0x7D, b8 under 0x7E and 0x7F. Where the
// I bit (bit 7 of x) selects a second instruction, templateI1 names it.
struct BitMemoryForm {
    std::uint8_t operationCode;
    BitOperand operand;
    const char* templateI0;
    const char* templateI1 = nullptr;
};

using enum BitOperand;

constexpr BitMemoryForm bitTestIndirectForms[] = {
    {0x63, registerName, "btst.b r%1, @r%2!u!"},
    {0x73, bitNumber,    "btst.b #%1!u!:3, @r%2!u!"},
    {0x74, bitNumber,    "bor.b #%1!u!:3, @r%2!u!",  "bior.b #%1!u!:3, @r%2!u!"},
    {0x75, bitNumber,    "bxor.b #%1!u!:3, @r%2!u!", "bixor.b #%1!u!:3, @r%2!u!"},
    {0x76, bitNumber,    "band.b #%1!u!:3, @r%2!u!", "biand.b #%1!u!:3, @r%2!u!"},
    {0x77, bitNumber,    "bld.b #%1!u!:3, @r%2!u!",  "bild.b #%1!u!:3, @r%2!u!"},
};

constexpr BitMemoryForm bitWriteIndirectForms[] = {
    {0x60, registerName, "bset.b r%1, @r%2!u!"},
    {0x61, registerName, "bnot.b r%1, @r%2!u!"},
    {0x62, registerName, "bclr.b r%1, @r%2!u!"},
    {0x67, bitNumber,    "bst.b #%1!u!:3, @r%2!u!", "bist.b #%1!u!:3, @r%2!u!"},
    {0x70, bitNumber,    "bset.b #%1!u!:3, @r%2!u!"},
    {0x71, bitNumber,    "bnot.b #%1!u!:3, @r%2!u!"},
    {0x72, bitNumber,    "bclr.b #%1!u!:3, @r%2!u!"},
};

constexpr BitMemoryForm bitTestAbsoluteForms[] = {
    {0x63, registerNumber, "btst.b r%1!u!, @%2!02X!h:8"},
    {0x73, bitNumber,      "btst.b #%1!u!:x, @%2!02X!h:8"},
    {0x74, bitNumber,      "bor.b #%1!u!:x, @%2!02X!h:8",  "bior.b #%1!u!:x, @%2!02X!h:8"},
    {0x75, bitNumber,      "bxor.b #%1!u!:x, @%2!02X!h:8", "bixor.b #%1!u!:x, @%2!02X!h:8"},
    {0x76, bitNumber,      "band.b #%1!u!:x, @%2!02X!h:8", "biand.b #%1!u!:x, @%2!02X!h:8"},
    {0x77, bitNumber,      "bld.b #%1!u!:x, @%2!02X!h:8",  "bild.b #%1!u!:x, @%2!02X!h:8"},
};

constexpr BitMemoryForm bitWriteAbsoluteForms[] = {
    {0x60, registerName, "bset.b r%1, @%2!02X!h"},
    {0x61, registerName, "bnot.b r%1, @%2!02X!h"},
    {0x62, registerName, "bclr.b r%1, @%2!02X!h"},
    {0x67, bitNumber,    "bst.b #%1!u!, @%2!02X!h", "bist.b #%1!u!, @%2!02X!h"},
    {0x70, bitNumber,    "bset.b #%1!u!, @%2!02X!h"},
    {0x71, bitNumber,    "bnot.b #%1!u!, @%2!02X!h"},
    {0x72, bitNumber,    "bclr.b #%1!u!, @%2!02X!h"},
};

FormatArgument bitOperand(BitOperand operand, Word x) {
    const auto reg4 = static_cast<std::uint8_t>(x >> 4 & 0xF);
    switch (operand) {
        case registerName: return name(reg4);
        case registerNumber: return reg4;
        case bitNumber: return static_cast<std::uint8_t>(reg4 & 7);
    }
    return reg4;
}

// An operation code the prefix does not list prints "invalid", with the
// prefix's length and states all the same.
void formatBitMemory(DisassemblyBuffer& buffer, Word w, std::uint32_t states,
                     std::span<const BitMemoryForm> forms, FormatArgument address) {
    const Word x = buffer.secondWord();
    const auto operationCode = static_cast<std::uint8_t>(x >> 8);
    for (const BitMemoryForm& form : forms) {
        if (form.operationCode != operationCode) continue;
        const bool inverted = (x & 0x80) != 0 && form.templateI1 != nullptr;
        formatFourByte(buffer, w, x, states, inverted ? form.templateI1 : form.templateI0,
                       {bitOperand(form.operand, x), address});
        return;
    }
    formatFourByte(buffer, w, x, states, invalidTemplate);
}

}  // namespace

void bitTest_ind(DisassemblyBuffer& buffer, std::uint16_t w) {
    formatBitMemory(buffer, w, 6, bitTestIndirectForms, ptr(w));
}

void bitWrite_ind(DisassemblyBuffer& buffer, std::uint16_t w) {
    formatBitMemory(buffer, w, 8, bitWriteIndirectForms, ptr(w));
}

void bitTest_abs8(DisassemblyBuffer& buffer, std::uint16_t w) {
    formatBitMemory(buffer, w, 6, bitTestAbsoluteForms, b8(w));
}

void bitWrite_abs8(DisassemblyBuffer& buffer, std::uint16_t w) {
    formatBitMemory(buffer, w, 8, bitWriteAbsoluteForms, b8(w));
}
