/*
 * Joins nodes into nets and gives each dirty net one level. connect records a wire in both
 * directions, except out of a supply node, then re-resolves. reevaluate takes any dirty node and
 * collects its net breadth-first through wires and through the switches that own its nodes. It
 * then picks a level from the supply nodes in the net, sets that level on the net's other nodes,
 * and clears the whole net from the dirty set.
 */
#include "devices/BoardNetwork.h"

#include "devices/Switch.h"

void BoardNetwork::connect(Node& a, Node& b) {
    // A supply node gets no wire set of its own: searches stop there.
    auto wire = [this](Node& from, Node& to) {
        if (isSupply(from)) return;
        wires[&from].insert(&to);
        markDirty(from);
    };
    wire(a, b);
    wire(b, a);
    reevaluate();
}

void BoardNetwork::markDirty(Node& node) { dirty.insert(&node); }

void BoardNetwork::reevaluate() {
    std::deque<Node*> work;
    while (!dirty.empty()) {
        // The seed is always new to the empty net, so it is collected and then erased from dirty,
        // and the loop ends.
        work.push_back(*dirty.begin());
        std::set<Node*> net;
        collectNet(net, work);
        const Level level = resolve(net);
        for (Node* node : net)
            if (!isSupply(*node)) node->setLevel(level);
        // Other dirty nodes of the same net are erased too, so no net is resolved twice in one
        // pass.
        for (Node* node : net) dirty.erase(node);
    }
}

void BoardNetwork::collectNet(std::set<Node*>& net, std::deque<Node*>& work) {
    while (!work.empty()) {
        Node* const node = work.front();
        work.pop_front();
        // A node queued twice is expanded only once.
        if (!net.insert(node).second) continue;
        if (node->owner != nullptr) node->owner->expandNet(net, work);
        if (const auto wired = wires.find(node); wired != wires.end())
            for (Node* neighbour : wired->second)
                if (!net.contains(neighbour)) work.push_back(neighbour);
    }
}

// A strong supply overrides any resistor; opposite drivers of equal
// strength give Contention.
Level BoardNetwork::resolve(const std::set<Node*>& net) {
    if (net.contains(&vcc)) return net.contains(&vss) ? Level::Contention : Level::High;
    // A strong supply wins over a weak one: for example, a net holding VCC/R and VSS resolves to
    // Low.
    if (net.contains(&vss)) return Level::Low;
    if (net.contains(&vccWeak)) return net.contains(&vssWeak) ? Level::Contention : Level::High;
    if (net.contains(&vssWeak)) return Level::Low;
    return Level::Floating;
}

bool BoardNetwork::isSupply(const Node& node) const {
    return &node == &vcc || &node == &vss || &node == &vccWeak || &node == &vssWeak;
}
