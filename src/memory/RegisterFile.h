#pragma once
#include <array>
#include <cstdint>

#include "memory/NamedBits.h"

class Chip;
enum class DeviceCall : std::uint8_t;

// A register's bits, stored one boolean each so that devices test a bit
// without masking. Index n is bit n.
using RegisterBits = std::array<bool, 8>;

// The on-chip registers at 0xFF90-0xFFFF. Devices read and write these
// members directly; readRegister/writeRegister give the CPU's view with the
// read-1 bits, write rules and device calls of each register.
class RegisterFile {
public:
    explicit RegisterFile(Chip& chip);

    // index = address - 0xFF90
    std::uint8_t readRegister(unsigned index);
    void writeRegister(unsigned index, std::uint8_t value);
    // Every register to its reset value, then the timers reconfigure and the
    // board re-evaluates.
    void reset();

    // 0xFF90-0xFF97: registers without device behaviour
    RegisterBits R90{}, R91{}, R92{}, R95{};
    std::uint8_t R96 = 0, R97 = 0;

    // Serial channels (storage only)
    RegisterBits SMR1{}, SCR1{}, SSR1{}, SMR2{}, SCR2{}, SSR2{};
    std::uint8_t BRR1 = 0xFF, TDR1 = 0xFF, RDR1 = 0, BRR2 = 0xFF, TDR2 = 0xFF, RDR2 = 0;
    bool ssr1Latch = false, ssr2Latch = false;

    // Timers
    RegisterBits TMA{}, TCSRW{}, TMC{}, TCRF{}, TCSRF{}, TMG{};
    std::uint8_t TCA = 0, TCW = 0, TCC = 0, TLC = 0;
    std::uint8_t TCFH = 0, TCFL = 0, OCRFH = 0xFF, OCRFL = 0xFF;
    std::uint8_t ICRGF = 0, ICRGR = 0;
    std::uint8_t timerGCounter = 0;  // no address reaches it
    bool tcsrfLatch = false;

    // Display controller
    RegisterBits LPCR{}, LCR{}, LCR2{};

    // A/D converter
    std::uint8_t ADRRH = 0xFF, ADRRL = 0xFF;
    RegisterBits AMR{}, ADSR{};

    // Port mode registers
    RegisterBits PMR1{}, PMR2{}, PMR3{};

    // Pulse-width modulator
    RegisterBits PWCR{};
    std::uint8_t PWDRU = 0xC0, PWDRL = 0;

    // Port data, pull-up and control registers
    RegisterBits PDR1{}, PDR3{}, PDR4{}, PDR5{}, PDR6{}, PDR7{}, PDR8{}, PDRA{};
    std::uint8_t PDRB = 0;
    RegisterBits PUCR1{}, PUCR3{}, PUCR5{}, PUCR6{};
    RegisterBits PCR1{}, PCR3{}, PCR4{}, PCR5{}, PCR6{}, PCR7{}, PCR8{}, PCRA{};

    // System control and interrupts
    RegisterBits SYSCR1{}, SYSCR2{}, IEGR{}, IENR1{}, IENR2{}, IRR1{}, IRR2{}, IWPR{};
    RegisterBits CKSTPR1{}, CKSTPR2{};

private:
    void writeFlags(unsigned index, std::uint8_t value);
    void writeWatchdogControl(std::uint8_t value);
    void callDevice(DeviceCall device, std::uint8_t value);

    Chip& chip;
};
