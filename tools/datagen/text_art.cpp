// Headline lettering painted into pictures: a vertical colour gradient, a dark outline and a drop shadow.
#include "text_art.h"

#include <vector>

#include "materials.h"

namespace datagen {
namespace {

// Coverage grown by `radius` pixels, for the outline.
std::vector<float> Dilate(const std::vector<float>& coverage, int width, int height, float radius) {
  // A separate buffer is needed because growing in place would spread pixels that had already
  // grown.
  std::vector<float> out(coverage.size(), 0.0f);
  const int reach = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float best = 0;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= width || sy >= height) {
            continue;
          }
          // Fades over the last pixel and rounds the corners: with radius 2, an offset of (2, 0)
          // keeps half the coverage and (2, 2) none.
          const float falloff = Clamp01(radius + 0.5f - Length(static_cast<float>(dx), static_cast<float>(dy)));
          best = std::max(best, coverage[static_cast<size_t>(sy) * width + sx] * falloff);
        }
      }
      out[static_cast<size_t>(y) * width + x] = best;
    }
  }
  return out;
}

}  // namespace

void DrawLettering(Image& image, const TypeFace& face, const std::string& text, float centreX, float baseline,
                   const Lettering& style) {
  // Measured with the same size and tracking as the drawing below, or the text would sit off
  // centre.
  const float left = centreX - MeasureText(face, text, style.size, style.tracking) / 2;
  const std::vector<float> ink =
      TextCoverage(face, text, style.size, left, baseline, image.width, image.height, style.tracking);
  const float shadowOffset = std::max(2.0f, style.size * 0.06f);
  // Grown one pixel more than the outline, so the shadow still shows around the rim.
  const std::vector<float> shadow =
      Dilate(TextCoverage(face, text, style.size, left + shadowOffset, baseline + shadowOffset * 1.3f, image.width,
                          image.height, style.tracking),
             image.width, image.height, style.outline + 1);
  // With no outline the ink itself is used, because Dilate with radius 0 would halve the coverage.
  const std::vector<float> rim = style.outline > 0 ? Dilate(ink, image.width, image.height, style.outline) : ink;
  // The gradient runs from 0.73 of the size above the baseline down to it; parts above or below
  // keep the end colours.
  const float capTop = baseline - style.size * 0.73f;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const size_t i = static_cast<size_t>(y) * image.width + x;
      // Shadow, rim and ink must blend in this order, since the grown masks also cover the
      // letters.
      BlendPixel(image, x, y, palette::SHADOW, shadow[i] * 0.7f);
      BlendPixel(image, x, y, Rgb8(14, 10, 6), rim[i]);
      const float t = Clamp01((y + 0.5f - capTop) / (baseline - capTop));
      BlendPixel(image, x, y, Mix(style.top, style.bottom, t), ink[i]);
    }
  }
}

}  // namespace datagen
