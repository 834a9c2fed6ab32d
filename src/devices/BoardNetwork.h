#pragma once
#include <deque>
#include <map>
#include <set>

#include "devices/Node.h"

// The switch-level model of the board: four supply nodes, the wires between
// nodes, and the set of nodes whose nets must be resolved again. A net is
// every node reachable through wires and joined switch terminals; a search
// never passes through a supply node, so two nets that both touch "VCC/R"
// stay two nets.
class BoardNetwork {
public:
    BoardNetwork() = default;
    virtual ~BoardNetwork() = default;
    BoardNetwork(const BoardNetwork&) = delete;
    BoardNetwork& operator=(const BoardNetwork&) = delete;

    // Lays a wire and resolves the nets it touched. Used while the board is built.
    void connect(Node& a, Node& b);
    void markDirty(Node& node);
    // Resolves every net that holds a dirty node and tells its nodes the level.
    void reevaluate();

    // Breadth-first search: moves the nodes reachable from the work queue into the net.
    virtual void collectNet(std::set<Node*>& net, std::deque<Node*>& work);

    bool isSupply(const Node& node) const;

    Node vcc{"VCC", nullptr, Level::Vcc};
    Node vss{"VSS", nullptr, Level::Vss};
    Node vccWeak{"VCC/R", nullptr, Level::VccWeak};
    Node vssWeak{"VSS/R", nullptr, Level::VssWeak};

private:
    Level resolve(const std::set<Node*>& net);

    std::map<Node*, std::set<Node*>> wires;
    std::set<Node*> dirty;
};
