// The floor disc under each ring of the versus screen, shared by the background and the ring frames so a
// ring frame looks the same whether or not it is drawn blended.
#pragma once

#include "image.h"
#include "shapes.h"

namespace datagen {

inline constexpr int RING_WIDTH = 140;
inline constexpr int RING_HEIGHT = 46;
inline constexpr Rgba RING_BAY_COLOUR = Rgb8(22, 24, 20);

// (u, v): pixel centre relative to the ring's top-left corner.
inline Rgba RingPadAt(float u, float v) {
  const auto disc = Ellipse(RING_WIDTH / 2.0f, RING_HEIGHT / 2.0f, 56.0f, 15.0f);
  const float d = disc(u, v);
  const float rim = Clamp01(1.0f - std::fabs(d + 1.5f) / 1.5f);
  const float inside = Clamp01(0.5f - d);
  const float sheen = Clamp01(1.0f - Length((u - 60.0f) / 50.0f, (v - 18.0f) / 12.0f));
  Rgba c = Mix(RING_BAY_COLOUR, Rgb8(30, 32, 27), inside);
  c = Mix(c, Rgb8(38, 40, 34), inside * sheen * 0.6f);
  return Mix(c, Rgb8(62, 62, 52), rim * 0.7f);
}

}  // namespace datagen
