// The frame lengths the computer-match replays and soaks play at: a fixed uneven pattern, and a busy machine's spread.
#pragma once

#include <cstdint>
#include <random>

namespace harness {

// Uneven frames, with now and then a long one, as a busy machine gives them; the same run every time.
inline uint32_t PatternFrameLength(int32_t frame) {
  if (frame % 97 == 0) return 45;
  return frame % 3 == 0 ? 17 : 16;
}

// Mostly a 60 Hz display with its jitter, now and then a slow frame, rarely a long stall (a window dragged, a busy
// disk).
inline uint32_t BusyFrameLength(std::mt19937& lengths) {
  const uint32_t roll = lengths() % 1000;
  if (roll < 800) return 15 + lengths() % 3;
  if (roll < 950) return 18 + lengths() % 23;
  if (roll < 995) return 41 + lengths() % 110;
  return 300 + lengths() % 2700;
}

}  // namespace harness
