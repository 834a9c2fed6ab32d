#pragma once
#include <cstdint>

#include "devices/Node.h"

class Chip;

// An external interrupt input "IRQ0".."IRQ4": a node that raises its
// interrupt when the level it is told crosses from low to high or high to
// low, as edgeSelect picks. Changes into or out of Contention or Floating
// are no edge.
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

    static constexpr std::int32_t fallingEdge = 0;
    static constexpr std::int32_t risingEdge = 1;

    InputNode node;
    std::int32_t edgeSelect = fallingEdge;
    Trigger trigger;
};
