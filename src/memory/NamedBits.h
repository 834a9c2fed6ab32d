#pragma once
#include <cstdint>
#include <span>

// Positions of the register bits that have names. Registers hold their bits
// as RegisterBits, so code reads `TCSRW[RegisterBit::WDON]`. A bit without a
// mnemonic of its own carries its register's name and its number (TMA3).
namespace RegisterBit {
// SSR1 / SSR2
inline constexpr int MPBT = 0, MPBR = 1, TEND = 2, PER = 3, FER = 4, OER = 5, RDRF = 6, TDRE = 7;
// TMA: clock source of Timer A (1: the subclock's prescaler)
inline constexpr int TMA3 = 3;
// TCSRW: the B..WI bits guard a write of the bit below them
inline constexpr int WRST = 0, B0WI = 1, WDON = 2, B2WI = 3, TCSRWE = 4, B4WI = 5, TCWE = 6, B6WI = 7;
// TMC: TMC5 counts down, TMC7 reloads TLC on overflow or underflow
inline constexpr int TMC5 = 5, TMC7 = 7;
// TCSRF
inline constexpr int CCLRL = 0, OVIEL = 1, CMFL = 2, OVFL = 3, CCLRH = 4, OVIEH = 5, CMFH = 6, OVFH = 7;
// TMG: overflow interrupt enable
inline constexpr int OVIE = 5;
// LCR: the display controller shows display RAM
inline constexpr int ACT = 5;
// ADSR
inline constexpr int ADSF = 7;
// PMR1 and PMR2: a key matrix return line goes to its interrupt input instead
// of its port pin; PMR2.WDCKS clocks the watchdog in subactive mode
inline constexpr int IRQ4 = 4, IRQ1 = 5, IRQ2 = 6, IRQ3 = 7;
inline constexpr int IRQ0 = 3, WDCKS = 5;
// SYSCR1
inline constexpr int MA0 = 0, MA1 = 1, LSON = 3, STS0 = 4, STS1 = 5, STS2 = 6, SSBY = 7;
// SYSCR2
inline constexpr int SA0 = 0, SA1 = 1, MSON = 2, DTON = 3, NESEL = 4;
// IEGR: 1 selects the rising edge of IRQn
inline constexpr int IEG0 = 0, IEG1 = 1, IEG2 = 2, IEG3 = 3, IEG4 = 4;
// IENR1
inline constexpr int IEN0 = 0, IEN1 = 1, IEN2 = 2, IEN3 = 3, IEN4 = 4, IENTA = 7;
// IENR2
inline constexpr int IENTC = 1, IENTFL = 2, IENTFH = 3, IENTG = 4, IENAD = 6, IENDT = 7;
// IRR1
inline constexpr int IRRI0 = 0, IRRI1 = 1, IRRI2 = 2, IRRI3 = 3, IRRI4 = 4, IRRTA = 7;
// IRR2
inline constexpr int IRRTC = 1, IRRTFL = 2, IRRTFH = 3, IRRTG = 4, IRRAD = 6;
// CKSTPR1: 1 lets the timer's module run
inline constexpr int TACKSTP = 0, TCCKSTP = 1, TFCKSTP = 2, TGCKSTP = 3;
}  // namespace RegisterBit

// The named bits of one register, for the firmware's registers.h.
struct BitName {
    const char* name;
    int position;
};

struct RegisterBitNames {
    std::uint16_t address;
    std::span<const BitName> bits;
};

extern const std::span<const RegisterBitNames> namedBits;
