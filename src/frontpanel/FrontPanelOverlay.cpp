// What the panel shows over the faceplate: notices, the information box, the
// key hints while F1 is down, the display flashing after a paste it could not
// type, and the close mark lit under the pointer.
#include <algorithm>
#include <utility>

#include "core/KeyCode.h"
#include "frontpanel/FrontPanel.h"
#include "frontpanel/Zoom.h"
#include "resources/Texts.h"

namespace {

// Timer ticks that last at least this long.
int ticksFor(int milliseconds) {
    // A ceiling division, so the notice or flash lasts at least the asked time: with a period of
    // 40 ms, 100 ms gives (100 + 39) / 40 = 3 ticks.
    return (milliseconds + static_cast<int>(FrontPanel::refreshPeriodMilliseconds) - 1) / static_cast<int>(FrontPanel::refreshPeriodMilliseconds);
}

}  // namespace

void FrontPanel::showNotice(const std::string& text) {
    // The duration grows with the text's byte length, so longer notices stay up longer.
    const int milliseconds = noticeMilliseconds + noticeMillisecondsPerCharacter * static_cast<int>(text.size());
    // Wrapped to the faceplate width, the new notice replaces any notice already shown and
    // restarts its tick count.
    notice = Notice{noticeLines(font, text, faceplate.width), ticksFor(milliseconds)};
    redrawOverlay();
}

void FrontPanel::showInformation() {
    // When the texts fail to load, no box is shown and nothing is redrawn.
    if (const std::optional<InformationTexts> texts = loadInformationTexts(language)) {
        information = layOutInformation(font, *texts, faceplate.width);
        redrawOverlay();
    }
}

void FrontPanel::hideInformation() {
    information.reset();
    // pressOnOk is cleared together with the box.
    pressOnOk = false;
    redrawOverlay();
}

void FrontPanel::onFunctionKey(int number, bool down) {
    if (number == 1) {
        // A repeated press or release of F1 is ignored, so the overlay is rebuilt only when the
        // hints actually change.
        if (hintsShown != down) {
            hintsShown = down;
            redrawOverlay();
        }
        return;
    }
    // Other function keys act only on press and are ignored while the information box is up. Every
    // key face bound to the number is typed on the calculator.
    if (!down || information) return;
    for (const KeyFace& key : keyFaces())
        if (key.functionKey == number) calculator.giveKey(KeyAction::type(keyNumberOf(key.keyCode)));
}

void FrontPanel::onPointerLeft() {
    hover(false);
    // The hints are hidden as if F1 had been released.
    if (hintsShown) onFunctionKey(1, false);
}

void FrontPanel::hover(bool overClose) {
    // No repaint is asked for when the hover state is unchanged.
    if (overClose == closeHovered) return;
    closeHovered = overClose;
    invalidate(scaledRegions.close);
}

void FrontPanel::failedPaste(int textId) {
    // The notice appears only when the text loads, but the display flashes either way.
    if (const std::optional<std::string> text = loadString(textId, language)) showNotice(*text);
    // paintOverlay inverts the display for as long as flashTicksLeft stays above zero.
    flashTicksLeft = ticksFor(flashMilliseconds);
    invalidate(scaledRegions.display);
}

// Drawn at the faceplate's size, then zoomed as the faceplate is.
void FrontPanel::redrawOverlay() {
    RgbaImage drawn(faceplate.width, faceplate.height);
    Rect covered;
    // Grows covered into the bounding box of everything drawn, starting from the first rectangle
    // while covered is empty.
    const auto cover = [&covered](const Rect& rect) {
        covered = covered.empty() ? rect
                                  : Rect{std::min(covered.left, rect.left), std::min(covered.top, rect.top),
                                         std::max(covered.right, rect.right), std::max(covered.bottom, rect.bottom)};
    };
    if (hintsShown) {
        drawKeyHints(drawn, font, regions);
        // Every key region is counted as covered, including keys whose hint drawKeyHints skips.
        for (const Region& key : regions.keys) cover(key.bounds());
    }
    if (notice) {
        drawNotice(drawn, font, notice->lines);
        cover(noticeBox(font, static_cast<int>(notice->lines.size()), faceplate.width));
    }
    if (information) {
        drawInformation(drawn, font, *information);
        cover(information->box);
    }
    const Rect before = overlayArea;
    // When nothing is drawn, the picture is left empty, and blendOver then draws nothing because
    // the sizes differ.
    overlay = covered.empty() ? RgbaImage() : zoomedImage(drawn, scaleFactor);
    // Faceplate coordinates become window pixels by multiplying by the scale factor.
    overlayArea = {covered.left * scaleFactor, covered.top * scaleFactor, covered.right * scaleFactor, covered.bottom * scaleFactor};
    // The old area is repainted as well as the new one, so a shrunk or removed overlay is erased.
    if (!before.empty()) host.invalidate(before);
    if (!overlayArea.empty()) host.invalidate(overlayArea);
}

void FrontPanel::paintOverlay(RgbaImage& target, const Rect& part) {
    // Both inversions are applied before blending, so overlay boxes on top of the display or close
    // mark are not inverted.
    if (flashTicksLeft > 0) invertPixels(target, scaledRegions.display, part);
    if (closeHovered) invertPixels(target, scaledRegions.close, part);
    // Only the part of the painted area that the overlay covers is blended.
    const Rect area{std::max(part.left, overlayArea.left), std::max(part.top, overlayArea.top), std::min(part.right, overlayArea.right),
                    std::min(part.bottom, overlayArea.bottom)};
    if (!area.empty()) blendOver(target, overlay, area);
}
