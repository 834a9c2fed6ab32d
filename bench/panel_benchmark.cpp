// The front panel's paint: the whole frame at each scale, as the window shows
// it after every display change (at most every 55 ms).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "frontpanel/FrontPanel.h"

namespace {

// A calculator showing every segment lit, and a window that ignores requests.
class LitCalculator final : public Calculator {
public:
    void destroy() override {}
    void reset() override {}
    void run() override {}
    void stop() override {}
    void pressKey(int) override {}
    void releaseKey(int) override {}
    void pressKeyFor(std::uint32_t, int) override {}
    void giveKey(KeyAction) override {}
    bool loadRom(const std::uint8_t*, std::uint32_t) override { return true; }
    // Every byte is 0xFF, so whatever count the panel asks for, each segment state it reads has
    // all bits set.
    void readDisplay(std::uint8_t* buffer, std::uint32_t count) override { std::fill_n(buffer, count, 0xFF); }
    // Always true, so no paint can be skipped as unchanged.
    bool displayChanged() override { return true; }
    void readMemory(std::uint16_t, std::uint8_t* buffer, std::uint32_t count) override { std::fill_n(buffer, count, 0); }
};

class IdleWindow final : public HostWindow {
public:
    void setWindowShape(int, int, const Region&) override {}
    Rect windowRect() override { return {}; }
    void moveWindow(int, int) override {}
    Rect screenArea() override { return {}; }
    void captureMouse() override {}
    void releaseMouse() override {}
    void invalidate(const Rect&) override {}
    void startTimer(unsigned) override {}
    void setClipboardText(const std::string&) override {}
    std::optional<std::string> clipboardText() override { return std::nullopt; }
};

// Each iteration paints one whole frame at the scale given by the benchmark argument.
void paintFrame(benchmark::State& state) {
    LitCalculator calculator;
    IdleWindow window;
    auto panel = FrontPanel::setUp(calculator, window, static_cast<int>(state.range(0)), Language::English);
    // setUp gives nothing when the faceplate cannot be loaded, and the run is then reported as an
    // error instead of being timed.
    if (!panel) {
        state.SkipWithError("the faceplate cannot be loaded");
        return;
    }
    // The point is given at scale 1 and multiplied by the scale, so the same spot is pressed at
    // every scale.
    panel->onRightButtonDown(40 * panel->scale(), 170 * panel->scale());  // one key held
    RgbaImage frame;
    for (auto _ : state) {
        panel->paint(frame);
        // Keeps the pixel buffer observed, so the compiler cannot drop the paint as unused.
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
// DenseRange registers one run for each integer scale from the minimum to the maximum, both
// included.
BENCHMARK(paintFrame)->DenseRange(FrontPanel::minimumScale, FrontPanel::maximumScale)->Unit(benchmark::kMillisecond);

}  // namespace
