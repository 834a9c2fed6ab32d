#pragma once
#include <array>
#include <cstddef>
#include <optional>

#include "core/KeyCode.h"
#include "memory/RegisterFile.h"

// The keyboard as the board wires it: five return lines, each on one
// interrupt input, crossed by the scan lines of port 3, which the firmware
// drives low one at a time to find the keys on each. (These lines are not
// the rows and columns of the face: a key's place there is its KeyCode.)
// Chip lays these wires, and abacor-hwgen writes them into the firmware's
// key_matrix.h.
namespace KeyMatrix {

// A port pin as the package names it: {1, 0} is P10.
struct PinRef {
    int port;
    int bit;
};

// A return line is the SW.1 of the pin-function switch with the line's index.
// The switch gives the line to a port pin through SW.2 (mode bit 0) or to the
// IrqPin of the same index through SW.3 (mode bit 1).
struct ReturnLine {
    int index;
    PinRef functionPin;              // on SW.2 of the pin-function switch
    std::optional<PinRef> fixedPin;  // wired straight to the line
    RegisterBits RegisterFile::* modeRegister;
    int modeBit;
};

constexpr std::array<ReturnLine, 5> returnLines{{
    // IRQn  SW.2 to  also on        mode bit (1 = interrupt)
    {0,      {4, 3},  PinRef{1, 0},  &RegisterFile::PMR2, RegisterBit::IRQ0},
    {1,      {1, 5},  std::nullopt,  &RegisterFile::PMR1, RegisterBit::IRQ1},
    {2,      {1, 6},  std::nullopt,  &RegisterFile::PMR1, RegisterBit::IRQ2},
    {3,      {1, 7},  std::nullopt,  &RegisterFile::PMR1, RegisterBit::IRQ3},
    {4,      {1, 4},  std::nullopt,  &RegisterFile::PMR1, RegisterBit::IRQ4},
}};

// The KeyCode of the key at each crossing of a return line and a scan line.
// The return lines are named by their IRQ index; the scan lines are the pins
// of P37 down to P30, then "VSS": the key there joins its return line
// straight to ground.
constexpr KeyCode none{};
constexpr std::array<PinRef, 8> scanPins{{{3, 7}, {3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}};
constexpr std::size_t vssScan = scanPins.size();

struct ReturnLineKeys {
    int line;
    std::array<KeyCode, vssScan + 1> keyCodes;
};

constexpr std::array<ReturnLineKeys, 5> keysOnReturnLines{{
    // IRQn     P37  P36  P35  P34  P33  P32  P31  P30   VSS
    {0,       {{22,  12,  13,  14,  15,  16,  17,  none, 18}}},
    {2,       {{21,  11,  23,  24,  25,  26,  27,  28,   none}}},
    {3,       {{31,  32,  33,  34,  35,  36,  37,  38,   none}}},
    {4,       {{41,  42,  43,  44,  45,  46,  47,  48,   none}}},
    {1,       {{51,  52,  53,  54,  55,  56,  57,  58,   none}}},
}};

}  // namespace KeyMatrix
