#include "devices/PortPin.h"

#include "devices/BoardNetwork.h"

// STUB: to be completed.
PortPin::PortPin(BoardNetwork& network) : direction(network), pullUp(network), data(network), pin(direction.sw1) {}
