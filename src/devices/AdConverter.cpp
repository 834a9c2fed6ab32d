#include "devices/AdConverter.h"

#include "core/Event.h"
#include "core/Machine.h"

// STUB: to be completed.
class AdConverter::Completion final : public Event {
public:
    bool repeats() override { return false; }
    std::uint32_t delay() override { return 0; }
    void fire() override {}
    const char* name() const override { return "A/D Converter"; }
    void release() override {}
};

AdConverter::AdConverter(Machine& owner) : machine(owner), completionEvent(std::make_unique<Completion>()) {}
AdConverter::~AdConverter() = default;
void AdConverter::startConversion() {}
void AdConverter::stopConversion() {}
Event& AdConverter::completion() { return *completionEvent; }
