#pragma once
#include <deque>
#include <map>
#include <set>

#include "devices/Node.h"

// The switch-level model of the board: supply nodes, wires between nodes,
// and the set of nodes whose nets must be resolved again.
class BoardNetwork {
public:
    BoardNetwork();
    virtual ~BoardNetwork() = default;
    BoardNetwork(const BoardNetwork&) = delete;
    BoardNetwork& operator=(const BoardNetwork&) = delete;

    void connect(Node& a, Node& b);
    void markDirty(Node& node);
    void reevaluate();

    virtual void collectNet(std::set<Node*>& net, std::deque<Node*>& work);

    bool isSupply(const Node& node) const;

    Node vcc{"VCC", nullptr, Level::Vcc};
    Node vss{"VSS", nullptr, Level::Vss};
    Node vccWeak{"VCC/R", nullptr, Level::VccWeak};
    Node vssWeak{"VSS/R", nullptr, Level::VssWeak};

private:
    std::map<Node*, std::set<Node*>> wires;
    std::set<Node*> dirty;
};
