#pragma once
#include <cstdint>

#include "devices/Node.h"

class Chip;

// An external interrupt input: a node that raises its interrupt when the
// level it is given crosses from high to low (or low to high).
class IrqPin {
public:
    IrqPin(Chip& chip, int index);

    class InputNode final : public Node {
    public:
        InputNode(const char* name, IrqPin& pin) : Node(name, nullptr), pin(pin) {}
        void setLevel(Level newLevel) override;

    private:
        IrqPin& pin;
    };

    // Called on a selected edge; raises the pin's interrupt.
    class Trigger {
    public:
        Trigger(Chip& chip, int index) : chip(chip), index(index) {}
        virtual ~Trigger() = default;
        virtual void fire();

    private:
        Chip& chip;
        int index;
    };

    InputNode node;
    std::int32_t edgeSelect = 0;  // 0 falling, 1 rising
    Trigger trigger;
};
