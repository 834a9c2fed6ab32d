#include "memory/Chip.h"

#include <cstddef>
#include <optional>

#include "core/KeyCode.h"
#include "core/Machine.h"

namespace {

// A port pin as the package names it: {1, 0} is P10.
struct PinRef {
    int port;
    int bit;
};

using RF = RegisterFile;
namespace Bit = RegisterBit;

// A row line of the key matrix is the SW.1 of the pin-function switch with
// the line's index. The switch gives the line to a port pin through SW.2
// (mode bit 0) or to the IrqPin of the same index through SW.3 (mode bit 1).
struct RowLine {
    int index;
    PinRef functionPin;              // on SW.2 of the pin-function switch
    std::optional<PinRef> fixedPin;  // wired straight to the line
    RegisterBits RF::* modeRegister;
    int modeBit;
};

constexpr std::array<RowLine, 5> rowLines{{
    // IRQn  SW.2 to  also on        mode bit (1 = interrupt)
    {0,      {4, 3},  PinRef{1, 0},  &RF::PMR2, Bit::IRQ0},
    {1,      {1, 5},  std::nullopt,  &RF::PMR1, Bit::IRQ1},
    {2,      {1, 6},  std::nullopt,  &RF::PMR1, Bit::IRQ2},
    {3,      {1, 7},  std::nullopt,  &RF::PMR1, Bit::IRQ3},
    {4,      {1, 4},  std::nullopt,  &RF::PMR1, Bit::IRQ4},
}};

// The key matrix: the KeyCode of the key at each crossing of a row line and
// a column. The rows are named by their IRQ index; the columns are the pins
// of P37 down to P30, then "VSS".
constexpr int none = 0;
constexpr std::array<PinRef, 8> columnPins{{{3, 7}, {3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}};
constexpr std::size_t vssColumn = columnPins.size();

struct MatrixRow {
    int line;
    std::array<int, vssColumn + 1> keyCodes;
};

constexpr std::array<MatrixRow, 5> keyMatrix{{
    // IRQn     P37  P36  P35  P34  P33  P32  P31  P30   VSS
    {0,       {{22,  12,  13,  14,  15,  16,  17,  none, 18}}},
    {2,       {{21,  11,  23,  24,  25,  26,  27,  28,   none}}},
    {3,       {{31,  32,  33,  34,  35,  36,  37,  38,   none}}},
    {4,       {{41,  42,  43,  44,  45,  46,  47,  48,   none}}},
    {1,       {{51,  52,  53,  54,  55,  56,  57,  58,   none}}},
}};

PortPin& portPin(Chip& chip, PinRef ref) {
    switch (ref.port) {
        case 1: return *chip.port1[ref.bit];
        case 3: return *chip.port3[ref.bit];
        default: return *chip.port4[ref.bit];
    }
}

// A key switch joins its row line (SW.1) to its column (SW.3) while held;
// its SW.2 is wired to nothing.
void layKeyMatrix(Chip& chip) {
    BoardNetwork& network = chip.network;
    auto key = [&chip](int keyCode) -> Switch& { return chip.keySwitch(KeyCode::keyNumber(keyCode)); };
    auto rowLine = [&chip](int line) -> Node& { return chip.pinFunctionSwitches[line]->sw1; };

    for (const MatrixRow& row : keyMatrix)
        for (const int keyCode : row.keyCodes)
            if (keyCode != none) network.connect(key(keyCode).sw1, rowLine(row.line));

    for (std::size_t column = 0; column < columnPins.size(); ++column)
        for (const MatrixRow& row : keyMatrix)
            if (const int keyCode = row.keyCodes[column]; keyCode != none)
                network.connect(key(keyCode).sw3, portPin(chip, columnPins[column]).pin);

    // The key on "VSS" pulls its line low whatever the port pins do, also in
    // standby; its SW.1 carries the pull-up that keeps the line high otherwise.
    for (const MatrixRow& row : keyMatrix)
        if (const int keyCode = row.keyCodes[vssColumn]; keyCode != none) {
            network.connect(key(keyCode).sw1, network.vccWeak);
            network.connect(key(keyCode).sw3, network.vss);
        }
}

// Each interrupt input is pulled up, so it is high while it owns its line
// and nothing pulls the line down.
void layRowLines(Chip& chip) {
    BoardNetwork& network = chip.network;
    for (const RowLine& line : rowLines) {
        Switch& function = *chip.pinFunctionSwitches[line.index];
        if (line.fixedPin) network.connect(function.sw1, portPin(chip, *line.fixedPin).pin);
        network.connect(function.sw2, portPin(chip, line.functionPin).pin);
        IrqPin& irq = chip.irqPins[line.index];
        network.connect(function.sw3, irq.node);
        network.connect(irq.node, network.vccWeak);
    }
}

// Standby order: port 1 and port 3 interleaved from bit 0, then port 4.
template <typename Action>
void forEachPortPin(Chip& chip, Action action) {
    for (std::size_t bit = 0; bit < chip.port1.size(); ++bit) {
        action(*chip.port1[bit]);
        action(*chip.port3[bit]);
    }
    for (PortPin* pin : chip.port4) action(*pin);
}

}  // namespace

// Every node starts Floating and every switch in state 0, so no IrqPin sees
// an edge while the wires are laid: a change out of Floating is none.
Chip::Chip(Machine& owner)
    : machine(owner),
      adConverter(owner),
      timerA(owner, TimerId::A),
      timerC(owner, TimerId::C),
      timerFL(owner, TimerId::FL),
      timerFH(owner, TimerId::FH),
      timerG(owner, TimerId::G),
      watchdog(owner),
      irqPins{{{*this, 0}, {*this, 1}, {*this, 2}, {*this, 3}, {*this, 4}}},
      registers(*this) {
    portPinStore.reserve(port1.size() + port3.size() + port4.size());
    auto makePin = [this] { return portPinStore.emplace_back(std::make_unique<PortPin>(network)).get(); };
    for (auto& pin : port1) pin = makePin();
    for (auto& pin : port3) pin = makePin();
    for (auto& pin : port4) pin = makePin();

    switchStore.reserve(keySwitches.size() + pinFunctionSwitches.size());
    auto makeSwitch = [this] { return switchStore.emplace_back(std::make_unique<Switch>(network)).get(); };
    for (auto& key : keySwitches) key = makeSwitch();
    for (auto& function : pinFunctionSwitches) function = makeSwitch();

    layKeyMatrix(*this);
    layRowLines(*this);
}

Chip::~Chip() = default;

void Chip::floatPorts() {
    forEachPortPin(*this, [](PortPin& pin) {
        pin.savedDirection = pin.direction.state();
        pin.direction.setState(0);
    });
    network.reevaluate();
}

void Chip::restorePorts() {
    forEachPortPin(*this, [](PortPin& pin) { pin.direction.setState(pin.savedDirection); });
    network.reevaluate();
}

// The mode bits in ascending order, as the write stores them.
void Chip::portModeWritten(RegisterBits RegisterFile::* modeRegister) {
    for (int bit = 0; bit < 8; ++bit)
        for (const RowLine& line : rowLines)
            if (line.modeRegister == modeRegister && line.modeBit == bit)
                pinFunctionSwitches[line.index]->setState((registers.*modeRegister)[bit]);
    network.reevaluate();
}

void Chip::powerModeChanged() {
    timerA.update();
    timerC.update();
    timerFH.update();
    timerFL.update();
    timerG.update();
    watchdog.update();
}
