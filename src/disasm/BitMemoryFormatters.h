#pragma once
#include <cstdint>

class DisassemblyBuffer;

// The 4-byte bit instructions on memory; the operation code is the high
// byte of the second word.
void bitTest_ind(DisassemblyBuffer& buffer, std::uint16_t word);     // 0x7C
void bitWrite_ind(DisassemblyBuffer& buffer, std::uint16_t word);    // 0x7D
void bitTest_abs8(DisassemblyBuffer& buffer, std::uint16_t word);    // 0x7E
void bitWrite_abs8(DisassemblyBuffer& buffer, std::uint16_t word);   // 0x7F
