#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "core/Calculator.h"
#include "core/KeyCode.h"
#include "formats/Region.h"
#include "formats/RgbImage.h"
#include "formats/GlyphFont.h"
#include "frontpanel/CharacterTable.h"
#include "frontpanel/FaceplateRegions.h"
#include "frontpanel/HostWindow.h"
#include "frontpanel/PanelOverlay.h"
#include "resources/Language.h"

// Keyboard commands of the window beyond typed characters.
enum class PanelCommand : std::uint8_t {
    Copy,     // Ctrl+C: the number on the display to the clipboard
    Paste,    // Ctrl+V: a number from the clipboard typed as key presses
    ZoomIn,   // Ctrl+plus, up to the largest scale that fits the screen
    ZoomOut,  // Ctrl+minus
};

// The calculator's window without the window system: the faceplate, its regions
// and the held keys, and the handlers of the window's messages. The platform
// layer owns the real window, calls these handlers with its messages, and gives
// the panel its window services through HostWindow.
//
// Mouse coordinates are window pixels as the window system reports them (client
// coordinates at the current scale); the panel divides them by the scale to find
// keys, and drags, snaps and invalidates in window and screen pixels.
class FrontPanel {
public:
    static constexpr int minimumScale = 1;
    static constexpr int maximumScale = 4;
    static constexpr unsigned refreshPeriodMilliseconds = 55;
    // A notice stays this long, and this much longer for each character.
    static constexpr int noticeMilliseconds = 3000;
    static constexpr int noticeMillisecondsPerCharacter = 60;
    // A paste that cannot be typed flashes the display this long.
    static constexpr int flashMilliseconds = 165;

    // Loads the faceplate, every region and the panel's font from the program's
    // resources. Nothing when the faceplate cannot be loaded: the fatal message
    // with text cannotLoadFaceplateText. scale is clamped to 1 to 4, and to
    // what fits the host's screen area.
    static std::unique_ptr<FrontPanel> setUp(Calculator& calculator, HostWindow& host, int scale, Language language);

    FrontPanel(Calculator& calculator, HostWindow& host, RgbImage faceplate, FaceplateRegions regions, GlyphFont font, int scale,
               Language language);

    // The window's size at the current scale, in window pixels: create the window
    // this size, then call onCreate.
    int width() const { return faceplate.width * scaleFactor; }
    int height() const { return faceplate.height * scaleFactor; }
    int scale() const { return scaleFactor; }

    // Window messages.
    void onCreate();   // shapes the window and starts the refresh timer
    void onDestroy();  // the window is closed (Alt+F4, the window manager): lets go of the keys, stops the calculator
    void onTimer();    // the refresh check, and the time of a notice
    void onCharacter(unsigned character);  // Return 13, Backspace 8, Tab 9, Escape 27, else the typed character
    void onCommand(PanelCommand command);
    // The PC's function key Fn went down (again, when it repeats) or up. F1
    // shows the key hints while it is down; the others press the key that has
    // no character, as the face says.
    void onFunctionKey(int number, bool down);
    void onMouseMove(int x, int y);
    void onPointerLeft();  // the pointer left the window, or the window lost the keyboard
    void onLeftButtonDown(int x, int y);
    void onLeftButtonUp(int x, int y);
    void onRightButtonDown(int x, int y);

    // The whole window as it looks now, at the current scale: the faceplate, the
    // lit segments black, the held keys inverted; opaque inside the outline and
    // transparent outside. target is resized to width() × height() if needed.
    void paint(RgbaImage& target);
    // The same within area (window pixels) only, on a target that holds the last
    // frame. Returns the part painted, which the window must show: the area, the
    // whole window when target had another size, and also the display when it
    // changed since the last paint.
    Rect paint(RgbaImage& target, const Rect& area);

    // The outline of the window at the current scale, in window pixels.
    const Region& outline() const { return scaledRegions.window; }
    bool keyDown(KeyIndex key) const { return held[key.at()]; }

    // A message to the user, drawn in the window for a while (a click on it
    // takes it away); it replaces the one shown.
    void showNotice(const std::string& text);
    bool noticeShown() const { return notice.has_value(); }
    bool informationShown() const { return information.has_value(); }
    bool keyHintsShown() const { return hintsShown; }
    // A notice or the flash of a paste is shown: onTimer has yet to take it away.
    bool showsPassingThings() const { return notice.has_value() || flashTicksLeft > 0; }

private:
    void hold(KeyIndex key);
    void letGo(KeyIndex key);
    void toggle(KeyIndex key);
    void letGoAll();
    void snapToScreenEdges();
    void showInformation();
    void hideInformation();
    void copyDisplay();
    void pasteNumber();
    void failedPaste(int textId);
    void changeScale(int newScale);
    void zoomTo(int newScale);
    void invalidate(const Region& region);
    bool inside(const Region& region, int x, int y) const;
    bool inside(const Rect& faceplateRect, int x, int y) const;
    void hover(bool overClose);

    // What lies over the faceplate: notice, information box, key hints.
    void redrawOverlay();
    void paintOverlay(RgbaImage& target, const Rect& part);

    Calculator& calculator;
    HostWindow& host;
    Language language;
    RgbImage faceplate;
    FaceplateRegions regions;        // faceplate pixels: hit-testing
    FaceplateRegions scaledRegions;  // window pixels: painting and invalidating
    RgbaImage scaledFaceplate;  // cut to the outline
    int scaleFactor;
    CharacterTable characters;
    GlyphFont font;

    std::array<bool, Keys::count> held{};  // by KeyIndex

    // Mouse state, window pixels.
    int pressX = 0;
    int pressY = 0;
    bool buttonDown = false;
    bool dragging = false;
    bool keyClicked = false;
    bool pressOnOk = false;
    bool closeHovered = false;

    struct Notice {
        std::vector<std::string> lines;
        int ticksLeft;
    };
    std::optional<Notice> notice;
    std::optional<InformationLayout> information;
    bool hintsShown = false;
    int flashTicksLeft = 0;
    RgbaImage overlay;  // window pixels, transparent where nothing lies
    Rect overlayArea;   // the part of the window it covers
};
