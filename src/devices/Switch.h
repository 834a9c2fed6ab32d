#pragma once
#include <cstdint>
#include <deque>
#include <set>

#include "devices/Node.h"

class BoardNetwork;

// A three-terminal changeover switch: state 0 joins SW.1 with SW.2, any
// other state joins SW.1 with SW.3. SW.2 and SW.3 are never joined.
class Switch {
public:
    explicit Switch(BoardNetwork& network);
    Switch(const Switch&) = delete;
    Switch& operator=(const Switch&) = delete;
    virtual ~Switch() = default;

    // Marks the nets on both sides dirty; resolving them is left to the
    // caller's one reevaluate() after all its changes.
    void setState(std::uint8_t value);
    std::uint8_t state() const { return currentState; }

    // Called while a net is collected, when one of its terminals has just
    // joined the net: brings in the terminal joined to it.
    virtual void expandNet(const std::set<Node*>& net, std::deque<Node*>& work);

    BoardNetwork& network;
    Node sw1;
    Node sw2;
    Node sw3;

private:
    std::uint8_t currentState = 0;
};
