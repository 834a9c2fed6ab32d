// The CPU's view of the register file: reads composed from the stored bits
// and the read-1 masks, writes through each register's rule, then the device
// operation the write invokes. The registers themselves are in RegisterTable.
#include "memory/RegisterFile.h"

#include <array>
#include <cstddef>

#include "memory/Chip.h"
#include "memory/RegisterTable.h"

namespace {

namespace Bit = RegisterBit;

// Bit n of value, counting from the least significant bit as 0.
constexpr bool bitOf(std::uint8_t value, int n) { return (value >> n & 1) != 0; }

// Linear search of flagRegisters by register index; an index not listed falls back to the first
// entry, so a FlagLatch or Flags row missing from flagRegisters would use SSR1's latch and masks.
const FlagRegister& flagRegister(unsigned index) {
    for (const FlagRegister& flag : flagRegisters)
        if (flag.index == index) return flag;
    return flagRegisters.front();
}

// Byte registers return their byte whole; bit registers start from readsOne and OR in each stored
// bit that lies inside kept, so stored bits outside kept never show. Example R91, kept 0x3F,
// readsOne 0xC0, with stored bits 0 and 2 set: 0xC0 | 0x05 = 0xC5.
std::uint8_t composeStored(const RegisterFile& file, const RegisterRow& row) {
    if (row.byte) return file.*row.byte;
    const RegisterBits& bits = file.*row.bits;
    std::uint8_t value = row.readsOne;
    for (int n = 0; n < 8; ++n)
        if (bitOf(row.kept, n) && bits[n]) value |= static_cast<std::uint8_t>(1 << n);
    return value;
}

// Pin n's level becomes bit n; bits from N upward read 0, which the caller may OR with read-1
// bits.
template <std::size_t N>
std::uint8_t pinLevels(const std::array<PortPin*, N>& port) {
    std::uint8_t value = 0;
    for (std::size_t n = 0; n < N; ++n)
        if (isHigh(port[n]->pin.level)) value |= static_cast<std::uint8_t>(1 << n);
    return value;
}

// Bits 0 to count - 1 of a port register, in order, onto one switch of each
// pin; the network is re-evaluated once, after the last.
template <std::size_t N>
void setPortSwitches(Chip& chip, const std::array<PortPin*, N>& port, Switch PortPin::* which,
                     const RegisterBits& bits, std::size_t count = N) {
    // Every switch is set before the single reevaluate(), so the network is never evaluated with
    // only some of the pins changed; count stops short of pins that lack the switch.
    for (std::size_t n = 0; n < count; ++n) (port[n]->*which).setState(bits[n]);
    chip.reevaluate();
}

}  // namespace

// Only a reference to the chip is kept, so the chip must outlive this object.
RegisterFile::RegisterFile(Chip& owner) : chip(owner) {}

std::uint8_t RegisterFile::readRegister(unsigned index) {
    // Indices past the table read 0xFF, like an absent register.
    if (index >= registerCount) return 0xFF;
    const RegisterRow& row = registerTable[index];
    switch (row.read) {
        case ReadRule::Stored:
            return composeStored(*this, row);
        case ReadRule::FlagLatch:
            // The latch is armed before the byte is composed; it is what lets the next write to
            // this register clear flags.
            this->*flagRegister(index).latch = true;
            return composeStored(*this, row);
        case ReadRule::WriteOnly:
        case ReadRule::Absent:
            return 0xFF;
        case ReadRule::Port1Pins:
            return pinLevels(chip.port1);
        case ReadRule::Port3Pins:
            return pinLevels(chip.port3);
        case ReadRule::Port4Pins:
            // Port 4 reads its pin levels in the low bits, with readsOne (0xF0 for PDR4) forcing
            // the upper bits to 1.
            return static_cast<std::uint8_t>(pinLevels(chip.port4) | row.readsOne);
    }
    // Reached only for a value outside the listed rules.
    return 0xFF;
}

void RegisterFile::writeRegister(unsigned index, std::uint8_t value) {
    // Writes past the table are dropped without any device call.
    if (index >= registerCount) return;
    const RegisterRow& row = registerTable[index];
    switch (row.write) {
        case WriteRule::Store:
            // Byte registers take the whole value; bit registers change only bits inside kept.
            // Example PDR4, kept 0x07: writing 0xFF sets bits 0 to 2 and leaves the rest
            // unchanged.
            if (row.byte) {
                this->*row.byte = value;
            } else {
                RegisterBits& bits = this->*row.bits;
                for (int n = 0; n < 8; ++n)
                    if (bitOf(row.kept, n)) bits[n] = bitOf(value, n);
            }
            break;
        case WriteRule::Ignore:
            break;
        case WriteRule::Flags:
            writeFlags(index, value);
            break;
        case WriteRule::WatchdogControl:
            writeWatchdogControl(value);
            break;
        case WriteRule::WatchdogCounter:
            // TCW takes the value only while the stored TCWE bit is set; that bit changes only
            // through a TCSRW write.
            if (TCSRW[Bit::TCWE]) TCW = value;
            break;
        case WriteRule::TimerCLoad:
            // One write loads both the reload value and the running counter.
            TLC = value;
            TCC = value;
            break;
        case WriteRule::LowSixBits:
            // The top two bits are dropped, so writing 0xFF stores and reads back 0x3F.
            this->*row.byte = static_cast<std::uint8_t>(value & 0x3F);
            break;
    }
    // The device call follows every write, including Ignore rows, and comes after the store so the
    // device sees the new value. ADSR, for example, stores nothing, yet its write still starts or
    // stops a conversion.
    callDevice(row.device, value);
}

// A read arms the latch; the next write may then clear any flag written as 0.
// Every write disarms it, and no write sets a flag.
void RegisterFile::writeFlags(unsigned index, std::uint8_t value) {
    const FlagRegister& flag = flagRegister(index);
    RegisterBits& bits = this->*registerTable[index].bits;
    bool& latch = this->*flag.latch;
    for (int n = 0; n < 8; ++n) {
        // Example SSR1, direct 0x01 and flags 0xF8, read and then written 0x7F: bit 0 becomes 1,
        // flag bit 7 is cleared, flags written 1 keep their state, and bits 1 and 2 are untouched.
        if (bitOf(flag.direct, n)) bits[n] = bitOf(value, n);
        if (latch && bitOf(flag.flags, n) && !bitOf(value, n)) bits[n] = false;
    }
    // The latch is cleared even when the write cleared nothing, so each clearing write needs its
    // own read first.
    latch = false;
}

// B4WI and B6WI guard TCSRWE and TCWE; TCSRWE (as this write leaves it)
// guards WRST, which a write can only clear, and WDON, guarded also by B2WI.
void RegisterFile::writeWatchdogControl(std::uint8_t value) {
    // TCSRWE and TCWE are updated first, so the test below already sees the TCSRWE this write
    // sets. A single write with B4WI at 0 and TCSRWE at 1 can therefore also change WDON.
    if (!bitOf(value, Bit::B4WI)) TCSRW[Bit::TCSRWE] = bitOf(value, Bit::TCSRWE);
    if (!bitOf(value, Bit::B6WI)) TCSRW[Bit::TCWE] = bitOf(value, Bit::TCWE);
    if (TCSRW[Bit::TCSRWE]) {
        // WRST is cleared only when both B0WI and WRST are written as 0; writing WRST as 1 leaves
        // it as it was.
        if (!bitOf(value, Bit::B0WI) && !bitOf(value, Bit::WRST)) TCSRW[Bit::WRST] = false;
        if (!bitOf(value, Bit::B2WI)) TCSRW[Bit::WDON] = bitOf(value, Bit::WDON);
    }
}

// value is the byte as written, not as stored; only the A/D case uses it.
void RegisterFile::callDevice(DeviceCall device, std::uint8_t value) {
    switch (device) {
        case DeviceCall::None:
            break;
        case DeviceCall::TimerA:
            chip.timerA.reconfigure();
            break;
        case DeviceCall::TimerC:
            chip.timerC.reconfigure();
            break;
        case DeviceCall::TimerF:
            chip.timerFL.reconfigure();
            chip.timerFH.reconfigure();
            break;
        case DeviceCall::TimerG:
            chip.timerG.reconfigure();
            break;
        case DeviceCall::ClockStop:
            // A clock-stop write calls update() on all five timers, not reconfigure().
            chip.timerA.update();
            chip.timerC.update();
            chip.timerFL.update();
            chip.timerFH.update();
            chip.timerG.update();
            break;
        case DeviceCall::Watchdog:
            chip.watchdog.update();
            break;
        case DeviceCall::AdConverter:
            // ADSR itself stores nothing on a write, so the written ADSF bit only chooses between
            // starting and stopping.
            if (bitOf(value, Bit::ADSF))
                chip.adConverter.startConversion();
            else
                chip.adConverter.stopConversion();
            break;
        case DeviceCall::Port1Data:
            setPortSwitches(chip, chip.port1, &PortPin::data, PDR1);
            break;
        case DeviceCall::Port3Data:
            setPortSwitches(chip, chip.port3, &PortPin::data, PDR3);
            break;
        case DeviceCall::Port4Data:
            setPortSwitches(chip, chip.port4, &PortPin::data, PDR4, 3);  // P43 has no data switch
            break;
        case DeviceCall::Port1PullUp:
            setPortSwitches(chip, chip.port1, &PortPin::pullUp, PUCR1);
            break;
        case DeviceCall::Port3PullUp:
            setPortSwitches(chip, chip.port3, &PortPin::pullUp, PUCR3);
            break;
        case DeviceCall::Port1Direction:
            setPortSwitches(chip, chip.port1, &PortPin::direction, PCR1);
            break;
        case DeviceCall::Port3Direction:
            setPortSwitches(chip, chip.port3, &PortPin::direction, PCR3);
            break;
        case DeviceCall::Port4Direction:
            setPortSwitches(chip, chip.port4, &PortPin::direction, PCR4, 3);
            break;
        case DeviceCall::PortMode1:
            // The member pointer tells the chip which mode register changed; it reads the stored
            // bits itself.
            chip.portModeWritten(&RegisterFile::PMR1);
            break;
        case DeviceCall::PortMode2:
            chip.portModeWritten(&RegisterFile::PMR2);
            break;
        case DeviceCall::EdgeSelect:
            // Bit n of IEGR goes to IRQ pin n, for as many pins as the chip has.
            for (std::size_t n = 0; n < chip.irqPins.size(); ++n) chip.irqPins[n].edgeSelect = IEGR[n];
            break;
    }
}

// The chip reset: registers only. Switches, savedDirection, edgeSelect, the
// watchdog's tick and a queued A/D completion keep their state.
void RegisterFile::reset() {
    for (const RegisterRow& row : registerTable) {
        // Absent rows hold neither pointer and are skipped. For bit rows only reset & kept is
        // stored: for SYSCR1, 0x07 & 0xFB = 0x03, which reads back as 0x03 | 0x04 = 0x07.
        if (row.byte) this->*row.byte = row.reset;
        if (row.bits) {
            RegisterBits& bits = this->*row.bits;
            for (int n = 0; n < 8; ++n) bits[n] = bitOf(row.kept & row.reset, n);
        }
    }
    // These have no table row, so the loop does not reach them. The latches are cleared so that
    // the first write after a reset cannot clear flags without a read before it.
    TLC = 0;
    timerGCounter = 0;
    ssr1Latch = ssr2Latch = tcsrfLatch = false;

    // The timers take up the reset register values, and the network is then re-evaluated once.
    chip.timerA.reconfigure();
    chip.timerC.reconfigure();
    chip.timerFL.reconfigure();
    chip.timerFH.reconfigure();
    chip.timerG.reconfigure();
    chip.reevaluate();
}
