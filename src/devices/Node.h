#pragma once
#include "devices/Level.h"

class Switch;

// A terminal of the board network. The network tells every node of a net
// the level it resolved; supply nodes keep their fixed code and are never told.
class Node {
public:
    Node(const char* name, Switch* owner, Level level = Level::Floating)
        : name(name), owner(owner), level(level) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual void setLevel(Level newLevel) { level = newLevel; }

    const char* const name;  // for identification only
    Switch* const owner;     // the switch this node is a terminal of, if any
    Level level;
};
