// The mouse on the panel: keys held with the left button and latched with the
// right one, the window dragged by its body and snapped to the screen edges,
// the close mark and the emblem.
#include <cstdlib>
#include <utility>

#include "core/KeyCode.h"
#include "frontpanel/FrontPanel.h"
#include "frontpanel/WindowPlacement.h"
#include "frontpanel/Zoom.h"

namespace {

// A press off the keys that moves this far, in window pixels, drags the window.
constexpr int dragThreshold = 3;

}  // namespace

bool FrontPanel::inside(const Region& region, int x, int y) const {
    return region.contains(faceplateCoordinate(x, scaleFactor), faceplateCoordinate(y, scaleFactor));
}

bool FrontPanel::inside(const Rect& faceplateRect, int x, int y) const {
    return faceplateRect.contains(faceplateCoordinate(x, scaleFactor), faceplateCoordinate(y, scaleFactor));
}

void FrontPanel::hold(KeyIndex key) {
    const std::size_t i = key.at();
    if (held[i]) return;
    held[i] = true;
    calculator.giveKey(KeyAction::press(keyNumberOf(key)));
    invalidate(scaledRegions.keys[i]);
}

void FrontPanel::letGo(KeyIndex key) {
    const std::size_t i = key.at();
    if (!held[i]) return;
    held[i] = false;
    calculator.giveKey(KeyAction::release(keyNumberOf(key)));
    invalidate(scaledRegions.keys[i]);
}

void FrontPanel::toggle(KeyIndex key) {
    if (held[key.at()])
        letGo(key);
    else
        hold(key);
}

void FrontPanel::letGoAll() {
    for (int i = 0; i < Keys::count; ++i) letGo(KeyIndex{i});
}

// The information box takes the mouse for itself until it is closed; a
// click on a notice takes the notice away, and nothing else.
void FrontPanel::onLeftButtonDown(int x, int y) {
    if (information) {
        pressOnOk = inside(information->ok, x, y);
        return;
    }
    if (notice && inside(noticeBox(font, static_cast<int>(notice->lines.size()), faceplate.width), x, y)) {
        notice.reset();
        redrawOverlay();
        return;
    }
    for (int i = 0; i < Keys::count; ++i) {
        if (inside(regions.keys[static_cast<std::size_t>(i)], x, y)) {
            hold(KeyIndex{i});
            keyClicked = true;
        }
    }
    pressX = x;
    pressY = y;
    buttonDown = true;
    host.captureMouse();
}

void FrontPanel::onMouseMove(int x, int y) {
    if (!buttonDown) return hover(inside(regions.close, x, y));
    if (dragging) {
        const Rect window = host.windowRect();
        host.moveWindow(window.left + x - pressX, window.top + y - pressY);
    } else if (!keyClicked && (std::abs(x - pressX) >= dragThreshold || std::abs(y - pressY) >= dragThreshold)) {
        dragging = true;
        host.captureMouse();
    }
}

void FrontPanel::onLeftButtonUp(int x, int y) {
    host.releaseMouse();
    if (information) {
        if (std::exchange(pressOnOk, false) && inside(information->ok, x, y)) hideInformation();
        return;
    }
    if (dragging) {
        buttonDown = false;
        dragging = false;
        snapToScreenEdges();
        return;
    }
    if (!buttonDown) return;
    if (keyClicked) {
        // Also lets go of the keys latched with the right button.
        letGoAll();
        keyClicked = false;
    }
    if (inside(regions.close, x, y)) calculator.stop();
    if (inside(regions.emblem, x, y)) showInformation();
    buttonDown = false;
}

void FrontPanel::onRightButtonDown(int x, int y) {
    if (information) return;
    for (int i = 0; i < Keys::count; ++i) {
        if (inside(regions.keys[static_cast<std::size_t>(i)], x, y)) toggle(KeyIndex{i});
    }
}

void FrontPanel::snapToScreenEdges() {
    if (const std::optional<Rect> snapped = snappedWindow(host.windowRect(), host.screenArea()))
        host.moveWindow(snapped->left, snapped->top);
}
