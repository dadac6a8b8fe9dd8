// A floating-point RGBA picture with anti-aliased shape filling, compositing and TGA output.
#include "image.h"

namespace datagen {
namespace {

// Clamping first keeps values outside 0..1 from wrapping in the cast; 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Averages the source pixels under one target pixel of `footprint` source pixels.
Rgba SampleBox(const Image& image, float u, float v, float footprint) {
  // Rounding up keeps the taps at most one source pixel apart: a footprint of 2.5 takes 3 x 3 taps
  // about 0.83 apart.
  const int taps = std::max(1, static_cast<int>(std::ceil(footprint)));
  const float step = footprint / taps;
  float r = 0, g = 0, b = 0, a = 0;
  for (int j = 0; j < taps; ++j) {
    for (int i = 0; i < taps; ++i) {
      const Rgba c = SampleBilinear(image, u - footprint / 2 + (i + 0.5f) * step, v - footprint / 2 + (j + 0.5f) * step);
      r += c.r * c.a;
      g += c.g * c.a;
      b += c.b * c.a;
      a += c.a;
    }
  }
  if (a <= 0.0f) {
    return {};
  }
  // Colour is divided by the summed alpha but alpha by the number of taps, so one opaque tap among
  // four gives its full colour at alpha 0.25.
  return {r / a, g / a, b / a, a / (taps * taps)};
}

}  // namespace

void BlendPixel(Image& image, int x, int y, Rgba color, float coverage) {
  // Pixels outside the picture are dropped, so shapes may reach past its edges.
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
    return;
  }
  Rgba& dst = image.At(x, y);
  const float srcA = Clamp01(color.a * coverage);
  // Alpha 0.5 over alpha 0.5 gives 0.75, and the new colour then weighs 0.5 / 0.75, or two thirds.
  // The division is needed because the stored colours are straight.
  const float outA = srcA + dst.a * (1.0f - srcA);
  if (outA <= 0.0f) {
    dst = {};
    return;
  }
  const float keep = dst.a * (1.0f - srcA);
  dst = {(color.r * srcA + dst.r * keep) / outA, (color.g * srcA + dst.g * keep) / outA,
         (color.b * srcA + dst.b * keep) / outA, outA};
}

Rgba SampleBilinear(const Image& image, float u, float v) {
  // Pixel centres sit at half coordinates, so u = 0.5 hits column 0 exactly. The image must have
  // at least one pixel, or the clamp's upper limit falls below its lower one.
  const float fx = std::clamp(u - 0.5f, 0.0f, static_cast<float>(image.width - 1));
  const float fy = std::clamp(v - 0.5f, 0.0f, static_cast<float>(image.height - 1));
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  // On the last column both neighbours are the same pixel, which keeps the read inside the image.
  const int x1 = std::min(x0 + 1, image.width - 1);
  const int y1 = std::min(y0 + 1, image.height - 1);
  const float tx = fx - x0;
  const float ty = fy - y0;
  // Weight colours by alpha so transparent neighbours do not darken the edge.
  const Rgba corners[4] = {image.At(x0, y0), image.At(x1, y0), image.At(x0, y1), image.At(x1, y1)};
  const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
  float r = 0, g = 0, b = 0, a = 0;
  for (int k = 0; k < 4; ++k) {
    const float w = weights[k] * corners[k].a;
    r += corners[k].r * w;
    g += corners[k].g * w;
    b += corners[k].b * w;
    a += w;
  }
  if (a <= 0.0f) {
    return {};
  }
  // The four weights sum to 1, so alpha is already an average and only the colours need dividing.
  return {r / a, g / a, b / a, a};
}

void DrawImage(Image& target, const Image& source, float left, float top, float scale, float opacity) {
  // Source pixels per target pixel: a scale of 0.25 gives 4. The scale must be above zero.
  const float footprint = 1.0f / scale;
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  // The rectangle is rounded outwards and cut to the target, so fractional positions lose no
  // border pixels.
  const int x1 = std::min(target.width, static_cast<int>(std::ceil(left + source.width * scale)));
  const int y1 = std::min(target.height, static_cast<int>(std::ceil(top + source.height * scale)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float u = (x + 0.5f - left) * footprint;
      const float v = (y + 0.5f - top) * footprint;
      // Without this test, target pixels whose centre misses the source would repeat its edge
      // colour, because sampling clamps.
      if (u < 0 || v < 0 || u > source.width || v > source.height) {
        continue;
      }
      const Rgba c = footprint > 2.0f ? SampleBox(source, u, v, footprint) : SampleBilinear(source, u, v);
      BlendPixel(target, x, y, c, opacity);
    }
  }
}

void BleedColourIntoTransparent(Image& image) {
  std::vector<int> frontier;
  // Marking pixels as they are queued lets each enter the frontier at most once, which ends the
  // flood.
  std::vector<bool> known(image.pixels.size(), false);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    if (image.pixels[i].a > 0.0f) {
      known[i] = true;
      frontier.push_back(static_cast<int>(i));
    }
  }
  // Breadth-first flood from all visible pixels at once: each transparent pixel takes the colour
  // of the visible pixel that reaches it first.
  for (size_t head = 0; head < frontier.size(); ++head) {
    const int index = frontier[head];
    const int x = index % image.width, y = index / image.width;
    const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : neighbours) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= image.width || n[1] >= image.height) {
        continue;
      }
      const int next = n[1] * image.width + n[0];
      if (!known[next]) {
        known[next] = true;
        // Alpha stays 0, so the picture looks the same, and the copied colour is passed on when
        // this pixel's turn comes.
        image.pixels[next] = WithAlpha(image.pixels[index], 0.0f);
        frontier.push_back(next);
      }
    }
  }
}

std::vector<uint8_t> ToTgaPixels(const Image& image, int bytesPerPixel) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(image.width) * image.height * bytesPerPixel);
  // Image row 0 is the top, so counting down puts the bottom row first.
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba& c = image.At(x, y);
      out.push_back(ToByte(c.b));
      out.push_back(ToByte(c.g));
      out.push_back(ToByte(c.r));
      // With any other value of bytesPerPixel only the three colour bytes are written and alpha is
      // lost.
      if (bytesPerPixel == 4) {
        out.push_back(ToByte(c.a));
      }
    }
  }
  return out;
}

std::vector<uint8_t> ToRgbaBytes(const Image& image) {
  std::vector<uint8_t> out;
  out.reserve(image.pixels.size() * 4);
  for (const Rgba& c : image.pixels) {
    // Unlike ToTgaPixels, this keeps red first and the image's own row order.
    for (const float channel : {c.r, c.g, c.b, c.a}) out.push_back(ToByte(channel));
  }
  return out;
}

bool SaveTga(const Image& image, const std::string& path, int bytesPerPixel, TgaCompression compression) {
  // Both calls get the same bytesPerPixel, so the pixel data matches the format given to
  // BuildTgaFile.
  return WriteBinaryFile(path, BuildTgaFile(ToTgaPixels(image, bytesPerPixel), image.width, image.height,
                                            bytesPerPixel, compression));
}

}  // namespace datagen
