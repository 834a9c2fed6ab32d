/*
 * Paints the full-colour faceplate picture onto a black canvas, in a fixed order in which each
 * layer covers the one before: body, title and subtitle, emblem, close mark, display, then keys.
 * The window, emblem, close and display areas are painted through the same selection masks that
 * FaceShapes holds. Decoration such as discs, strokes, rims and key caps uses coverPixels masks
 * for soft edges. Shading comes from scaled() and mix() over the layout's colours. A low-alpha
 * white copy is often laid one pixel below a shape to fake a highlight.
 */
#include "FaceplatePainter.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"

namespace face {
namespace {

// A fixed pseudo-random value in [-1, 1] for an integer, for the metal's grain.
double grain(std::uint32_t n) {
    // Shifts and multiplies scramble the bits so that neighbouring inputs give unrelated outputs,
    // and the same n always gives the same value.
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    // The low 16 bits, 0 … 65535, map linearly onto -1 … 1.
    return (n & 0xFFFF) / 32767.5 - 1.0;
}

Mask roundedBox(const Box& box, double radius) {
    return coverPixels(box, [&](double x, double y) { return insideRoundedBox(box, radius, x, y); });
}

Box inset(const Box& box, int by) { return {box.left + by, box.top + by, box.width - 2 * by, box.height - 2 * by}; }

// A straight stroke of the given thickness from a to b, anti-aliased.
Mask stroke(Point a, Point b, double thickness) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // (nx, ny) is the segment's normal, scaled to half the thickness. Adding and subtracting it
    // gives the long sides of a rectangle.
    const double nx = (a.y - b.y) / length * thickness / 2;
    const double ny = (b.x - a.x) / length * thickness / 2;
    const std::vector<Point> polygon{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    return coverPixels(boundsOf(polygon), [&](double x, double y) { return insidePolygon(polygon, x, y); });
}

Mask disc(double cx, double cy, double radius) {
    // The box starts at the floor of the disc's top left and is ceil(2r) + 2 wide, so the disc's
    // rim stays inside. Example: cx 10.5, r 3 gives left 7 and width 8, which covers 7.5 … 13.5.
    const Box box{static_cast<int>(std::floor(cx - radius)), static_cast<int>(std::floor(cy - radius)),
                  static_cast<int>(std::ceil(2 * radius)) + 2, static_cast<int>(std::ceil(2 * radius)) + 2};
    return coverPixels(box, [&](double x, double y) { return insideDisc(cx, cy, radius, x, y); });
}

void paintBody(Canvas& canvas, const Layout& layout, const FaceShapes& shapes) {
    const int panelEnd = layout.panelEnd;
    canvas.paint(shapes.window, [&](int x, int y) {
        if (y < panelEnd) {
            // The metal darkens from panelTop at y = 0 to panelBottom at the seam.
            const Colour base = mix(layout.panelTop, layout.panelBottom, static_cast<double>(y) / panelEnd);
            // The first term changes per row (horizontal brushing). The second also changes every
            // 41 columns, which breaks the streaks into short runs.
            const double streak = 0.018 * grain(static_cast<std::uint32_t>(y)) + 0.008 * grain(static_cast<std::uint32_t>(y * 977 + x / 41));
            return scaled(base, 1.0 + streak);
        }
        // Below the panel the body fades from 1.16 × bodyColour at the seam to bodyColour at the
        // bottom edge.
        const double t = static_cast<double>(y - panelEnd) / (layout.height - panelEnd);
        return mix(scaled(layout.bodyColour, 1.16), layout.bodyColour, t);
    });
    // The seam between the metal panel and the keyboard.
    canvas.paint(selectPixels({0, panelEnd - 1, layout.width, 1}, [](double, double) { return true; }), scaled(layout.bodyColour, 0.55));
    canvas.paint(selectPixels({0, panelEnd, layout.width, 1}, [](double, double) { return true; }), scaled(layout.bodyColour, 1.45));
    // A dark rim along the outline gives the body its edge.
    const Box body{0, 0, layout.width, layout.height};
    const Box inner = inset(body, 2);
    const double radius = layout.outlineRadius;
    // A 2-pixel ring: inside the outline but outside the outline shrunk by 2 on every side, with
    // its corner radius reduced to match.
    const Mask rim = coverPixels(body, [&](double x, double y) {
        return insideRoundedBox(body, radius, x, y) && !insideRoundedBox(inner, radius - 2, x, y);
    });
    canvas.paint(rim, Colour{18, 19, 21}, 0.8);
}

void paintText(Canvas& canvas, const Font& font, const TextItem& item, Colour colour, bool engraved) {
    TextStyle style;
    style.size = item.size;
    style.spacing = item.spacing;
    // item.top is the top of the capitals, so the baseline lies one cap height below it.
    const int baseline = item.top + font.capHeight(item.size);
    // The white copy one pixel lower is painted first. The text then covers all of it except a
    // light lower edge, which reads as engraving.
    if (engraved) canvas.paint(font.render(item.text, style, item.left, baseline + 1), Colour{255, 255, 255}, 0.45);
    canvas.paint(font.render(item.text, style, item.left, baseline), colour);
}

// A round badge: an orange ring around a dark field holding a small abacus.
void paintEmblem(Canvas& canvas, const Layout& layout, const FaceShapes& shapes) {
    const Box& box = layout.emblem;
    const double cx = box.left + box.width / 2.0;
    const double cy = box.top + box.height / 2.0;
    const double r = box.width / 2.0;
    const Colour orange = layout.shiftedColour;
    // A faint white disc one pixel lower shows only as a highlight under the badge's lower rim.
    canvas.paint(disc(cx, cy + 1, r), Colour{255, 255, 255}, 0.35);
    // The ring brightens toward the top: 1.25 × orange at box.top down to 0.8 × at the bottom of
    // the diameter.
    canvas.paint(shapes.emblem, [&](int, int y) { return mix(scaled(orange, 1.25), scaled(orange, 0.8), (y - box.top) / (2 * r)); });
    // The dark field is 3 pixels smaller in radius and leaves an orange ring 3 pixels wide.
    canvas.paint(disc(cx, cy, r - 3), layout.bezelColour);
    const Colour rod{196, 199, 204};
    for (int row = -1; row <= 1; ++row) {
        // Three rods at cy − 7, cy and cy + 7, each 20 pixels long.
        canvas.paint(stroke({cx - 10, cy + row * 7.0}, {cx + 10, cy + row * 7.0}, 1.1), rod);
    }
    canvas.paint(stroke({cx - 10.5, cy - 11}, {cx - 10.5, cy + 11}, 1.6), rod);
    canvas.paint(stroke({cx + 10.5, cy - 11}, {cx + 10.5, cy + 11}, 1.6), rod);
    // Bead positions along each rod, in pixels from the centre.
    const double beads[3][3] = {{-6.5, -2.0, 6.5}, {-6.5, 2.5, 6.5}, {-2.0, 2.5, 6.5}};
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 3; ++k) {
            const Colour bead = k == 2 ? Colour{238, 238, 232} : orange;
            canvas.paint(disc(cx + beads[row][k], cy + (row - 1) * 7.0, 2.6), bead);
        }
    }
}

void paintCloseMark(Canvas& canvas, const Layout& layout, const FaceShapes& shapes) {
    const Box& box = layout.close;
    canvas.paint(selectPixels(box, [](double, double) { return true; }), Colour{92, 96, 102});
    canvas.paint(shapes.close, Colour{40, 42, 46});
    // The cross starts 2.2 pixels inside the dark square. Example: width 20 and closeInner 12 put
    // its ends 6.2 pixels from each side of the box.
    const double margin = (box.width - layout.closeInner) / 2.0 + 2.2;
    const Point a{box.left + margin, box.top + margin};
    const Point b{box.right() - margin, box.bottom() - margin};
    canvas.paint(stroke(a, b, 1.3), Colour{226, 228, 231});
    canvas.paint(stroke({b.x, a.y}, {a.x, b.y}, 1.3), Colour{226, 228, 231});
}

void paintDisplay(Canvas& canvas, const Layout& layout, const FaceShapes& shapes) {
    const Box& bezel = layout.bezel;
    // The white copy one pixel lower shows only below the bezel, as a lit bottom edge.
    canvas.paint(roundedBox({bezel.left, bezel.top + 1, bezel.width, bezel.height}, layout.bezelRadius), Colour{255, 255, 255}, 0.4);
    canvas.paint(roundedBox(bezel, layout.bezelRadius), [&](int, int y) {
        return mix(scaled(layout.bezelColour, 1.5), layout.bezelColour, static_cast<double>(y - bezel.top) / bezel.height);
    });
    const Box& glass = layout.display;
    canvas.paint(shapes.display, [&](int x, int y) {
        // Shade the glass's top and left edges, as if it lay below the bezel.
        const int fromTop = y - glass.top;
        const int fromLeft = x - glass.left;
        // A slight overall darkening toward the top, 3% at the top row and close to none at the
        // bottom.
        double depth = 1.0 - 0.03 * static_cast<double>(glass.bottom() - y) / glass.height;
        // The top three rows and left two columns are darkened further. The top-left pixel gets 1
        // − 0.03 − 0.21 − 0.10 = 0.66.
        if (fromTop < 3) depth -= 0.07 * (3 - fromTop);
        if (fromLeft < 2) depth -= 0.05 * (2 - fromLeft);
        return scaled(layout.lcdColour, depth);
    });
    // Every segment is painted in ghostColour, so the picture shows the unlit display.
    for (const Mask& segment : shapes.segments) canvas.paint(segment, layout.ghostColour);
}

void paintKey(Canvas& canvas, const Layout& layout, const Font& font, int index) {
    const Key& key = layout.keys[static_cast<std::size_t>(index)];
    const KeyStyle& style = layout.styles[static_cast<std::size_t>(key.style)];
    const Box cap = layout.keyBox(KeyIndex{index});
    const double radius = layout.keyRadius;

    // The shadow is one pixel wider on each side, two pixels taller and shifted down by one.
    canvas.paint(roundedBox({cap.left - 1, cap.top + 1, cap.width + 2, cap.height + 2}, radius + 1), Colour{0, 0, 0}, 0.45);
    // The top face painted next is one pixel narrower on each side and four pixels shorter, so
    // this darker cap shows as the key's sides and front edge.
    canvas.paint(roundedBox(cap, radius), scaled(style.face, 0.6));
    const Box top{cap.left + 1, cap.top, cap.width - 2, cap.height - 4};
    canvas.paint(roundedBox(top, radius - 1), [&](int, int y) {
        return mix(scaled(style.face, 1.14), style.face, static_cast<double>(y - top.top) / top.height);
    });
    // A one-pixel line just below the top edge, inset 2 pixels from each side, gives the face its
    // shine.
    const Box shine{top.left + 2, top.top + 1, top.width - 4, 1};
    canvas.paint(roundedBox(shine, 0.5), scaled(style.face, 1.35), 0.6);

    TextStyle text;
    text.size = style.labelSize;
    const int room = top.width - 8;
    const int width = font.width(key.label, text);
    // A label wider than the face less 8 pixels is squeezed horizontally by room / width, so it
    // fills exactly room.
    if (width > room) text.condense = static_cast<double>(room) / width;
    const int labelWidth = std::min(width, room);
    // Centres the capital height vertically. Example: face height 30 and cap height 10 put the
    // baseline 20 pixels below the face's top.
    const int baseline = top.top + (top.height + font.capHeight(text.size)) / 2;
    canvas.paint(font.render(key.label, text, top.left + (top.width - labelWidth) / 2, baseline), style.label);

    if (!key.shifted.empty()) {
        TextStyle shifted;
        shifted.size = layout.shiftedSize;
        // The shifted text may reach 4 pixels past each side of the cap before it is condensed.
        const int shiftedRoom = cap.width + 8;
        const int shiftedWidth = font.width(key.shifted, shifted);
        if (shiftedWidth > shiftedRoom) shifted.condense = static_cast<double>(shiftedRoom) / shiftedWidth;
        const int left = cap.left + (cap.width - std::min(shiftedWidth, shiftedRoom)) / 2;
        // The baseline is 3 pixels above the cap, so the shifted text sits over the key.
        canvas.paint(font.render(key.shifted, shifted, left, cap.top - 3), layout.shiftedColour);
    }
}

}  // namespace

RgbImage paintFaceplate(const Layout& layout, const FaceShapes& shapes, const Font& font) {
    Canvas canvas(layout.width, layout.height, Colour{0, 0, 0});
    paintBody(canvas, layout, shapes);
    paintText(canvas, font, layout.title, layout.titleColour, true);
    paintText(canvas, font, layout.subtitle, layout.titleColour, true);
    paintEmblem(canvas, layout, shapes);
    paintCloseMark(canvas, layout, shapes);
    paintDisplay(canvas, layout, shapes);
    for (int i = 0; i < Keys::count; ++i) paintKey(canvas, layout, font, i);
    return canvas.image();
}

}  // namespace face
