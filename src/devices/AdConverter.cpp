#include "devices/AdConverter.h"

#include "core/Event.h"
#include "core/InterruptSources.h"
#include "core/Machine.h"

// Due at once: the conversion completes at the end of the slice that started it.
class AdConverter::Completion final : public Event {
public:
    explicit Completion(AdConverter& converter) : converter(converter) {}
    bool repeats() override { return false; }
    std::uint32_t delay() override { return 0; }
    void fire() override { converter.complete(); }
    const char* name() const override { return "A/D Converter"; }
    void release() override {}

private:
    AdConverter& converter;
};

AdConverter::AdConverter(Machine& owner) : machine(owner), completionEvent(std::make_unique<Completion>(*this)) {}

AdConverter::~AdConverter() = default;

void AdConverter::startConversion() {
    bool& busy = machine.chip.registers.ADSR[RegisterBit::ADSF];
    if (busy) return;
    busy = true;
    machine.schedule(*completionEvent);
}

void AdConverter::stopConversion() {
    bool& busy = machine.chip.registers.ADSR[RegisterBit::ADSF];
    if (!busy) return;
    machine.cancel(*completionEvent);
    busy = false;
}

Event& AdConverter::completion() { return *completionEvent; }

// A completion that finds the converter idle belongs to a conversion that the
// register reset abandoned: it does nothing.
void AdConverter::complete() {
    RegisterFile& r = machine.chip.registers;
    if (!r.ADSR[RegisterBit::ADSF]) return;
    r.ADRRH = resultHigh;
    r.ADRRL = resultLow;
    r.ADSR[RegisterBit::ADSF] = false;
    setRequestFlag(r, InterruptVector::AdConverter);
    machine.requestInterrupt(InterruptVector::AdConverter);
}
