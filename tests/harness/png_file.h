// Writes a picture as a PNG file: libpng on Linux, the system's image encoder on Windows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace harness {

// 8-bit RGB rows, the bottom row first as GL reads them. False, with the reason, when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const std::vector<uint8_t>& bottomUpRgb, int width, int height,
              std::string& reason);

}  // namespace harness
