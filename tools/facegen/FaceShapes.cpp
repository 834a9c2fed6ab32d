/*
 * Builds the selection masks of the faceplate and checks them: a rounded outline for the body, a
 * rounded cap for each key, a square for the close mark, a disc for the emblem, a rectangle for
 * the display, and one shape for each display segment. Each digit segment is a slanted hexagon or
 * an upright dot, the minus is a box, and each annunciator is pixel-font text spread across its
 * row. buildFaceShapes fills FaceShapes in that order and then hands it to checkShapes, which
 * returns the first problem it finds as text. The result carries either the shapes or that
 * message, never both. byId lets callers reach any mask by its resource id.
 */
#include "FaceShapes.h"

#include <vector>

#include "PixelFont.h"

namespace face {
namespace {

// Segments of a digit are hexagons along the centre lines of the digit's box,
// their pointed ends kept this far apart.
constexpr double segmentGap = 0.3;

// Six corners, pointed at both ends along yc and t thick in the middle. Example: x0 = 1, x1 = 9, t
// = 2 gives h = 1 and x from 1.3 at the tips to 2.3 … 7.7 along the flat edges.
std::vector<Point> horizontalBar(double x0, double x1, double yc, double t) {
    const double h = t / 2;
    return {{x0 + segmentGap, yc}, {x0 + segmentGap + h, yc - h}, {x1 - segmentGap - h, yc - h},
            {x1 - segmentGap, yc}, {x1 - segmentGap - h, yc + h}, {x0 + segmentGap + h, yc + h}};
}

// The same hexagon turned upright, pointed at y0 and y1 and centred on xc.
std::vector<Point> verticalBar(double xc, double y0, double y1, double t) {
    const double h = t / 2;
    return {{xc, y0 + segmentGap}, {xc + h, y0 + segmentGap + h}, {xc + h, y1 - segmentGap - h},
            {xc, y1 - segmentGap}, {xc - h, y1 - segmentGap - h}, {xc - h, y0 + segmentGap + h}};
}

// The outline of one part of a digit, in faceplate coordinates.
std::vector<Point> digitPart(const DigitGeometry& d, int digit, DigitPart part) {
    // m is half a stroke, so a bar's centre line sits half a stroke inside the box and its outer
    // edge touches the box.
    const double w = d.width, h = d.height, t = d.stroke, m = t / 2;
    std::vector<Point> points;
    switch (part) {
    case DigitPart::A: points = horizontalBar(m, w - m, m, t); break;
    case DigitPart::B: points = verticalBar(w - m, m, h / 2, t); break;
    case DigitPart::C: points = verticalBar(w - m, h / 2, h - m, t); break;
    case DigitPart::D: points = horizontalBar(m, w - m, h - m, t); break;
    case DigitPart::E: points = verticalBar(m, h / 2, h - m, t); break;
    case DigitPart::F: points = verticalBar(m, m, h / 2, t); break;
    case DigitPart::G: points = horizontalBar(m, w - m, h / 2, t); break;
    // The point and comma sit to the right of the digit's box (x beyond w), inside the gap to the
    // next digit.
    case DigitPart::Point: points = {{w + 1, h - 3}, {w + 4, h - 3}, {w + 4, h}, {w + 1, h}}; break;
    case DigitPart::Comma: points = {{w + 2.0, h + 0.8}, {w + 4.2, h + 0.8}, {w + 2.6, h + 5.2}, {w + 0.8, h + 5.2}}; break;
    }
    // Only the seven bars lean. The point and comma stay upright below the baseline corner.
    const bool slanted = part != DigitPart::Point && part != DigitPart::Comma;
    for (Point& p : points) {
        // The shift falls linearly from d.slant at y = 0 (the top) to 0 at y = h. Example: slant
        // 4, h 40 moves a point at y = 10 right by 3.
        if (slanted) p.x += d.slant * (h - p.y) / h;
        // The offset is applied after the slant, so every digit leans by the same amount about its
        // own bottom edge.
        p.x += d.left + digit * d.pitch;
        p.y += d.top;
    }
    return points;
}

// Only pixels the polygon contains are selected, so the mask holds only 0 and 255.
Mask polygonMask(const std::vector<Point>& polygon) {
    return selectPixels(boundsOf(polygon), [&](double x, double y) { return insidePolygon(polygon, x, y); });
}

std::string checkShapes(const Layout& layout, const FaceShapes& shapes) {
    // Only fully selected pixels (255) of the shape are tested. Each must also be fully selected
    // in the area.
    auto inside = [](const Mask& shape, const Mask& area) {
        for (int y = shape.box.top; y < shape.box.bottom(); ++y) {
            for (int x = shape.box.left; x < shape.box.right(); ++x) {
                if (shape.at(x, y) == 255 && area.at(x, y) != 255) return false;
            }
        }
        return true;
    };
    // Empty masks are checked first, so an empty shape is reported before any overlap it might
    // take part in. byId returns null for ids in this range that name no mask, and those are
    // skipped.
    for (int id = MaskId::firstKey; id < MaskId::firstSegment + segmentCount; ++id) {
        const Mask* mask = shapes.byId(id);
        if (mask && mask->selectedCount() == 0) return "mask " + std::to_string(id) + " selects no pixel";
    }
    for (int i = 0; i < Keys::count; ++i) {
        if (!inside(shapes.keys[i], shapes.window)) return "key " + layout.keys[i].label + " reaches outside the body";
        // Starting j at i + 1 tests each pair once, and reports the lower index first.
        for (int j = i + 1; j < Keys::count; ++j) {
            if (overlaps(shapes.keys[i], shapes.keys[j])) return "keys " + layout.keys[i].label + " and " + layout.keys[j].label + " overlap";
        }
    }
    for (int i = 0; i < segmentCount; ++i) {
        if (!inside(shapes.segments[i], shapes.display)) return "segment " + segmentName(layout.segments[i]) + " reaches outside the display";
        for (int j = i + 1; j < segmentCount; ++j) {
            if (overlaps(shapes.segments[i], shapes.segments[j])) {
                return "segments " + segmentName(layout.segments[i]) + " and " + segmentName(layout.segments[j]) + " overlap";
            }
        }
    }
    // The display is tested against the body here, while the segments were tested against the
    // display above.
    for (const Mask* special : {&shapes.close, &shapes.emblem, &shapes.display}) {
        if (!inside(*special, shapes.window)) return "the close mark, emblem or display reaches outside the body";
    }
    return {};
}

}  // namespace

const Mask* FaceShapes::byId(int id) const {
    // The key range and the segment range are tested before the named ids, so they take precedence
    // if they ever overlap.
    if (id >= MaskId::firstKey && id < MaskId::firstKey + Keys::count) return &keys[static_cast<std::size_t>(id - MaskId::firstKey)];
    if (id >= MaskId::firstSegment && id < MaskId::firstSegment + segmentCount) return &segments[static_cast<std::size_t>(id - MaskId::firstSegment)];
    switch (id) {
    case MaskId::window: return &window;
    case MaskId::close: return &close;
    case MaskId::emblem: return &emblem;
    case MaskId::display: return &display;
    default: return nullptr;
    }
}

ShapesResult buildFaceShapes(const Layout& layout) {
    FaceShapes shapes;
    const Box body{0, 0, layout.width, layout.height};
    const double outlineRadius = layout.outlineRadius;
    // The body is the whole picture, clipped to the rounded outline.
    shapes.window = selectPixels(body, [&](double x, double y) { return insideRoundedBox(body, outlineRadius, x, y); });
    for (int i = 0; i < Keys::count; ++i) {
        const Box cap = layout.keyBox(KeyIndex{i});
        const double radius = layout.keyRadius;
        shapes.keys[i] = selectPixels(cap, [&](double x, double y) { return insideRoundedBox(cap, radius, x, y); });
    }
    const Box& close = layout.close;
    // Integer halving of the free border. Example: close width 20 and closeInner 11 give a margin
    // of 4.
    const int margin = (close.width - layout.closeInner) / 2;
    // The comparisons are strict, so sample points lying on the inner square's edges are left out.
    shapes.close = selectPixels(close, [&](double x, double y) {
        return x > close.left + margin && x < close.left + margin + layout.closeInner && y > close.top + margin &&
               y < close.top + margin + layout.closeInner;
    });
    const Box& emblem = layout.emblem;
    shapes.emblem = selectPixels(emblem, [&](double x, double y) {
        return insideDisc(emblem.left + emblem.width / 2.0, emblem.top + emblem.height / 2.0, emblem.width / 2.0, x, y);
    });
    shapes.display = selectPixels(layout.display, [](double, double) { return true; });

    std::vector<std::pair<std::string, Mask>> annunciators;
    for (const AnnunciatorRow& row : layout.annunciatorRows) {
        std::vector<int> widths;
        int total = 0;
        for (const std::string& name : row.names) {
            const std::optional<int> width = pixelTextWidth(name);
            if (!width) return {std::nullopt, "the annunciator " + name + " has a character the display's letters lack"};
            widths.push_back(*width);
            total += *width;
        }
        // One name has no gap. Then the check below only fails when the name is wider than the
        // row.
        const int gaps = static_cast<int>(row.names.size()) - 1;
        const int spare = row.right - row.left - total;
        // Every gap must be at least 3 pixels wide.
        if (spare < 3 * gaps) {
            return {std::nullopt, "the annunciators from " + row.names.front() + " (" + std::to_string(total) + " pixels) do not fit between x " +
                                      std::to_string(row.left) + " and " + std::to_string(row.right)};
        }
        // Spread the spare width evenly: the first name starts at the row's left, the last ends at its right.
        int x = row.left;
        for (std::size_t i = 0; i < row.names.size(); ++i) {
            // Gap i adds i·spare/gaps to the running sum of earlier widths. Example: left 0, right
            // 100, widths 10, 20, 30 give spare 40 and starts 0, 30 and 70, so the last name ends
            // at exactly 100.
            const int left = x + (gaps == 0 ? 0 : static_cast<int>(i) * spare / gaps);
            // pixelTextWidth has already accepted every character of this name in the loop above.
            annunciators.emplace_back(row.names[i], *pixelText(row.names[i], left, row.top));
            x += widths[i];
        }
    }
    for (int n = 0; n < segmentCount; ++n) {
        const SegmentRole& role = layout.segments[n];
        switch (role.kind) {
        case SegmentRole::Kind::DigitSegment:
            shapes.segments[n] = polygonMask(digitPart(layout.digits, role.digit, role.part));
            break;
        case SegmentRole::Kind::Minus:
            shapes.segments[n] = selectPixels(layout.minus, [](double, double) { return true; });
            break;
        case SegmentRole::Kind::Annunciator:
            // The segment takes the mask of the annunciator with the same text. If two share a
            // name, the later one wins.
            for (const auto& [name, mask] : annunciators) {
                if (name == role.annunciator) shapes.segments[n] = mask;
            }
            break;
        }
    }
    // The masks are built before they are checked, so a failing layout returns no shapes at all.
    std::string error = checkShapes(layout, shapes);
    if (!error.empty()) return {std::nullopt, error};
    return {std::move(shapes), {}};
}

}  // namespace face
