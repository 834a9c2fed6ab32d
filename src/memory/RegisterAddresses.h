#pragma once
#include <cstdint>

// The address of every on-chip register, by its mnemonic. RegisterTable
// holds one row per address; a test checks that each name here is the name
// of its row there. R90-R97 are the registers without device behaviour.
namespace RegisterAddress {
inline constexpr std::uint16_t R90 = 0xFF90, R91 = 0xFF91, R92 = 0xFF92, R95 = 0xFF95, R96 = 0xFF96, R97 = 0xFF97;

// Serial channels 1 and 2
inline constexpr std::uint16_t SMR1 = 0xFF98, BRR1 = 0xFF99, SCR1 = 0xFF9A, TDR1 = 0xFF9B, SSR1 = 0xFF9C, RDR1 = 0xFF9D;
inline constexpr std::uint16_t SMR2 = 0xFFA8, BRR2 = 0xFFA9, SCR2 = 0xFFAA, TDR2 = 0xFFAB, SSR2 = 0xFFAC, RDR2 = 0xFFAD;

// Timers and watchdog; a write of TCC also loads TLC
inline constexpr std::uint16_t TMA = 0xFFB0, TCA = 0xFFB1, TCSRW = 0xFFB2, TCW = 0xFFB3, TMC = 0xFFB4, TCC = 0xFFB5;
inline constexpr std::uint16_t TCRF = 0xFFB6, TCSRF = 0xFFB7, TCFH = 0xFFB8, TCFL = 0xFFB9, OCRFH = 0xFFBA, OCRFL = 0xFFBB;
inline constexpr std::uint16_t TMG = 0xFFBC, ICRGF = 0xFFBD, ICRGR = 0xFFBE;

// Display controller
inline constexpr std::uint16_t LPCR = 0xFFC0, LCR = 0xFFC1, LCR2 = 0xFFC2;

// A/D converter
inline constexpr std::uint16_t ADRRH = 0xFFC4, ADRRL = 0xFFC5, AMR = 0xFFC6, ADSR = 0xFFC7;

// Port mode registers
inline constexpr std::uint16_t PMR1 = 0xFFC8, PMR2 = 0xFFCA, PMR3 = 0xFFCC;

// Pulse-width modulator
inline constexpr std::uint16_t PWCR = 0xFFD0, PWDRU = 0xFFD1, PWDRL = 0xFFD2;

// Port data, pull-up and control registers
inline constexpr std::uint16_t PDR1 = 0xFFD4, PDR3 = 0xFFD6, PDR4 = 0xFFD7, PDR5 = 0xFFD8, PDR6 = 0xFFD9, PDR7 = 0xFFDA,
                               PDR8 = 0xFFDB, PDRA = 0xFFDD, PDRB = 0xFFDE;
inline constexpr std::uint16_t PUCR1 = 0xFFE0, PUCR3 = 0xFFE1, PUCR5 = 0xFFE2, PUCR6 = 0xFFE3;
inline constexpr std::uint16_t PCR1 = 0xFFE4, PCR3 = 0xFFE6, PCR4 = 0xFFE7, PCR5 = 0xFFE8, PCR6 = 0xFFE9, PCR7 = 0xFFEA,
                               PCR8 = 0xFFEB, PCRA = 0xFFED;

// System control and interrupts
inline constexpr std::uint16_t SYSCR1 = 0xFFF0, SYSCR2 = 0xFFF1, IEGR = 0xFFF2, IENR1 = 0xFFF3, IENR2 = 0xFFF4;
inline constexpr std::uint16_t IRR1 = 0xFFF6, IRR2 = 0xFFF7, IWPR = 0xFFF9, CKSTPR1 = 0xFFFA, CKSTPR2 = 0xFFFB;
}  // namespace RegisterAddress
