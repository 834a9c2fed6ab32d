/*
 * Handles the panel's window messages and its paint. changeScale keeps zoomed copies of the
 * regions and of the cut faceplate in step with scaleFactor, and the timer and commands ask
 * HostWindow to repaint parts of the window. paint rebuilds the asked-for part from the scaled
 * faceplate, the display read from the calculator, the held keys and the overlay. Reading the
 * display clears the calculator's changed flag, so paint and copyDisplay both make sure the
 * display area gets redrawn.
 */
#include "frontpanel/FrontPanel.h"

#include <algorithm>

#include "core/KeyCode.h"
#include "frontpanel/ClipboardNumber.h"
#include "frontpanel/PastedNumber.h"
#include "frontpanel/WindowPlacement.h"
#include "frontpanel/Zoom.h"
#include "resources/Faceplate.h"
#include "resources/Texts.h"

namespace {

Rect intersection(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// The smallest rectangle holding both.
Rect enclosing(const Rect& a, const Rect& b) {
    // An empty side is ignored, so enclosing an empty part with the display bounds gives just the
    // display.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

std::unique_ptr<FrontPanel> FrontPanel::setUp(Calculator& calculator, HostWindow& host, int scale, Language language) {
    std::string error;
    std::optional<RgbImage> faceplate = loadFaceplate(error);
    // Only the faceplate is required: a missing font falls back to an empty GlyphFont, and
    // unreadable masks to empty regions.
    if (!faceplate) return nullptr;
    return std::make_unique<FrontPanel>(calculator, host, std::move(*faceplate), FaceplateRegions::load(),
                                        loadPanelFont().value_or(GlyphFont{}), scale, language);
}

FrontPanel::FrontPanel(Calculator& calculator, HostWindow& host, RgbImage faceplate, FaceplateRegions regions, GlyphFont font,
                       int scale, Language language)
    : calculator(calculator),
      host(host),
      language(language),
      faceplate(std::move(faceplate)),
      regions(std::move(regions)),
      scaleFactor(0),
      font(std::move(font)) {
    // scaleFactor starts at 0, below minimumScale, so this first changeScale never takes its early
    // return and always builds the scaled regions and faceplate.
    changeScale(std::min(scale, largestScaleThatFits(this->faceplate.width, this->faceplate.height, host.screenArea(), maximumScale)));
}

void FrontPanel::changeScale(int newScale) {
    // Out-of-range scales are clamped, so zooming out at 1 or in at 4 changes nothing.
    newScale = std::clamp(newScale, minimumScale, maximumScale);
    if (newScale == scaleFactor) return;
    scaleFactor = newScale;
    scaledRegions = zoomedRegions(regions, scaleFactor);
    cutToOutline(zoomedImage(faceplate, scaleFactor), scaledRegions.window, scaledFaceplate);
    // The overlay is in window pixels, so a shown one is rebuilt at the new scale.
    if (!overlayArea.empty()) redrawOverlay();
}

void FrontPanel::onCreate() {
    host.setWindowShape(width(), height(), outline());
    host.startTimer(refreshPeriodMilliseconds);
}

// Latched keys go up with the window: the state saved then holds none.
void FrontPanel::onDestroy() {
    letGoAll();
    calculator.stop();
}

void FrontPanel::onTimer() {
    if (calculator.displayChanged()) invalidate(scaledRegions.display);
    // The flash counts down in timer ticks. The tick that reaches 0 repaints the display without
    // it, and a count already at 0 is left alone.
    if (flashTicksLeft > 0 && --flashTicksLeft == 0) invalidate(scaledRegions.display);
    // A notice goes once its count reaches 0 or below, and the overlay is rebuilt without it.
    if (notice && --notice->ticksLeft <= 0) {
        notice.reset();
        redrawOverlay();
    }
}

// While the information box is open, Return and Escape close it and every
// other key waits for that.
void FrontPanel::onCharacter(unsigned character) {
    if (information) {
        if (character == '\r' || character == '\x1b') hideInformation();
        return;
    }
    const KeyCode keyCode = characters.keyCodeFor(character);
    // A character with no key in the table gives an invalid KeyCode and is ignored.
    if (keyCode.isValid()) calculator.giveKey(KeyAction::type(keyNumberOf(keyCode)));
}

void FrontPanel::onCommand(PanelCommand command) {
    if (information) return;
    switch (command) {
    case PanelCommand::Copy:
        copyDisplay();
        break;
    case PanelCommand::Paste:
        pasteNumber();
        break;
    case PanelCommand::ZoomIn:
        // Zooming in stops at the largest scale whose window fits the screen area; zooming out
        // relies on changeScale's clamp.
        zoomTo(std::min(scaleFactor + 1, largestScaleThatFits(faceplate.width, faceplate.height, host.screenArea(), maximumScale)));
        break;
    case PanelCommand::ZoomOut:
        zoomTo(scaleFactor - 1);
        break;
    }
}

// About the window's centre, and on the screen.
void FrontPanel::zoomTo(int newScale) {
    const int before = scaleFactor;
    // The window rectangle is taken before the scale changes, so the new size is centred on the
    // old window.
    const Rect window = host.windowRect();
    changeScale(newScale);
    // If clamping left the scale as it was, the window is not resized, moved or repainted.
    if (scaleFactor == before) return;
    host.setWindowShape(width(), height(), outline());
    const Rect placed = resizedAboutCentre(window, width(), height(), host.screenArea());
    host.moveWindow(placed.left, placed.top);
    host.invalidate(Rect{0, 0, width(), height()});
}

void FrontPanel::copyDisplay() {
    const DisplayImage display = calculator.readDisplay();
    // Reading the display clears its changed flag: paint it as it is now.
    invalidate(scaledRegions.display);
    if (const std::optional<std::string> number = displayedNumber(display)) host.setClipboardText(*number);
}

// A paste that cannot be typed flashes the display and says why.
void FrontPanel::pasteNumber() {
    const std::optional<std::string> text = host.clipboardText();
    if (!text) return failedPaste(noNumberToPasteText);
    // Whether the language is French goes to keyCodesForNumber along with the text.
    const auto keyCodes = keyCodesForNumber(*text, language == Language::French);
    if (const auto* refusal = std::get_if<PasteRefusal>(&keyCodes)) {
        // TooLarge and TooSmall have their own texts; any other refusal reads as no number to
        // paste.
        return failedPaste(*refusal == PasteRefusal::TooLarge   ? numberTooLargeText
                           : *refusal == PasteRefusal::TooSmall ? numberTooSmallText
                                                                : noNumberToPasteText);
    }
    for (const KeyCode keyCode : std::get<std::vector<KeyCode>>(keyCodes)) calculator.giveKey(KeyAction::type(keyNumberOf(keyCode)));
}

void FrontPanel::paint(RgbaImage& target) { paint(target, Rect{0, 0, width(), height()}); }

Rect FrontPanel::paint(RgbaImage& target, const Rect& area) {
    const Rect window{0, 0, width(), height()};
    Rect part = intersection(area, window);
    // A target of another size cannot hold the last frame, so it is remade and painted whole.
    if (target.width != width() || target.height != height()) {
        target = RgbaImage(width(), height());
        part = window;
    }
    // Reading the display for the paint clears its changed flag: a change not
    // shown now would never be.
    if (calculator.displayChanged()) part = enclosing(part, scaledRegions.display.bounds());
    if (part.empty()) return part;
    // Each row copies the part's width of faceplate pixels, four bytes each, at the same offset in
    // both images.
    const auto rowBytes = static_cast<std::size_t>(part.right - part.left) * 4;
    for (int y = part.top; y < part.bottom; ++y) {
        const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(part.left)) * 4;
        std::copy_n(&scaledFaceplate.pixels[offset], rowBytes, &target.pixels[offset]);
    }
    const DisplayImage display = calculator.readDisplay();
    // Segments and held keys are painted only inside part, and the overlay goes on top of them.
    paintPanel(target, scaledRegions, display, held, part);
    paintOverlay(target, part);
    return part;
}

void FrontPanel::invalidate(const Region& region) {
    // An empty region, such as one whose mask could not be read, asks for no repaint.
    if (!region.empty()) host.invalidate(region.bounds());
}
