#pragma once
#include <functional>
#include <vector>

#include "Layout.h"
#include "Mask.h"
#include "formats/RgbImage.h"

namespace face {

// Colour arithmetic for painting.
Colour mix(Colour a, Colour b, double t);       // t = 0 gives a, 1 gives b
Colour scaled(Colour c, double factor);         // darker below 1, lighter above

// A picture being painted: shapes are laid on it with their coverage as opacity.
class Canvas {
public:
    Canvas(int width, int height, Colour background);

    void paint(const Mask& coverage, Colour colour, double opacity = 1.0);
    // A colour that changes across the shape (gradients, brushed metal).
    void paint(const Mask& coverage, const std::function<Colour(int x, int y)>& colour, double opacity = 1.0);

    RgbImage image() const;

private:
    int width;
    int height;
    std::vector<double> samples;  // r, g, b per pixel, 0..255
};

}  // namespace face
