// A strict reader of the TGA files the game accepts, written independently of the generator for checking it.
#include "tga_reader.h"

#include <fstream>
#include <iterator>

// Decodes packet by packet until exactly pixelCount pixels are stored, and gives nothing if a
// packet is cut off or would overshoot that count. Bytes left after the last pixel are not looked
// at, and packets may cross row boundaries, since the width is unknown here.
std::optional<std::vector<uint8_t>> DecodeRunLength(const uint8_t* data, size_t size, int pixelCount,
                                                    int bytesPerPixel) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(pixelCount) * bytesPerPixel);
  size_t at = 0;
  int stored = 0;
  while (stored < pixelCount) {
    if (at >= size) {
      return std::nullopt;
    }
    const uint8_t header = data[at++];
    // The low seven bits store the count less one, so a packet covers 1 to 128 pixels: 0x82 means
    // the next pixel three times, 0x02 means three separate pixels.
    const int count = (header & 0x7F) + 1;
    if (stored + count > pixelCount) {
      return std::nullopt;
    }
    const bool run = header & 0x80;
    const size_t needed = static_cast<size_t>(run ? 1 : count) * bytesPerPixel;
    if (at + needed > size) {
      return std::nullopt;
    }
    for (int k = 0; k < count; ++k) {
      // A run reads the same stored pixel on every pass, while a raw packet steps forward through
      // its own pixels.
      const uint8_t* pixel = data + at + (run ? 0 : static_cast<size_t>(k) * bytesPerPixel);
      out.insert(out.end(), pixel, pixel + bytesPerPixel);
    }
    at += needed;
    stored += count;
  }
  return out;
}

// A file that cannot be opened comes back as an empty vector, the same as an empty file, so
// callers have to check the size before indexing.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::optional<CheckedTga> ReadCheckedTga(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  if (bytes.size() < 18) {
    return std::nullopt;
  }
  // Apart from the type in byte 2, these bytes must be zero. That rules out an image ID and a
  // colour map, which is why the pixel data can be taken to start right after the 18-byte header.
  for (int i = 0; i < 12; ++i) {
    if (i != 2 && bytes[i] != 0) {
      return std::nullopt;
    }
  }
  CheckedTga tga;
  tga.imageType = bytes[2];
  // Sizes are stored low byte first: 640 is the bytes 128 and 2, read as 128 + 2 * 256.
  tga.width = bytes[12] | (bytes[13] << 8);
  tga.height = bytes[14] | (bytes[15] << 8);
  tga.bitsPerPixel = bytes[16];
  if ((tga.imageType != 2 && tga.imageType != 10) || (tga.bitsPerPixel != 24 && tga.bitsPerPixel != 32) ||
      tga.width == 0 || tga.height == 0) {
    return std::nullopt;
  }
  const int bytesPerPixel = tga.bitsPerPixel / 8;
  const int pixelCount = tga.width * tga.height;
  if (tga.imageType == 2) {
    const size_t needed = static_cast<size_t>(pixelCount) * bytesPerPixel;
    if (bytes.size() - 18 < needed) {
      return std::nullopt;
    }
    tga.pixels.assign(bytes.begin() + 18, bytes.begin() + 18 + static_cast<std::ptrdiff_t>(needed));
    return tga;
  }
  auto pixels = DecodeRunLength(bytes.data() + 18, bytes.size() - 18, pixelCount, bytesPerPixel);
  if (!pixels) {
    return std::nullopt;
  }
  tga.pixels = std::move(*pixels);
  return tga;
}
