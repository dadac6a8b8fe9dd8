// The floor under each ring of the versus screen. The background is one flat colour over each ring's whole frame, and
// the ring frames fade to that colour before their edges, so a frame, drawn opaque, shows no box; the disc the ring
// glows over belongs to the frames alone, so the ranking and the loading frame on the same background see plain ground.
#pragma once

#include "image.h"
#include "shapes.h"

namespace datagen {

inline constexpr int RING_WIDTH = 140;
inline constexpr int RING_HEIGHT = 46;
inline constexpr Rgba RING_FLOOR_COLOUR = Rgb8(39, 29, 18);

// The disc, on the floor colour; (u, v): pixel centre relative to the ring's top-left corner.
inline Rgba RingPadAt(float u, float v) {
  const auto disc = Ellipse(RING_WIDTH / 2.0f, RING_HEIGHT / 2.0f, 56.0f, 15.0f);
  const float d = disc(u, v);
  const float rim = Clamp01(1.0f - std::fabs(d + 1.5f) / 1.5f);
  const float inside = Clamp01(0.5f - d);
  const float sheen = Clamp01(1.0f - Length((u - 60.0f) / 50.0f, (v - 18.0f) / 12.0f));
  Rgba c = Mix(RING_FLOOR_COLOUR, Rgb8(30, 32, 27), inside);
  c = Mix(c, Rgb8(38, 40, 34), inside * sheen * 0.6f);
  return Mix(c, Rgb8(62, 62, 52), rim * 0.7f);
}

}  // namespace datagen
