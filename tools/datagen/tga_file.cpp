// Encodes pictures as the true-colour TGA files the game reads (uncompressed or run-length, bottom row first).
#include "tga_file.h"

#include <cstdio>
#include <cstring>

namespace datagen {
namespace {

constexpr int MAX_PACKET_PIXELS = 128;
constexpr uint8_t RUN_PACKET_FLAG = 0x80;
constexpr uint8_t IMAGE_TYPE_UNCOMPRESSED = 2;
constexpr uint8_t IMAGE_TYPE_RUN_LENGTH = 10;
constexpr int HEADER_SIZE = 18;

bool SamePixel(const uint8_t* a, const uint8_t* b, int bytesPerPixel) {
  return std::memcmp(a, b, bytesPerPixel) == 0;
}

// Equal pixels starting at `index`, capped at one packet.
int RunLengthAt(const uint8_t* pixels, int index, int pixelCount, int bytesPerPixel) {
  int length = 1;
  while (index + length < pixelCount && length < MAX_PACKET_PIXELS &&
         SamePixel(pixels + index * bytesPerPixel, pixels + (index + length) * bytesPerPixel, bytesPerPixel)) {
    ++length;
  }
  return length;
}

void PutLittleEndian16(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

std::vector<uint8_t> EncodeTgaRunLength(const uint8_t* pixels, int pixelCount, int bytesPerPixel) {
  std::vector<uint8_t> out;
  int index = 0;
  while (index < pixelCount) {
    const int run = RunLengthAt(pixels, index, pixelCount, bytesPerPixel);
    if (run >= 2) {
      out.push_back(static_cast<uint8_t>(RUN_PACKET_FLAG | (run - 1)));
      out.insert(out.end(), pixels + index * bytesPerPixel, pixels + (index + 1) * bytesPerPixel);
      index += run;
      continue;
    }
    // Raw packet: take pixels until a run of two begins or the packet is full.
    int rawEnd = index + 1;
    while (rawEnd < pixelCount && rawEnd - index < MAX_PACKET_PIXELS &&
           RunLengthAt(pixels, rawEnd, pixelCount, bytesPerPixel) < 2) {
      ++rawEnd;
    }
    out.push_back(static_cast<uint8_t>(rawEnd - index - 1));
    out.insert(out.end(), pixels + index * bytesPerPixel, pixels + rawEnd * bytesPerPixel);
    index = rawEnd;
  }
  return out;
}

std::vector<uint8_t> BuildTgaFile(const std::vector<uint8_t>& pixelsBgr, int width, int height, int bytesPerPixel,
                                  TgaCompression compression) {
  std::vector<uint8_t> out(12, 0);
  out[2] = compression == TgaCompression::RunLength ? IMAGE_TYPE_RUN_LENGTH : IMAGE_TYPE_UNCOMPRESSED;
  PutLittleEndian16(out, width);
  PutLittleEndian16(out, height);
  out.push_back(static_cast<uint8_t>(bytesPerPixel * 8));
  out.push_back(static_cast<uint8_t>(bytesPerPixel == 4 ? 8 : 0));  // alpha bits; origin bits 0 = bottom-up
  out.reserve(HEADER_SIZE + pixelsBgr.size());
  if (compression == TgaCompression::None) {
    out.insert(out.end(), pixelsBgr.begin(), pixelsBgr.end());
    return out;
  }
  const int rowBytes = width * bytesPerPixel;
  for (int row = 0; row < height; ++row) {
    const std::vector<uint8_t> packets = EncodeTgaRunLength(pixelsBgr.data() + row * rowBytes, width, bytesPerPixel);
    out.insert(out.end(), packets.begin(), packets.end());
  }
  return out;
}

bool WriteBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  // An empty vector's data() may be null, which fwrite must not be given even for no bytes.
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace datagen
