// Reading the drawn picture back: single pixels in virtual-screen coordinates and PNG screenshots.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <ostream>

#include "app/shell.h"
#include "gfx/gl.h"
#include "harness.h"

#include <GL/glext.h>  // the framebuffer binding, which Windows' OpenGL 1.1 header leaves out

namespace harness {
namespace {
constexpr int WIDTH = DISPLAY_MODE_WIDTH;
constexpr int HEIGHT = DISPLAY_MODE_HEIGHT;
constexpr int CHANNELS = 3;

GLenum gReadBuffer = GL_BACK;

// Rows bottom-up, as GL returns them. While the layer's offscreen picture is bound, it is the one buffer to read.
std::vector<uint8_t> ReadRgb(int x, int glY, int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * CHANNELS);
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  if (framebuffer == 0) glReadBuffer(gReadBuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, glY, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// PNG needs nothing but CRC-32, Adler-32 and zlib's "stored" blocks, so no image library is linked.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::ofstream& file, const char type[4], const std::vector<uint8_t>& data) {
  std::vector<uint8_t> chunk;
  PutBigEndian(chunk, static_cast<uint32_t>(data.size()));
  chunk.insert(chunk.end(), type, type + 4);
  chunk.insert(chunk.end(), data.begin(), data.end());
  PutBigEndian(chunk, Crc32(chunk.data() + 4, chunk.size() - 4));
  file.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
}

std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  constexpr size_t MAX_BLOCK = 65535;
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t offset = 0;
  do {
    const size_t length = std::min(MAX_BLOCK, raw.size() - offset);
    out.push_back(offset + length == raw.size() ? 1 : 0);
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(static_cast<uint8_t>(length >> 8));
    out.push_back(static_cast<uint8_t>(~length));
    out.push_back(static_cast<uint8_t>(~length >> 8));
    out.insert(out.end(), raw.begin() + static_cast<long>(offset), raw.begin() + static_cast<long>(offset + length));
    offset += length;
  } while (offset < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBigEndian(out, (b << 16) | a);
  return out;
}
}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
  return out << "(" << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ")";
}

bool Near(const Rgb& actual, const Rgb& expected, int tolerance) {
  return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

void ReadPixelsFrom(PixelSource source) { gReadBuffer = source == PixelSource::Front ? GL_FRONT : GL_BACK; }

Rgb PixelAt(int32_t x, int32_t y) {
  const std::vector<uint8_t> pixel = ReadRgb(x, HEIGHT - 1 - y, 1, 1);
  return {pixel[0], pixel[1], pixel[2]};
}

std::filesystem::path SaveScreenshot(const std::string& name) {
  const std::filesystem::path directory = std::filesystem::path(DURNAVEL_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(directory);
  const std::filesystem::path path = directory / (name + ".png");

  const std::vector<uint8_t> bottomUp = ReadRgb(0, 0, WIDTH, HEIGHT);
  constexpr size_t ROW_BYTES = static_cast<size_t>(WIDTH) * CHANNELS;
  std::vector<uint8_t> raw;
  raw.reserve((ROW_BYTES + 1) * HEIGHT);
  for (int row = HEIGHT - 1; row >= 0; --row) {
    raw.push_back(0);  // filter: none
    const auto begin = bottomUp.begin() + static_cast<long>(row * ROW_BYTES);
    raw.insert(raw.end(), begin, begin + static_cast<long>(ROW_BYTES));
  }

  std::vector<uint8_t> header;
  PutBigEndian(header, WIDTH);
  PutBigEndian(header, HEIGHT);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits per channel, RGB, no interlace
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  static const uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  file.write(reinterpret_cast<const char*>(SIGNATURE), sizeof SIGNATURE);
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", StoredZlib(raw));
  PutChunk(file, "IEND", {});
  return path;
}

}  // namespace harness
