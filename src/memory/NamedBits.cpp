// Which register each named bit belongs to.
#include "memory/NamedBits.h"

#include "memory/RegisterAddresses.h"

namespace {

using namespace RegisterBit;
namespace A = RegisterAddress;

// SSR1 and SSR2 share this one table; its entries run in bit order from 0 to 7.
constexpr BitName serialStatus[] = {{"MPBT", MPBT}, {"MPBR", MPBR}, {"TEND", TEND}, {"PER", PER},
                                    {"FER", FER},   {"OER", OER},   {"RDRF", RDRF}, {"TDRE", TDRE}};
// Only bits with a name appear, so a table can have fewer than eight rows; here TMA has just bit
// 3.
constexpr BitName tma[] = {{"TMA3", TMA3}};
// The B..WI guard bits are listed too, each just above the bit it guards.
constexpr BitName tcsrw[] = {{"WRST", WRST},     {"B0WI", B0WI}, {"WDON", WDON}, {"B2WI", B2WI},
                             {"TCSRWE", TCSRWE}, {"B4WI", B4WI}, {"TCWE", TCWE}, {"B6WI", B6WI}};
constexpr BitName tmc[] = {{"TMC5", TMC5}, {"TMC7", TMC7}};
constexpr BitName tcsrf[] = {{"CCLRL", CCLRL}, {"OVIEL", OVIEL}, {"CMFL", CMFL}, {"OVFL", OVFL},
                             {"CCLRH", CCLRH}, {"OVIEH", OVIEH}, {"CMFH", CMFH}, {"OVFH", OVFH}};
constexpr BitName tmg[] = {{"OVIE", OVIE}};
constexpr BitName lcr[] = {{"ACT", ACT}};
constexpr BitName adsr[] = {{"ADSF", ADSF}};
// Entries run by ascending position: IRQ4 is bit 4, below IRQ1 at bit 5.
constexpr BitName pmr1[] = {{"IRQ4", IRQ4}, {"IRQ1", IRQ1}, {"IRQ2", IRQ2}, {"IRQ3", IRQ3}};
// PMR2 mixes a return-line bit, IRQ0 at bit 3, with the watchdog clock select at bit 5.
constexpr BitName pmr2[] = {{"IRQ0", IRQ0}, {"WDCKS", WDCKS}};
// Bit 2 has no name, so the list jumps from MA1 at bit 1 to LSON at bit 3.
constexpr BitName syscr1[] = {{"MA0", MA0},   {"MA1", MA1},   {"LSON", LSON}, {"STS0", STS0},
                              {"STS1", STS1}, {"STS2", STS2}, {"SSBY", SSBY}};
constexpr BitName syscr2[] = {{"SA0", SA0}, {"SA1", SA1}, {"MSON", MSON}, {"DTON", DTON}, {"NESEL", NESEL}};
constexpr BitName iegr[] = {{"IEG0", IEG0}, {"IEG1", IEG1}, {"IEG2", IEG2}, {"IEG3", IEG3}, {"IEG4", IEG4}};
// Bits 5 and 6 are unnamed: IEN4 at bit 4 is followed by IENTA at bit 7.
constexpr BitName ienr1[] = {{"IEN0", IEN0}, {"IEN1", IEN1}, {"IEN2", IEN2},
                             {"IEN3", IEN3}, {"IEN4", IEN4}, {"IENTA", IENTA}};
// Bits 0 and 5 of IENR2 are unnamed.
constexpr BitName ienr2[] = {{"IENTC", IENTC}, {"IENTFL", IENTFL}, {"IENTFH", IENTFH},
                             {"IENTG", IENTG}, {"IENAD", IENAD},   {"IENDT", IENDT}};
constexpr BitName irr1[] = {{"IRRI0", IRRI0}, {"IRRI1", IRRI1}, {"IRRI2", IRRI2},
                            {"IRRI3", IRRI3}, {"IRRI4", IRRI4}, {"IRRTA", IRRTA}};
// Five names only: bit 7, which IENR2 names IENDT, has no name here.
constexpr BitName irr2[] = {{"IRRTC", IRRTC}, {"IRRTFL", IRRTFL}, {"IRRTFH", IRRTFH},
                            {"IRRTG", IRRTG}, {"IRRAD", IRRAD}};
constexpr BitName ckstpr1[] = {{"TACKSTP", TACKSTP}, {"TCCKSTP", TCCKSTP}, {"TFCKSTP", TFCKSTP}, {"TGCKSTP", TGCKSTP}};

// One row for each register that has named bits, keyed by its absolute address; registers with no
// named bit have no row.
constexpr RegisterBitNames registers[] = {
    {A::SSR1, serialStatus}, {A::SSR2, serialStatus}, {A::TMA, tma},       {A::TCSRW, tcsrw},   {A::TMC, tmc},
    {A::TCSRF, tcsrf},       {A::TMG, tmg},           {A::LCR, lcr},       {A::ADSR, adsr},     {A::PMR1, pmr1},
    {A::PMR2, pmr2},         {A::SYSCR1, syscr1},     {A::SYSCR2, syscr2}, {A::IEGR, iegr},     {A::IENR1, ienr1},
    {A::IENR2, ienr2},       {A::IRR1, irr1},         {A::IRR2, irr2},     {A::CKSTPR1, ckstpr1},
};

}  // namespace

// The span points at the array above, which has static storage, so readers can walk every row for
// as long as the program runs.
const std::span<const RegisterBitNames> namedBits = registers;
