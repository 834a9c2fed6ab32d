#pragma once
#include <cstdint>

#include "devices/Switch.h"

class BoardNetwork;

// The circuit of one I/O port pin. An input (direction 0) reaches "VCC/R"
// only while its pull-up is on; an output (direction 1) is joined to "VSS"
// or "VCC" by its data bit and never to its pull-up.
class PortPin {
public:
    explicit PortPin(BoardNetwork& network);

    Switch direction;  // 0 input, 1 output
    Switch pullUp;     // 1 pull-up on
    Switch data;       // 0 drives low, 1 drives high
    std::uint8_t savedDirection = 0;  // kept by Chip::floatPorts() for restorePorts()
    Node& pin;         // the package pin: the direction switch's SW.1
};
