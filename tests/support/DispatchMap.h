#pragma once
// The dispatch map of the H8/300 as the instruction set defines it: the
// length in bytes and the states of every opcode byte, and whether the
// instruction sets PC itself (a branch, jump, call or return). It is
// written here from the instruction set, not taken from the CPU's
// instruction table, so that the table, the CPU and the disassembler are
// each held against it.
#include <cstdint>

struct OpcodeRange {
    unsigned first, last;
    unsigned length;
    std::uint32_t states;
    bool setsPc = false;
};

constexpr bool setsPcItself = true;

// clang-format off
constexpr OpcodeRange dispatchMap[] = {
    {0x00, 0x1F, 2, 2},
    {0x20, 0x2F, 2, 4},
    {0x30, 0x3F, 2, 6},
    {0x40, 0x4F, 2, 4, setsPcItself},
    {0x50, 0x51, 2, 14},
    {0x52, 0x53, 2, 2},
    {0x54, 0x54, 2, 8, setsPcItself},
    {0x55, 0x55, 2, 6, setsPcItself},
    {0x56, 0x56, 2, 10, setsPcItself},
    {0x57, 0x58, 2, 2},
    {0x59, 0x59, 2, 4, setsPcItself},
    {0x5A, 0x5A, 4, 6, setsPcItself},
    {0x5B, 0x5B, 2, 8, setsPcItself},
    {0x5C, 0x5C, 2, 2},
    {0x5D, 0x5D, 2, 6, setsPcItself},
    {0x5E, 0x5E, 4, 8, setsPcItself},
    {0x5F, 0x5F, 2, 8, setsPcItself},
    {0x60, 0x67, 2, 2},
    {0x68, 0x69, 2, 4},
    {0x6A, 0x6B, 4, 6},
    {0x6C, 0x6D, 2, 6},
    {0x6E, 0x6F, 4, 6},
    {0x70, 0x78, 2, 2},
    {0x79, 0x79, 4, 4},
    {0x7A, 0x7A, 2, 2},
    {0x7B, 0x7B, 4, 0},
    {0x7C, 0x7C, 4, 6},
    {0x7D, 0x7D, 4, 8},
    {0x7E, 0x7E, 4, 6},
    {0x7F, 0x7F, 4, 8},
    {0x80, 0xFF, 2, 2},
};
// clang-format on
