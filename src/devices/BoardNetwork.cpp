#include "devices/BoardNetwork.h"

// STUB: to be completed.
BoardNetwork::BoardNetwork() = default;
void BoardNetwork::connect(Node& a, Node& b) { wires[&a].insert(&b); wires[&b].insert(&a); }
void BoardNetwork::markDirty(Node& node) { dirty.insert(&node); }
void BoardNetwork::reevaluate() { dirty.clear(); }
void BoardNetwork::collectNet(std::set<Node*>&, std::deque<Node*>&) {}
bool BoardNetwork::isSupply(const Node& node) const {
    return &node == &vcc || &node == &vss || &node == &vccWeak || &node == &vssWeak;
}
