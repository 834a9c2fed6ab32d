#include "devices/Switch.h"

#include "devices/BoardNetwork.h"

// STUB: to be completed.
Switch::Switch(BoardNetwork& board) : network(board), sw1("SW.1", this), sw2("SW.2", this), sw3("SW.3", this) {}
void Switch::setState(std::uint8_t value) { currentState = value; }
void Switch::expandNet(const std::set<Node*>&, std::deque<Node*>&) {}
