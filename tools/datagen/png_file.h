// PNG output for the pictures the desktop shows (the game itself reads only TGA).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

// `pixels` are straight RGBA bytes, rows top down; false when the file cannot be written.
bool WritePng(const std::string& path, const std::vector<uint8_t>& pixels, int width, int height);

}  // namespace datagen
