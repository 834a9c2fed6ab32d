#pragma once
#include <memory>

#include "PanelFakes.h"
#include "frontpanel/FrontPanel.h"

// A front panel on a small made-up face, 60 × 40 pixels, so that tests can name
// every pixel: two keys, the close mark, the emblem, the display with two
// segments, and an outline with its corners cut off.
struct SmallFace {
    static constexpr int width = 60;
    static constexpr int height = 40;
    static constexpr Rect key0{10, 10, 20, 20};  // keyIndex 0: KeyCode 11, keyNumber 1
    static constexpr Rect key7{30, 10, 40, 20};  // keyIndex 7: KeyCode 32, keyNumber 18
    static constexpr Rect close{50, 2, 55, 7};
    static constexpr Rect emblem{40, 2, 48, 8};
    static constexpr Rect display{5, 25, 55, 35};
    static constexpr Rect segment0{6, 26, 10, 30};
    static constexpr Rect segment127{50, 30, 54, 34};

    static RgbImage picture() {
        RgbImage image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint8_t* p = image.at(x, y);
                p[0] = static_cast<std::uint8_t>(x * 4);
                p[1] = static_cast<std::uint8_t>(y * 6);
                p[2] = 100;
            }
        }
        return image;
    }

    static FaceplateRegions regions() {
        FaceplateRegions r;
        r.keys[0] = Region(key0);
        r.keys[7] = Region(key7);
        r.close = Region(close);
        r.emblem = Region(emblem);
        r.display = Region(display);
        r.segments[0] = Region(segment0);
        r.segments[127] = Region(segment127);
        r.window = Region(Rect{2, 0, width - 2, height});
        r.window.unite(Rect{0, 2, width, height - 2});
        return r;
    }

    static bool inOutline(int x, int y) { return regions().window.contains(x, y); }
};

class SmallPanelTest : public ::testing::Test {
protected:
    std::unique_ptr<FrontPanel> makePanel(int scale = 1) {
        auto made = std::make_unique<FrontPanel>(calculator, host, SmallFace::picture(), SmallFace::regions(), GlyphFont{}, scale,
                                                 Language::English);
        made->onCreate();
        return made;
    }

    FakeCalculator calculator;
    FakeHostWindow host;
    std::unique_ptr<FrontPanel> panel = makePanel();
};
