// Surface looks shared by the pictures: gunmetal plates, recesses, rivets, soft shadows, earth and rock.
#pragma once

#include <cstdint>

#include "image.h"
#include "noise.h"
#include "shapes.h"

namespace datagen {

namespace palette {
inline constexpr Rgba GUNMETAL = Rgb8(58, 62, 52);
inline constexpr Rgba OLIVE_DRAB = Rgb8(64, 70, 42);
inline constexpr Rgba DARK_OLIVE = Rgb8(40, 46, 26);
inline constexpr Rgba RECESS = Rgb8(18, 20, 16);
inline constexpr Rgba STEEL_LIGHT = Rgb8(150, 152, 140);
inline constexpr Rgba RIVET = Rgb8(120, 118, 100);
inline constexpr Rgba ACCENT_ORANGE = Rgb8(236, 142, 38);
inline constexpr Rgba HAZARD_YELLOW = Rgb8(214, 168, 36);
inline constexpr Rgba EARTH_DARK = Rgb8(52, 36, 22);
inline constexpr Rgba EARTH = Rgb8(100, 70, 42);
inline constexpr Rgba EARTH_LIGHT = Rgb8(146, 106, 64);
inline constexpr Rgba ROCK = Rgb8(96, 94, 92);
inline constexpr Rgba ROCK_LIGHT = Rgb8(140, 136, 128);
inline constexpr Rgba SHADOW = Rgb8(0, 0, 0);
}  // namespace palette

// A metal plate: brushed grain, a bevelled rim lit from the top left.
template <class Sdf>
void DrawPlate(Image& image, Sdf shape, Rgba base, float bevelWidth, uint32_t seed, Bounds bounds = {}) {
  FillShape(
      image, shape,
      [&](float x, float y) {
        const float grain = FractalNoise(x * 0.04f, y * 0.6f, 3, seed) - 0.5f;
        const float speckle = HashUnit(static_cast<int>(x), static_cast<int>(y), seed) - 0.5f;
        const float light = BevelLight(shape, x, y, bevelWidth);
        Rgba c = Scaled(base, 1.0f + grain * 0.18f + speckle * 0.05f);
        c = light > 0 ? Mix(c, Rgba{1, 1, 0.9f, 1}, light * 0.45f) : Mix(c, palette::SHADOW, -light * 0.6f);
        return c;
      },
      bounds);
}

// A dark sunken area whose top and left edges carry the shadow of the rim.
template <class Sdf>
void DrawRecess(Image& image, Sdf shape, Rgba base, float shadowWidth, Bounds bounds = {}) {
  FillShape(
      image, shape,
      [&](float x, float y) {
        const float light = BevelLight(shape, x, y, shadowWidth);
        return light > 0 ? Mix(base, palette::SHADOW, light * 0.7f) : Mix(base, palette::STEEL_LIGHT, -light * 0.25f);
      },
      bounds);
}

// A soft shadow of `shape` offset by (dx, dy), fading over `blur` pixels.
template <class Sdf>
void DrawSoftShadow(Image& image, Sdf shape, float dx, float dy, float blur, float strength, Bounds bounds = {}) {
  FillShape(
      image, [&](float x, float y) { return shape(x - dx, y - dy) - blur; },
      [&](float x, float y) {
        const float d = shape(x - dx, y - dy);
        return WithAlpha(palette::SHADOW, strength * (1.0f - SmoothStep(-blur, blur, d)));
      },
      bounds);
}

inline void DrawRivet(Image& image, float cx, float cy, float radius) {
  const auto head = Circle(cx, cy, radius);
  DrawSoftShadow(image, head, radius * 0.3f, radius * 0.4f, radius * 0.5f, 0.6f, Around(cx, cy, radius * 2.5f));
  FillShape(
      image, head,
      [&](float x, float y) {
        const float t = Clamp01(0.5f + ((x - cx) + (y - cy)) / (radius * 2.8f));
        return Mix(Rgb8(200, 196, 170), Rgb8(50, 50, 40), t);
      },
      Around(cx, cy, radius));
}

// Diagonal warning stripes over `shape`.
template <class Sdf>
void DrawHazardStripes(Image& image, Sdf shape, float period, Bounds bounds = {}) {
  FillShape(
      image, shape,
      [&](float x, float y) {
        const float phase = std::fmod(x + y, period) / period;
        const float wear = FractalNoise(x * 0.2f, y * 0.2f, 2, 77);
        Rgba c = phase < 0.5f ? palette::HAZARD_YELLOW : Rgb8(28, 26, 20);
        return Mix(c, Rgb8(70, 60, 40), wear * 0.35f);
      },
      bounds);
}

// Packed earth with pebbles and darker veins, as the terrain of the game looks.
inline Rgba EarthAt(float x, float y, uint32_t seed) {
  const float body = FractalNoise(x * 0.02f, y * 0.035f, 5, seed);
  const float strata = 0.5f + 0.5f * std::sin(y * 0.09f + body * 6.0f);
  const float grit = HashUnit(static_cast<int>(x), static_cast<int>(y), seed + 3) - 0.5f;
  Rgba c = Mix(palette::EARTH_DARK, palette::EARTH, Clamp01(body * 1.3f - 0.1f));
  c = Mix(c, palette::EARTH_LIGHT, strata * 0.18f);
  // Pebbles: small, and only a little lighter than the earth around them.
  const float pebble = FractalNoise(x * 0.12f, y * 0.12f, 2, seed + 9);
  if (pebble > 0.74f) {
    c = Mix(c, Rgb8(150, 126, 96), SmoothStep(0.74f, 0.82f, pebble) * 0.35f);
  }
  return Scaled(c, 1.0f + grit * 0.12f);
}

// Grey rock with cracks; `mask` above ~0.6 in the noise field marks where rock sits.
inline Rgba RockAt(float x, float y, uint32_t seed) {
  const float body = FractalNoise(x * 0.03f, y * 0.03f, 5, seed);
  const float crack = std::fabs(FractalNoise(x * 0.05f, y * 0.05f, 3, seed + 5) - 0.5f);
  Rgba c = Mix(palette::ROCK, palette::ROCK_LIGHT, body);
  if (crack < 0.02f) {
    c = Mix(c, Rgb8(30, 30, 30), 1.0f - crack / 0.02f);
  }
  return c;
}

}  // namespace datagen
