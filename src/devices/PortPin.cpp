/*
 * Wires a port pin: direction SW.2 leads through the pull-up switch to VCC/R, and SW.3 leads
 * through the data switch to VSS or VCC.
 */
#include "devices/PortPin.h"

#include "devices/BoardNetwork.h"

PortPin::PortPin(BoardNetwork& network) : direction(network), pullUp(network), data(network), pin(direction.sw1) {
    network.connect(direction.sw2, pullUp.sw1);
    network.connect(pullUp.sw3, network.vccWeak);
    network.connect(direction.sw3, data.sw1);
    network.connect(data.sw2, network.vss);
    network.connect(data.sw3, network.vcc);
}
