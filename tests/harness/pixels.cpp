// Reading the drawn picture back: single pixels in virtual-screen coordinates and PNG screenshots.
#include <gtest/gtest.h>

#include <ostream>

#include "app/shell.h"
#include "gfx/gl.h"
#include "harness.h"
#include "png_file.h"

#include <GL/glext.h>  // the framebuffer binding, which Windows' OpenGL 1.1 header leaves out

namespace harness {
namespace {
constexpr int WIDTH = DISPLAY_MODE_WIDTH;
constexpr int HEIGHT = DISPLAY_MODE_HEIGHT;
constexpr int CHANNELS = 3;

// Set by ReadPixelsFrom and kept until its next call, so a test that switches to the front buffer
// also switches the pixels, screenshots and hashes read after it.
GLenum gReadBuffer = GL_BACK;

// Rows bottom-up, as GL returns them. While the layer's offscreen picture is bound, it is the one buffer to read.
std::vector<uint8_t> ReadRgb(int x, int glY, int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * CHANNELS);
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  if (framebuffer == 0) glReadBuffer(gReadBuffer);
  // GL pads rows to four bytes by default; the vector is sized for rows packed without gaps, such
  // as three bytes for a one-pixel row.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, glY, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
  // Converted to int because a byte-sized channel would print as a character.
  return out << "(" << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ")";
}

bool Near(const Rgb& actual, const Rgb& expected, int tolerance) {
  return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

void ReadPixelsFrom(PixelSource source) { gReadBuffer = source == PixelSource::Front ? GL_FRONT : GL_BACK; }

Rgb PixelAt(int32_t x, int32_t y) {
  // Callers count y from the top and GL from the bottom, so y 0 reads GL row HEIGHT - 1.
  const std::vector<uint8_t> pixel = ReadRgb(x, HEIGHT - 1 - y, 1, 1);
  return {pixel[0], pixel[1], pixel[2]};
}

std::filesystem::path SaveScreenshot(const std::string& name) {
  const std::filesystem::path directory = std::filesystem::path(DURNAVEL_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(directory);
  const std::filesystem::path path = directory / (name + ".png");
  std::string reason;
  if (!WritePng(path, ReadRgb(0, 0, WIDTH, HEIGHT), WIDTH, HEIGHT, reason)) {
    // The failure is recorded without stopping the test, and the path is returned even though no
    // picture may be there.
    ADD_FAILURE() << "cannot write " << path << ": " << reason;
  }
  return path;
}

// FNV-1a over the RGB bytes, top row first, with the multiplication wrapping at 64 bits. The
// result depends on the order of the bytes, so changing the walk, the channels or the size
// invalidates every pinned hash.
uint64_t PictureHash() {
  const std::vector<uint8_t> bottomUp = ReadRgb(0, 0, WIDTH, HEIGHT);
  constexpr size_t ROW_BYTES = static_cast<size_t>(WIDTH) * CHANNELS;
  uint64_t hash = 14695981039346656037ull;
  for (int row = HEIGHT - 1; row >= 0; --row) {
    for (size_t i = 0; i < ROW_BYTES; ++i) hash = (hash ^ bottomUp[row * ROW_BYTES + i]) * 1099511628211ull;
  }
  return hash;
}

void ExpectPicture(const std::string& name, uint64_t pinned) {
  const uint64_t hash = PictureHash();
  if (hash == pinned) return;
  // The message carries the new hash in hexadecimal, ready to be pinned if the change is wanted.
  ADD_FAILURE() << "the picture \"" << name << "\" changed: its hash is 0x" << std::hex << hash << ", pinned 0x"
                << pinned << std::dec << "; see " << SaveScreenshot(name).string();
}

}  // namespace harness
