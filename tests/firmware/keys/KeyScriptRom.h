#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DisplayImage.h"

// The key dispatcher built for the H8/300 (key_script_rom.c), run on the
// emulated chip for one key script at a time.
class KeyScriptRom {
public:
    // Throws std::runtime_error when the image or one of its symbols is missing.
    KeyScriptRom(const std::string& romPath, const std::string& symbolPath);

    struct Run {
        bool finished = false;                 // the program halted after the last key
        DisplayImage image{};  // the display image after the last key
        std::vector<std::uint64_t> keyStates;  // the states each key took, display image included
        std::uint16_t lowestStack = 0xFFFF;    // the deepest the stack pointer went
    };
    Run run(const std::vector<int>& keys) const;

    std::size_t imageSize() const { return image.size(); }

private:
    std::vector<std::uint8_t> image;
    std::uint16_t script, length, waiting, given, displayImage, mark;
};
