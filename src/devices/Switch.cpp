/*
 * Keeps a changeover switch's state for the board network: setState records the state, and
 * expandNet joins SW.1 with the outer terminal that the state selects.
 */
#include "devices/Switch.h"

#include "devices/BoardNetwork.h"

Switch::Switch(BoardNetwork& board) : network(board), sw1("SW.1", this), sw2("SW.2", this), sw3("SW.3", this) {}

void Switch::setState(std::uint8_t value) {
    currentState = value;
    // Both outer terminals are marked, because the nets on both sides change.
    network.markDirty(sw2);
    network.markDirty(sw3);
}

void Switch::expandNet(const std::set<Node*>& net, std::deque<Node*>& work) {
    Node* const partner = currentState == 0 ? &sw2 : &sw3;
    const bool hasCommon = net.contains(&sw1);
    const bool hasPartner = net.contains(partner);
    if (hasCommon && !hasPartner) work.push_back(partner);
    if (hasPartner && !hasCommon) work.push_back(&sw1);
}
