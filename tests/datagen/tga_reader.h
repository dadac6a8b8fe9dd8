// A strict reader of the TGA files the game accepts, written independently of the generator for checking it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CheckedTga {
  int imageType = 0;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::vector<uint8_t> pixels;  // B,G,R(,A) in file order
};

// Run-length packets over exactly `pixelCount` pixels; nothing when the stream is short or runs past the end.
std::optional<std::vector<uint8_t>> DecodeRunLength(const uint8_t* data, size_t size, int pixelCount,
                                                    int bytesPerPixel);

// The header must match the game's templates byte for byte.
std::optional<CheckedTga> ReadCheckedTga(const std::string& path);

std::vector<uint8_t> ReadWholeFile(const std::string& path);
