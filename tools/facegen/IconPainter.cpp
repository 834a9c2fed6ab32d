/*
 * Paints a square icon of a simplified calculator, scaled from its size. The icon has a rounded
 * body, a panel in the metal's colour, a display strip and a 4 × 3 grid of keys. The colours are
 * painted on an opaque canvas. Alpha is then taken from the body's coverage, so everything outside
 * the rounded body becomes transparent.
 */
#include "IconPainter.h"

#include "Canvas.h"

namespace face {

RgbaImage paintIcon(const Layout& layout, int size) {
    // Proportions of the icon, in units of its size.
    const double s = size;
    // The body is inset 16% of the size on the left and right and spans the full height. Example:
    // size 32 gives left 5 and width 22.
    const Box body{static_cast<int>(s * 0.16), 0, size - 2 * static_cast<int>(s * 0.16), size};
    const double radius = s * 0.12;
    const Mask bodyCover = coverPixels(body, [&](double x, double y) { return insideRoundedBox(body, radius, x, y); });

    // The body colour under everything keeps the half-covered edge pixels from darkening.
    Canvas canvas(size, size, layout.bodyColour);
    canvas.paint(bodyCover, layout.bodyColour);
    const double inset = s * 0.09;
    const Box panel{body.left, body.top, body.width, static_cast<int>(s * 0.36)};
    // The panel's box is clipped with the body's rounded shape, so its top corners follow the
    // outline.
    canvas.paint(coverPixels(panel, [&](double x, double y) { return insideRoundedBox(body, radius, x, y); }), layout.panelBottom);
    const Box lcd{static_cast<int>(body.left + inset), static_cast<int>(s * 0.08), static_cast<int>(body.width - 2 * inset), static_cast<int>(s * 0.2)};
    canvas.paint(selectPixels(lcd, [](double, double) { return true; }), layout.lcdColour);
    const double pitchX = (body.width - 2 * inset) / 3.0;
    const double pitchY = s * 0.14;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double left = body.left + inset + column * pitchX;
            const double top = s * 0.42 + row * pitchY;
            // Each key fills 78% of its horizontal pitch and 68% of its vertical pitch, rounded,
            // and the rest is the gap.
            const Box key{static_cast<int>(left), static_cast<int>(top), static_cast<int>(pitchX * 0.78 + 0.5), static_cast<int>(pitchY * 0.68 + 0.5)};
            const bool shift = row == 1 && column == 0;
            // The top row is dark grey, the first key of the second row has the shifted colour,
            // and the others are light.
            const Colour face = shift ? layout.shiftedColour : (row == 0 ? Colour{120, 126, 134} : Colour{226, 227, 229});
            canvas.paint(selectPixels(key, [](double, double) { return true; }), face);
        }
    }
    const RgbImage colours = canvas.image();
    RgbaImage icon(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * size + x);
            for (int c = 0; c < 3; ++c) icon.pixels[at * 4 + static_cast<std::size_t>(c)] = colours.pixels[at * 3 + static_cast<std::size_t>(c)];
            // Alpha is the body's coverage, so edge pixels fade out instead of darkening.
            icon.pixels[at * 4 + 3] = bodyCover.at(x, y);
        }
    }
    return icon;
}

}  // namespace face
