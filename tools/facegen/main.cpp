// abacor-facegen: draws the calculator's face from resources/faceplate.layout.
//
//   abacor-facegen --layout FILE --font FILE --out DIR
//
// writes into DIR the faceplate (faceplate.bmp, and faceplate.png to look at), the
// selection masks (masks/<id>.jasc), the icon (icon.ico, and icon-192.png and
// icon-512.png for the web page's manifest), the panel's text font
// (panelfont.agf), the firmware's headers
// (lcd_layout.h, keyboard_layout.h) and the front panel's tables
// (FaceplateTables.cpp). The same layout and font always give the same bytes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "FaceShapes.h"
#include "FaceplatePainter.h"
#include "GeneratedSources.h"
#include "IconPainter.h"
#include "PanelFont.h"
#include "formats/BmpFile.h"
#include "formats/IconFile.h"
#include "formats/PngFile.h"
#include "formats/SelectionMask.h"
#include "resources/IconSizes.h"

namespace {

bool writeFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    // With trunc, any existing file is replaced.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The stream's state after write reports whether opening or writing failed.
    return static_cast<bool>(file);
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) { return writeFile(path, bytes.data(), bytes.size()); }
bool writeFile(const std::filesystem::path& path, const std::string& text) { return writeFile(path, text.data(), text.size()); }

// Prints the message with the tool's name and returns the exit status for main to return.
int fail(const std::string& message) {
    std::cerr << "abacor-facegen: " << message << "\n";
    return 1;
}

// The faceplate with the window's outline as its opacity, as the window shows it.
RgbaImage cutToOutline(const RgbImage& faceplate, const face::Mask& window) {
    // Copies colour from the faceplate and takes alpha from the window mask, which gives 0 to
    // every pixel outside the mask's box.
    RgbaImage cut(faceplate.width, faceplate.height);
    for (int y = 0; y < faceplate.height; ++y) {
        for (int x = 0; x < faceplate.width; ++x) {
            // The RGBA pixels are stored row-major, 4 bytes per pixel.
            std::uint8_t* p = &cut.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(faceplate.width) + static_cast<std::size_t>(x)) * 4];
            const std::uint8_t* q = faceplate.at(x, y);
            p[0] = q[0];
            p[1] = q[1];
            p[2] = q[2];
            p[3] = window.at(x, y);
        }
    }
    return cut;
}

}  // namespace

int main(int argc, char** argv) {
    std::string layoutPath, fontPath, outDir;
    // Options are read in pairs, option then value; a repeated option overwrites the earlier
    // value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--layout") layoutPath = argv[i + 1];
        else if (option == "--font") fontPath = argv[i + 1];
        else if (option == "--out") outDir = argv[i + 1];
        else return fail("unknown option " + option);
    }
    // An even argc means a trailing option without its value, e.g. "--out" alone at the end.
    if (layoutPath.empty() || fontPath.empty() || outDir.empty() || argc % 2 == 0) {
        return fail("usage: abacor-facegen --layout FILE --font FILE --out DIR");
    }
    std::ifstream layoutFile(layoutPath, std::ios::binary);
    if (!layoutFile) return fail("cannot read " + layoutPath);
    std::stringstream text;
    text << layoutFile.rdbuf();
    // The whole layout file is read into memory and parsed in one pass; on failure the parser's
    // error already names the line.
    const face::ParseResult parsed = face::parseLayout(text.str());
    if (!parsed.layout) return fail(layoutPath + ": " + parsed.error);
    const face::Layout& layout = *parsed.layout;

    std::string error;
    const std::unique_ptr<face::Font> font = face::Font::open(fontPath, error);
    if (!font) return fail(error);
    // The shapes are built from the layout before the output directory is created, so a bad layout
    // writes nothing.
    const face::ShapesResult built = face::buildFaceShapes(layout);
    if (!built.shapes) return fail(layoutPath + ": " + built.error);
    const face::FaceShapes& shapes = *built.shapes;

    const std::filesystem::path out(outDir);
    std::error_code ec;
    // This also creates the output directory itself.
    std::filesystem::create_directories(out / "masks", ec);
    if (ec) return fail("cannot create " + (out / "masks").string() + ": " + ec.message());

    const RgbImage faceplate = face::paintFaceplate(layout, shapes, *font);
    // The result of each write is folded into written with &&, so after the first failure the
    // later writes are skipped. PNG failures instead return at once with their own error.
    bool written = writeFile(out / "faceplate.bmp", encodeBmp(faceplate));
    if (!writePng((out / "faceplate.png").string(), cutToOutline(faceplate, shapes.window), error)) return fail(error);
    // Walks every id from the first key to the last segment; ids with no mask are skipped.
    for (int id = MaskId::firstKey; id < MaskId::firstSegment + MaskId::segmentCount; ++id) {
        const face::Mask* mask = shapes.byId(id);
        if (!mask) continue;
        const std::vector<std::uint8_t> file = encodeSelectionMask(mask->box.left, mask->box.top, mask->box.width, mask->box.height, mask->value);
        // Each mask file is named after its numeric id.
        written = written && writeFile(out / "masks" / (std::to_string(id) + ".jasc"), file);
    }
    std::vector<RgbaImage> icons;
    // The icon file holds one image for each entry in iconSizes.
    for (const int size : iconSizes) icons.push_back(face::paintIcon(layout, size));
    written = written && writeFile(out / "icon.ico", encodeIcon(icons));
    // The two PNG icons are painted separately at 192 and 512 pixels, whatever iconSizes holds.
    for (const int size : {192, 512}) {
        const std::string name = "icon-" + std::to_string(size) + ".png";
        if (!writePng((out / name).string(), face::paintIcon(layout, size), error)) return fail(error);
    }
    written = written && writeFile(out / "panelfont.agf", encodeGlyphFont(face::makePanelFont(*font)));
    written = written && writeFile(out / "lcd_layout.h", face::lcdHeader(layout));
    written = written && writeFile(out / "keyboard_layout.h", face::keyboardHeader(layout));
    written = written && writeFile(out / "FaceplateTables.cpp", face::faceplateTables(layout));
    // One message covers any failed write, without saying which file.
    if (!written) return fail("cannot write the files in " + outDir);
    return 0;
}
