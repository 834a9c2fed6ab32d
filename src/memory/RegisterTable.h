#pragma once
#include <array>
#include <cstdint>

#include "memory/RegisterFile.h"

// How a read of a register composes its byte.
enum class ReadRule : std::uint8_t {
    Stored,     // the kept bits (or the whole byte), OR the read-1 bits
    FlagLatch,  // as Stored, and arms the register's read latch
    WriteOnly,  // reads 0xFF
    Port1Pins,  // the levels of P10-P17
    Port3Pins,  // the levels of P30-P37
    Port4Pins,  // the levels of P40-P43, OR the read-1 bits
    Absent,     // not implemented: reads 0xFF
};

// What a write stores.
enum class WriteRule : std::uint8_t {
    Store,            // the kept bits (or the whole byte) as written
    Ignore,           // read-only, not implemented, or nothing stored by the write itself
    Flags,            // direct bits stored; flags only cleared, and only after a read
    WatchdogControl,  // TCSRW's write protection
    WatchdogCounter,  // TCW: stored only while TCSRW.TCWE is 1
    TimerCLoad,       // one byte into both TLC and TCC
    LowSixBits,       // PWDRU: the byte AND 0x3F
};

// The device operation that follows a write.
enum class DeviceCall : std::uint8_t {
    None,
    TimerA,          // Timer A reconfigure()
    TimerC,          // Timer C reconfigure()
    TimerF,          // Timer FL, then Timer FH reconfigure()
    TimerG,          // Timer G reconfigure()
    ClockStop,       // update() of Timer A, C, FL, FH, G
    Watchdog,        // watchdog update()
    AdConverter,     // start (bit 7 = 1) or stop (bit 7 = 0) a conversion
    Port1Data,       // data switches of P10-P17, then reevaluate()
    Port3Data,       // data switches of P30-P37, then reevaluate()
    Port4Data,       // data switches of P40-P42, then reevaluate()
    Port1PullUp,     // pull-up switches of P10-P17, then reevaluate()
    Port3PullUp,     // pull-up switches of P30-P37, then reevaluate()
    Port1Direction,  // direction switches of P10-P17, then reevaluate()
    Port3Direction,  // direction switches of P30-P37, then reevaluate()
    Port4Direction,  // direction switches of P40-P42, then reevaluate()
    PortMode1,       // Chip::portModeWritten(PMR1): return lines of IRQ1-IRQ4
    PortMode2,       // Chip::portModeWritten(PMR2): return line of IRQ0
    EdgeSelect,      // edgeSelect of IrqPin 0-4
};

// One register: its storage (a bit register or a byte), its masks, its reset
// value and its rules. `reset` is what a read returns after the chip reset,
// except for pin and write-only registers, whose reads do not show the stored
// bits; a bit register stores `reset & kept`.
struct RegisterRow {
    const char* name;
    RegisterBits RegisterFile::* bits;
    std::uint8_t RegisterFile::* byte;
    std::uint8_t kept;
    std::uint8_t readsOne;
    std::uint8_t reset;
    ReadRule read;
    WriteRule write;
    DeviceCall device;
};

// Index = address - 0xFF90; 0xFFFC-0xFFFF lie beyond the table and are not
// implemented.
constexpr unsigned registerCount = 0x6C;
extern const std::array<RegisterRow, registerCount> registerTable;

// The registers under the flag rule: the bits a write stores directly, and
// the flags that a write after a read may clear.
struct FlagRegister {
    unsigned index;
    bool RegisterFile::* latch;
    std::uint8_t direct;
    std::uint8_t flags;
};

extern const std::array<FlagRegister, 3> flagRegisters;
