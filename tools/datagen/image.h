// A floating-point RGBA picture with anti-aliased shape filling, compositing and TGA output.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tga_file.h"

namespace datagen {

// Straight (not premultiplied) colour, every channel 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba Rgb8(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

inline Rgba Mix(Rgba from, Rgba to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline Rgba Scaled(Rgba c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

inline Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float SmoothStep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

// Row 0 is the top of the picture as shown; the TGA writer stores it last.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Image() = default;
  Image(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Source-over compositing of `color` covering the pixel by `coverage`.
void BlendPixel(Image& image, int x, int y, Rgba color, float coverage = 1.0f);

// Pixel rectangle [left, right) x [top, bottom) that a drawing call may touch.
struct Bounds {
  int left = 0, top = 0, right = 1 << 20, bottom = 1 << 20;
};

inline Bounds Around(float cx, float cy, float radius) {
  return {static_cast<int>(cx - radius) - 2, static_cast<int>(cy - radius) - 2, static_cast<int>(cx + radius) + 3,
          static_cast<int>(cy + radius) + 3};
}

// Fills the pixels whose centre lies inside `sdf` (negative inside, distance in pixels) with `shade`,
// anti-aliased over one pixel at the edge. Both are called with pixel-centre coordinates.
template <class Sdf, class Shader>
void FillShape(Image& image, Sdf sdf, Shader shade, Bounds bounds = {}) {
  for (int y = std::max(0, bounds.top); y < std::min(image.height, bounds.bottom); ++y) {
    for (int x = std::max(0, bounds.left); x < std::min(image.width, bounds.right); ++x) {
      const float px = x + 0.5f;
      const float py = y + 0.5f;
      const float coverage = Clamp01(0.5f - sdf(px, py));
      if (coverage > 0.0f) {
        BlendPixel(image, x, y, shade(px, py), coverage);
      }
    }
  }
}

template <class Sdf>
void FillShape(Image& image, Sdf sdf, Rgba color, Bounds bounds = {}) {
  FillShape(image, sdf, [color](float, float) { return color; }, bounds);
}

// Replaces every pixel by shade(x, y) (pixel centres); for backgrounds.
template <class Shader>
void PaintAll(Image& image, Shader shade) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.At(x, y) = shade(x + 0.5f, y + 0.5f);
    }
  }
}

// Bilinear sample with clamped edges; (u, v) in pixels of `image`.
Rgba SampleBilinear(const Image& image, float u, float v);

// Composites `source` scaled by `scale` with its top-left corner at (left, top).
// Shrinking more than twofold averages a box of source pixels so fine detail does not alias.
void DrawImage(Image& target, const Image& source, float left, float top, float scale, float opacity = 1.0f);

// Pixels as stored in the file: B,G,R(,A) bytes, bottom row first.
std::vector<uint8_t> ToTgaPixels(const Image& image, int bytesPerPixel);

// Straight RGBA bytes, rows top down.
std::vector<uint8_t> ToRgbaBytes(const Image& image);

// Gives every fully transparent pixel the colour of the nearest visible one, so texture filtering
// at the edge of a shape does not pull in a dark fringe.
void BleedColourIntoTransparent(Image& image);

bool SaveTga(const Image& image, const std::string& path, int bytesPerPixel, TgaCompression compression);

}  // namespace datagen
