// The on-chip registers at 0xFF90-0xFFFB, one row per address.
#include "memory/RegisterTable.h"

#include "memory/MemoryMap.h"
#include "memory/RegisterAddresses.h"

namespace {

using RF = RegisterFile;
using R = ReadRule;
using W = WriteRule;
using D = DeviceCall;

constexpr RegisterRow bits(const char* name, RegisterBits RF::* member, std::uint8_t kept, std::uint8_t readsOne,
                           std::uint8_t reset, R read, W write, D device) {
    return {name, member, nullptr, kept, readsOne, reset, read, write, device};
}

constexpr RegisterRow byte(const char* name, std::uint8_t RF::* member, std::uint8_t reset, W write) {
    return {name, nullptr, member, 0xFF, 0x00, reset, R::Stored, write, D::None};
}

constexpr unsigned indexOf(std::uint16_t address) { return address - MemoryMap::registerStart; }

constexpr RegisterRow absent() {
    return {nullptr, nullptr, nullptr, 0x00, 0x00, 0xFF, R::Absent, W::Ignore, D::None};
}

}  // namespace

const std::array<RegisterRow, registerCount> registerTable = {{
    //              name       member        kept  read1 reset read          write                device
    /* FF90 */ bits("R90",     &RF::R90,     0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FF91 */ bits("R91",     &RF::R91,     0x3F, 0xC0, 0xC0, R::Stored,    W::Store,            D::None),
    /* FF92 */ bits("R92",     &RF::R92,     0x01, 0xFE, 0xFE, R::Stored,    W::Store,            D::None),
    /* FF93 */ absent(),
    /* FF94 */ absent(),
    /* FF95 */ bits("R95",     &RF::R95,     0xDF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FF96 */ byte("R96",     &RF::R96,                 0x00,                 W::Ignore),
    /* FF97 */ byte("R97",     &RF::R97,                 0x00,                 W::Ignore),

    // Serial channel 1: storage only
    /* FF98 */ bits("SMR1",    &RF::SMR1,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FF99 */ byte("BRR1",    &RF::BRR1,                0xFF,                 W::Store),
    /* FF9A */ bits("SCR1",    &RF::SCR1,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FF9B */ byte("TDR1",    &RF::TDR1,                0xFF,                 W::Store),
    /* FF9C */ bits("SSR1",    &RF::SSR1,    0xFF, 0x00, 0x84, R::FlagLatch, W::Flags,            D::None),
    /* FF9D */ byte("RDR1",    &RF::RDR1,                0x00,                 W::Ignore),
    /* FF9E */ absent(),
    /* FF9F */ absent(),
    /* FFA0 */ absent(),
    /* FFA1 */ absent(),
    /* FFA2 */ absent(),
    /* FFA3 */ absent(),
    /* FFA4 */ absent(),
    /* FFA5 */ absent(),
    /* FFA6 */ absent(),
    /* FFA7 */ absent(),

    // Serial channel 2: storage only
    /* FFA8 */ bits("SMR2",    &RF::SMR2,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFA9 */ byte("BRR2",    &RF::BRR2,                0xFF,                 W::Store),
    /* FFAA */ bits("SCR2",    &RF::SCR2,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFAB */ byte("TDR2",    &RF::TDR2,                0xFF,                 W::Store),
    /* FFAC */ bits("SSR2",    &RF::SSR2,    0xFF, 0x00, 0x84, R::FlagLatch, W::Flags,            D::None),
    /* FFAD */ byte("RDR2",    &RF::RDR2,                0x00,                 W::Ignore),
    /* FFAE */ absent(),
    /* FFAF */ absent(),

    // Timers and watchdog
    /* FFB0 */ bits("TMA",     &RF::TMA,     0xEF, 0x10, 0x10, R::Stored,    W::Store,            D::TimerA),
    /* FFB1 */ byte("TCA",     &RF::TCA,                 0x00,                 W::Ignore),
    /* FFB2 */ bits("TCSRW",   &RF::TCSRW,   0x55, 0xAA, 0xAA, R::Stored,    W::WatchdogControl,  D::Watchdog),
    /* FFB3 */ byte("TCW",     &RF::TCW,                 0x00,                 W::WatchdogCounter),
    /* FFB4 */ bits("TMC",     &RF::TMC,     0xE7, 0x18, 0x18, R::Stored,    W::Store,            D::TimerC),
    /* FFB5 */ byte("TCC",     &RF::TCC,                 0x00,                 W::TimerCLoad),
    /* FFB6 */ bits("TCRF",    &RF::TCRF,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::TimerF),
    /* FFB7 */ bits("TCSRF",   &RF::TCSRF,   0xFF, 0x00, 0x00, R::FlagLatch, W::Flags,            D::None),
    /* FFB8 */ byte("TCFH",    &RF::TCFH,                0x00,                 W::Store),
    /* FFB9 */ byte("TCFL",    &RF::TCFL,                0x00,                 W::Store),
    /* FFBA */ byte("OCRFH",   &RF::OCRFH,               0xFF,                 W::Store),
    /* FFBB */ byte("OCRFL",   &RF::OCRFL,               0xFF,                 W::Store),
    /* FFBC */ bits("TMG",     &RF::TMG,     0x3F, 0x00, 0x00, R::Stored,    W::Store,            D::TimerG),
    /* FFBD */ byte("ICRGF",   &RF::ICRGF,               0x00,                 W::Ignore),
    /* FFBE */ byte("ICRGR",   &RF::ICRGR,               0x00,                 W::Ignore),
    /* FFBF */ absent(),

    // Display controller
    /* FFC0 */ bits("LPCR",    &RF::LPCR,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFC1 */ bits("LCR",     &RF::LCR,     0x7F, 0x80, 0x80, R::Stored,    W::Store,            D::None),
    /* FFC2 */ bits("LCR2",    &RF::LCR2,    0x9F, 0x60, 0x60, R::Stored,    W::Store,            D::None),
    /* FFC3 */ absent(),

    // A/D converter; ADSR keeps only the busy bit ADSF
    /* FFC4 */ byte("ADRRH",   &RF::ADRRH,               0xFF,                 W::Ignore),
    /* FFC5 */ byte("ADRRL",   &RF::ADRRL,               0xFF,                 W::Ignore),
    /* FFC6 */ bits("AMR",     &RF::AMR,     0xCF, 0x30, 0x30, R::Stored,    W::Store,            D::None),
    /* FFC7 */ bits("ADSR",    &RF::ADSR,    0x80, 0x7F, 0x7F, R::Stored,    W::Ignore,           D::AdConverter),

    // Port mode registers
    /* FFC8 */ bits("PMR1",    &RF::PMR1,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::PortMode1),
    /* FFC9 */ absent(),
    /* FFCA */ bits("PMR2",    &RF::PMR2,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::PortMode2),
    /* FFCB */ absent(),
    /* FFCC */ bits("PMR3",    &RF::PMR3,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFCD */ absent(),
    /* FFCE */ absent(),
    /* FFCF */ absent(),

    // Pulse-width modulator; PWDRU reads 0xC0 until its first write
    /* FFD0 */ bits("PWCR",    &RF::PWCR,    0x03, 0xFC, 0xFC, R::Stored,    W::Store,            D::None),
    /* FFD1 */ byte("PWDRU",   &RF::PWDRU,               0xC0,                 W::LowSixBits),
    /* FFD2 */ byte("PWDRL",   &RF::PWDRL,               0x00,                 W::Store),
    /* FFD3 */ absent(),

    // Port data registers: ports 1, 3 and 4 read their pins
    /* FFD4 */ bits("PDR1",    &RF::PDR1,    0xFF, 0x00, 0x00, R::Port1Pins, W::Store,            D::Port1Data),
    /* FFD5 */ absent(),
    /* FFD6 */ bits("PDR3",    &RF::PDR3,    0xFF, 0x00, 0x00, R::Port3Pins, W::Store,            D::Port3Data),
    /* FFD7 */ bits("PDR4",    &RF::PDR4,    0x07, 0xF0, 0xF0, R::Port4Pins, W::Store,            D::Port4Data),
    /* FFD8 */ bits("PDR5",    &RF::PDR5,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFD9 */ bits("PDR6",    &RF::PDR6,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFDA */ bits("PDR7",    &RF::PDR7,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFDB */ bits("PDR8",    &RF::PDR8,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFDC */ absent(),
    /* FFDD */ bits("PDRA",    &RF::PDRA,    0x0F, 0xF0, 0xF0, R::Stored,    W::Store,            D::None),
    /* FFDE */ byte("PDRB",    &RF::PDRB,                0x00,                 W::Ignore),
    /* FFDF */ absent(),

    // Pull-up and port control registers; the control registers are write-only
    /* FFE0 */ bits("PUCR1",   &RF::PUCR1,   0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::Port1PullUp),
    /* FFE1 */ bits("PUCR3",   &RF::PUCR3,   0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::Port3PullUp),
    /* FFE2 */ bits("PUCR5",   &RF::PUCR5,   0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFE3 */ bits("PUCR6",   &RF::PUCR6,   0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFE4 */ bits("PCR1",    &RF::PCR1,    0xFF, 0x00, 0x00, R::WriteOnly, W::Store,            D::Port1Direction),
    /* FFE5 */ absent(),
    /* FFE6 */ bits("PCR3",    &RF::PCR3,    0xFF, 0x00, 0x00, R::WriteOnly, W::Store,            D::Port3Direction),
    /* FFE7 */ bits("PCR4",    &RF::PCR4,    0x07, 0x00, 0x00, R::WriteOnly, W::Store,            D::Port4Direction),
    /* FFE8 */ bits("PCR5",    &RF::PCR5,    0xFF, 0x00, 0x00, R::WriteOnly, W::Store,            D::None),
    /* FFE9 */ bits("PCR6",    &RF::PCR6,    0xFF, 0x00, 0x00, R::WriteOnly, W::Store,            D::None),
    /* FFEA */ bits("PCR7",    &RF::PCR7,    0xFF, 0x00, 0x00, R::WriteOnly, W::Store,            D::None),
    /* FFEB */ bits("PCR8",    &RF::PCR8,    0xFF, 0x00, 0x00, R::WriteOnly, W::Store,            D::None),
    /* FFEC */ absent(),
    /* FFED */ bits("PCRA",    &RF::PCRA,    0x0F, 0x00, 0x00, R::WriteOnly, W::Store,            D::None),
    /* FFEE */ absent(),
    /* FFEF */ absent(),

    // System control and interrupts
    /* FFF0 */ bits("SYSCR1",  &RF::SYSCR1,  0xFB, 0x04, 0x07, R::Stored,    W::Store,            D::None),
    /* FFF1 */ bits("SYSCR2",  &RF::SYSCR2,  0x1F, 0xE0, 0xF0, R::Stored,    W::Store,            D::None),
    /* FFF2 */ bits("IEGR",    &RF::IEGR,    0x1F, 0x60, 0x60, R::Stored,    W::Store,            D::EdgeSelect),
    /* FFF3 */ bits("IENR1",   &RF::IENR1,   0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFF4 */ bits("IENR2",   &RF::IENR2,   0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFF5 */ absent(),
    /* FFF6 */ bits("IRR1",    &RF::IRR1,    0xDF, 0x20, 0x20, R::Stored,    W::Store,            D::None),
    /* FFF7 */ bits("IRR2",    &RF::IRR2,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFF8 */ absent(),
    /* FFF9 */ bits("IWPR",    &RF::IWPR,    0xFF, 0x00, 0x00, R::Stored,    W::Store,            D::None),
    /* FFFA */ bits("CKSTPR1", &RF::CKSTPR1, 0xFF, 0x00, 0xFF, R::Stored,    W::Store,            D::ClockStop),
    /* FFFB */ bits("CKSTPR2", &RF::CKSTPR2, 0x0F, 0xF0, 0xFF, R::Stored,    W::Store,            D::None),
}};

const std::array<FlagRegister, 3> flagRegisters = {{
    //  register                        latch            direct flags
    {indexOf(RegisterAddress::SSR1),  &RF::ssr1Latch,  0x01, 0xF8},  // MPBT written; TDRE..PER flags; TEND, MPBR read-only
    {indexOf(RegisterAddress::SSR2),  &RF::ssr2Latch,  0x01, 0xF8},
    {indexOf(RegisterAddress::TCSRF), &RF::tcsrfLatch, 0x33, 0xCC},  // OVIEH, CCLRH, OVIEL, CCLRL written; OVFH, CMFH, OVFL, CMFL flags
}};
