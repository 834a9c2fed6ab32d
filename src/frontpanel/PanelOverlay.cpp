/*
 * Draws the notice, the information box and the key hints onto a faceplate-sized RGBA picture, and
 * blends that picture over a frame. The layout functions derive every box from the font's line
 * height and the faceplate width. The draw functions fill those boxes with fixed colours and write
 * text through drawText. FrontPanel::redrawOverlay calls noticeBox and reads
 * InformationLayout::box to learn what it covered, so each layout function must give the same
 * rectangle its draw function paints.
 */
#include "frontpanel/PanelOverlay.h"

#include <algorithm>

#include "frontpanel/PanelText.h"

namespace {

// Alpha defaults to 255, so a colour given only as rgb is opaque.
struct Colour {
    std::uint8_t rgb[3];
    std::uint8_t alpha = 255;
};

// An alpha of 240 leaves the notice slightly translucent over the keys; hintFace uses 245 the same
// way.
constexpr Colour noticeFace{{30, 32, 36}, 240};
constexpr Colour noticeEdge{{232, 132, 44}};  // the SHIFT key's orange
constexpr Colour noticeText{{255, 255, 255}};
constexpr Colour boxFace{{240, 241, 243}};
constexpr Colour boxEdge{{60, 63, 69}};
constexpr Colour boxText{{29, 31, 35}};
constexpr Colour captionFace{{39, 41, 45}};  // the body's colour
constexpr Colour buttonFace{{216, 219, 223}};
constexpr Colour hintFace{{255, 216, 74}, 245};
constexpr Colour hintText{{17, 17, 17}};

// Margins and paddings, in faceplate pixels.
constexpr int noticeTop = 142;  // just below the display's bezel
// Each margin applies on both sides, so a box spans faceWidth minus twice its margin.
constexpr int noticeMargin = 10;
constexpr int informationTop = 190;
constexpr int informationMargin = 20;
constexpr int padding = 6;
constexpr int okWidth = 60;

// Clipped to the image, it overwrites colour and alpha outright with no blending, at 4 bytes per
// pixel in row-major order.
void fill(RgbaImage& image, const Rect& rect, const Colour& colour) {
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, image.height); ++y)
        for (int x = std::max(rect.left, 0); x < std::min(rect.right, image.width); ++x) {
            std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
            std::copy_n(colour.rgb, 3, pixel);
            pixel[3] = colour.alpha;
        }
}

// A box with a one-pixel edge.
void framed(RgbaImage& image, const Rect& rect, const Colour& face, const Colour& edge) {
    // The whole rectangle takes the edge colour, then the face is filled one pixel in; a rectangle
    // 2 pixels or less across ends up all edge.
    fill(image, rect, edge);
    fill(image, Rect{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, face);
}

void write(RgbaImage& image, const GlyphFont& font, const std::string& text, int x, int top, const Colour& colour) {
    // The font's ascent turns a top edge into the baseline drawText expects.
    drawText(image, font, text, x, top + font.ascent, colour.rgb);
}

}  // namespace

std::vector<std::string> noticeLines(const GlyphFont& font, const std::string& text, int faceWidth) {
    // The wrap width leaves the margin and the padding on both sides: with a 400-pixel face it is
    // 400 - 20 - 12 = 368.
    return wrappedLines(font, text, faceWidth - 2 * noticeMargin - 2 * padding);
}

Rect noticeBox(const GlyphFont& font, int lineCount, int faceWidth) {
    // The height grows with the line count: with 2 lines of height 14 the box runs from 142 down
    // to 142 + 28 + 12 = 182.
    return {noticeMargin, noticeTop, faceWidth - noticeMargin, noticeTop + lineCount * font.lineHeight() + 2 * padding};
}

void drawNotice(RgbaImage& overlay, const GlyphFont& font, const std::vector<std::string>& lines) {
    // The overlay's width stands in for faceWidth, so it must equal the width noticeLines wrapped
    // to; redrawOverlay draws on a faceplate-sized picture, which keeps the two equal.
    const Rect box = noticeBox(font, static_cast<int>(lines.size()), overlay.width);
    framed(overlay, box, noticeFace, noticeEdge);
    for (std::size_t i = 0; i < lines.size(); ++i)
        write(overlay, font, lines[i], box.left + padding, box.top + padding + static_cast<int>(i) * font.lineHeight(), noticeText);
}

InformationLayout layOutInformation(const GlyphFont& font, const InformationTexts& texts, int faceWidth) {
    InformationLayout layout;
    layout.caption = texts.caption;
    const int textWidth = faceWidth - 2 * informationMargin - 2 * padding;
    layout.lines = wrappedLines(font, texts.product, textWidth);
    // An empty line separates the product lines from the notice lines.
    layout.lines.emplace_back();
    for (std::string& line : wrappedLines(font, texts.notice, textWidth)) layout.lines.push_back(std::move(line));
    const int band = font.lineHeight() + 2 * padding;
    // OK sits below the caption band, a padding, all the lines and another padding: with line
    // height 14 and 3 lines, 190 + 26 + 6 + 42 + 6 = 270, so OK spans 270 to 290 and the box ends
    // at 296.
    const int okTop = informationTop + band + padding + static_cast<int>(layout.lines.size()) * font.lineHeight() + padding;
    const int middle = faceWidth / 2;
    layout.ok = {middle - okWidth / 2, okTop, middle + okWidth / 2, okTop + font.lineHeight() + padding};
    layout.box = {informationMargin, informationTop, faceWidth - informationMargin, layout.ok.bottom + padding};
    return layout;
}

void drawInformation(RgbaImage& overlay, const GlyphFont& font, const InformationLayout& layout) {
    framed(overlay, layout.box, boxFace, boxEdge);
    const int band = font.lineHeight() + 2 * padding;
    // The caption band spans the full box width and paints over the box's top edge.
    fill(overlay, Rect{layout.box.left, layout.box.top, layout.box.right, layout.box.top + band}, captionFace);
    write(overlay, font, layout.caption, layout.box.left + padding, layout.box.top + padding, noticeText);
    const int textTop = layout.box.top + band + padding;
    // textTop repeats the arithmetic of layOutInformation, so the lines end just above the OK
    // button laid out there.
    for (std::size_t i = 0; i < layout.lines.size(); ++i)
        write(overlay, font, layout.lines[i], layout.box.left + padding, textTop + static_cast<int>(i) * font.lineHeight(), boxText);
    framed(overlay, layout.ok, buttonFace, boxEdge);
    const std::string ok = "OK";
    // The label is centred across the button and set half a padding below its top.
    write(overlay, font, ok, (layout.ok.left + layout.ok.right - textWidth(font, ok)) / 2, layout.ok.top + padding / 2, boxText);
}

std::string pcKeyName(const KeyFace& key) {
    // A key bound to a function key is named after it, whatever it types.
    if (key.functionKey != 0) return "F" + std::to_string(key.functionKey);
    const std::string typed = key.typed;
    // An empty name makes drawKeyHints skip the key.
    if (typed.empty()) return {};
    switch (typed.front()) {
    case '\r':
        return "Enter";
    case '\b':
        return "Bksp";
    case '\t':
        return "Tab";
    case '\x1b':
        return "Esc";
    default:
        break;
    }
    // A capital alone is typed with Shift.
    const char first = typed.front();
    // Only the first typed character is shown. It gets the ⇧ prefix when it is a capital whose
    // lower case is not also typed: "J" gives "⇧J", while "Nn" gives "N".
    const bool capitalOnly = first >= 'A' && first <= 'Z' && typed.find(static_cast<char>(first - 'A' + 'a')) == std::string::npos;
    return (capitalOnly ? "\u21E7" : "") + std::string(1, first);
}

// Over the middle of the cap, as wide as the cap, hiding its label.
void drawKeyHints(RgbaImage& overlay, const GlyphFont& font, const FaceplateRegions& regions) {
    // Key faces and regions.keys are matched by index, so regions.keys must list the keys in the
    // same order and have at least as many entries.
    const auto keys = keyFaces();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string name = pcKeyName(keys[i]);
        const Rect key = regions.keys[i].bounds();
        if (name.empty() || key.empty()) continue;
        const int height = font.lineHeight() + 4;
        // The hint is centred vertically on the cap, one line plus 4 pixels high, and inset 2
        // pixels on each side.
        const int top = (key.top + key.bottom - height) / 2;
        framed(overlay, Rect{key.left + 2, top, key.right - 2, top + height}, hintFace, boxEdge);
        write(overlay, font, name, (key.left + key.right - textWidth(font, name)) / 2, top + 2, hintText);
    }
}

void blendOver(RgbaImage& frame, const RgbaImage& overlay, const Rect& area) {
    // A size mismatch blends nothing; this covers the empty picture redrawOverlay keeps when
    // nothing is drawn.
    if (overlay.width != frame.width || overlay.height != frame.height) return;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, frame.height); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, frame.width); ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x)) * 4;
            const unsigned alpha = overlay.pixels[at + 3];
            // Fully transparent pixels are skipped, and the frame's alpha is never changed. The
            // +127 rounds to nearest: 30 at alpha 240 over 255 gives (3825 + 7200 + 127) / 255 =
            // 43.
            if (alpha == 0) continue;
            for (std::size_t c = 0; c < 3; ++c)
                frame.pixels[at + c] = static_cast<std::uint8_t>((frame.pixels[at + c] * (255 - alpha) + overlay.pixels[at + c] * alpha + 127) / 255);
        }
}
