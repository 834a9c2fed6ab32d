#pragma once
#include <cstdint>

#include "devices/Switch.h"

class BoardNetwork;

// The circuit of one I/O port pin: direction, pull-up and data switches.
class PortPin {
public:
    explicit PortPin(BoardNetwork& network);

    Switch direction;
    Switch pullUp;
    Switch data;
    std::uint8_t savedDirection = 0;
    Node& pin;  // the package pin: the direction switch's SW.1
};
