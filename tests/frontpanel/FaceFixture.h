#pragma once
#include <fstream>
#include <memory>
#include <sstream>

#include "FaceShapes.h"
#include "Font.h"
#include "Layout.h"
#include "TestFiles.h"

// The face as the layout source describes it, drawn again in the test, to compare
// with what the build generated and embedded.
struct LayoutFace {
    face::Layout layout;
    face::FaceShapes shapes;
    std::unique_ptr<face::Font> font;

    static const LayoutFace& get() {
        static const LayoutFace instance = load();
        return instance;
    }

private:
    static LayoutFace load() {
        std::ifstream file(layoutFile, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        LayoutFace face;
        const face::ParseResult parsed = face::parseLayout(text.str());
        if (!parsed.layout) throw std::runtime_error(parsed.error);
        face.layout = *parsed.layout;
        face::ShapesResult built = face::buildFaceShapes(face.layout);
        if (!built.shapes) throw std::runtime_error(built.error);
        face.shapes = std::move(*built.shapes);
        std::string error;
        face.font = face::Font::open(faceFontFile, error);
        if (!face.font) throw std::runtime_error(error);
        return face;
    }
};
