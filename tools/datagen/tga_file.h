// Encodes pictures as the true-colour TGA files the game reads (uncompressed or run-length, bottom row first).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

enum class TgaCompression { None, RunLength };

// Run-length packets of at most 128 pixels over `pixelCount` pixels of `bytesPerPixel` bytes each.
// A run packet is used for two or more equal pixels, a raw packet for everything in between.
std::vector<uint8_t> EncodeTgaRunLength(const uint8_t* pixels, int pixelCount, int bytesPerPixel);

// A whole file: 18-byte header (no image ID, no colour map, origin 0,0), then the pixels.
// `pixelsBgr` holds width x height pixels as B,G,R(,A), rows in file order (bottom row first);
// run-length packets never cross a row.
std::vector<uint8_t> BuildTgaFile(const std::vector<uint8_t>& pixelsBgr, int width, int height, int bytesPerPixel,
                                  TgaCompression compression);

bool WriteBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace datagen
