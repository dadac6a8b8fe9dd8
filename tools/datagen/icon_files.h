// The program's own icon in the two forms its builds take in: a Windows icon file and C++ pixel data for the window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

struct IconPicture {
  int size = 0;                 // width and height
  std::vector<uint8_t> pixels;  // straight RGBA, rows top down
};

// An .ico file with one 32-bit entry (alpha, and an all-clear mask) per picture, in the given order.
std::vector<uint8_t> BuildIcoFile(const std::vector<IconPicture>& pictures);

// The body of a C++ array initialiser: the picture's RGBA bytes, comma-separated, for an executable to compile in.
std::string BuildPixelInitialiser(const IconPicture& picture);

}  // namespace datagen
