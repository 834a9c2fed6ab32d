#pragma once
#include <memory>

class Machine;
class Event;

// The A/D converter: the board has no analog input, so every conversion
// gives the same result, one run-loop turn after it starts.
class AdConverter {
public:
    explicit AdConverter(Machine& machine);
    ~AdConverter();

    void startConversion();
    void stopConversion();

    Event& completion();

private:
    class Completion;
    Machine& machine;
    std::unique_ptr<Completion> completionEvent;
};
