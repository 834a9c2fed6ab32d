#pragma once
#include <cstdint>
#include <memory>

class Machine;
class Event;

// The A/D converter: the board has no analog input, so every conversion
// gives the same result, one run-loop turn after it starts.
class AdConverter {
public:
    static constexpr std::uint8_t resultHigh = 0x0F;
    static constexpr std::uint8_t resultLow = 0xC0;

    explicit AdConverter(Machine& machine);
    ~AdConverter();
    AdConverter(const AdConverter&) = delete;
    AdConverter& operator=(const AdConverter&) = delete;

    // Sets ADSR.ADSF and queues the completion; a running conversion goes on.
    void startConversion();
    // Takes a running conversion's completion out of the queue.
    void stopConversion();

    Event& completion();

private:
    class Completion;
    void complete();

    Machine& machine;
    std::unique_ptr<Completion> completionEvent;
};
