#pragma once
#include <string>

#include "Layout.h"

namespace face {

// lcd_layout.h, for the firmware (C): the number of every display segment.
std::string lcdHeader(const Layout& layout);
// keyboard_layout.h, for the firmware (C): the keyNumber of every key function.
std::string keyboardHeader(const Layout& layout);
// FaceplateTables.cpp: the tables of frontpanel/FaceplateTables.h.
std::string faceplateTables(const Layout& layout);

}  // namespace face
