#pragma once
#include "devices/Level.h"

class Switch;

// A terminal of the board network.
class Node {
public:
    Node(const char* name, Switch* owner, Level level = Level::Floating)
        : name(name), owner(owner), level(level) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual void setLevel(Level newLevel) { level = newLevel; }

    const char* const name;
    Switch* const owner;
    Level level;
};
