#include "frontpanel/FrontPanel.h"

#include <algorithm>

#include "core/KeyCode.h"
#include "frontpanel/ClipboardNumber.h"
#include "frontpanel/Zoom.h"
#include "resources/Faceplate.h"

std::unique_ptr<FrontPanel> FrontPanel::setUp(Calculator& calculator, HostWindow& host, int scale, Language language) {
    std::string error;
    std::optional<RgbImage> faceplate = loadFaceplate(error);
    if (!faceplate) return nullptr;
    return std::make_unique<FrontPanel>(calculator, host, std::move(*faceplate), FaceplateRegions::load(), scale, language);
}

FrontPanel::FrontPanel(Calculator& calculator, HostWindow& host, RgbImage faceplate, FaceplateRegions regions, int scale,
                       Language language)
    : calculator(calculator),
      host(host),
      language(language),
      faceplate(std::move(faceplate)),
      regions(std::move(regions)),
      scaleFactor(0) {
    changeScale(scale);
}

void FrontPanel::changeScale(int newScale) {
    newScale = std::clamp(newScale, minimumScale, maximumScale);
    if (newScale == scaleFactor) return;
    scaleFactor = newScale;
    scaledFaceplate = zoomedImage(faceplate, scaleFactor);
    scaledRegions = zoomedRegions(regions, scaleFactor);
}

void FrontPanel::onCreate() {
    host.setWindowShape(width(), height(), outline());
    host.startTimer(refreshPeriodMilliseconds);
}

void FrontPanel::onDestroy() { calculator.stop(); }

void FrontPanel::onTimer() {
    if (calculator.displayChanged()) invalidate(scaledRegions.display);
    if (pasteKeys.empty() || --ticksToNextPasteKey > 0) return;
    calculator.pressKeyFor(typedKeyDuration, pasteKeys.front());
    pasteKeys.pop_front();
    ticksToNextPasteKey = ticksPerPastedKey;
}

void FrontPanel::onCharacter(unsigned character) {
    const int keyCode = characters.keyCodeFor(character);
    if (keyCode != 0) calculator.pressKeyFor(typedKeyDuration, KeyCode::keyNumber(keyCode));
}

void FrontPanel::onCommand(PanelCommand command) {
    switch (command) {
    case PanelCommand::Copy:
        copyDisplay();
        break;
    case PanelCommand::Paste:
        pasteNumber();
        break;
    case PanelCommand::ZoomIn:
    case PanelCommand::ZoomOut: {
        const int before = scaleFactor;
        changeScale(scaleFactor + (command == PanelCommand::ZoomIn ? 1 : -1));
        if (scaleFactor == before) break;
        host.setWindowShape(width(), height(), outline());
        host.invalidate(Rect{0, 0, width(), height()});
        break;
    }
    }
}

void FrontPanel::copyDisplay() {
    std::uint8_t display[16];
    calculator.readDisplay(display, sizeof display);
    // Reading the display clears its changed flag: paint it as it is now.
    invalidate(scaledRegions.display);
    if (const std::optional<std::string> number = displayedNumber(display)) host.setClipboardText(*number);
}

void FrontPanel::pasteNumber() {
    const std::optional<std::string> text = host.clipboardText();
    if (!text) return;
    const std::optional<std::vector<int>> keyCodes = keyCodesForNumber(*text);
    if (!keyCodes) return;
    // A paste replaces the rest of an earlier one.
    pasteKeys.clear();
    for (int keyCode : *keyCodes) pasteKeys.push_back(KeyCode::keyNumber(keyCode));
    ticksToNextPasteKey = 1;
}

void FrontPanel::beginPumpRun() { heldThisPumpRun.fill(false); }

void FrontPanel::paint(RgbaImage& target) {
    canvas = scaledFaceplate;
    std::uint8_t display[16];
    calculator.readDisplay(display, sizeof display);
    paintPanel(canvas, scaledRegions, display, held);
    cutToOutline(canvas, scaledRegions.window, target);
}

void FrontPanel::invalidate(const Region& region) {
    if (!region.empty()) host.invalidate(region.bounds());
}
