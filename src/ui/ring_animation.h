// The seven-frame ring under each versus picker, played forwards and backwards.
#pragma once

#include <cstdint>

#include "data/image_id.h"

constexpr int32_t RING_FRAME_MS = 80;

struct RingAnimation {
  int32_t elapsed = 0;  // ms since the frame last changed
  int32_t frame = 0;    // 0 to 6, shown as IMG_RING_FIRST + frame
  int32_t reverse = 0;  // 1 while the frames count down
  int32_t x = 0;
  int32_t y = 0;
};

void InitRing(RingAnimation& ring, int32_t x, int32_t y);
void PlaceRing(RingAnimation& ring, int32_t x, int32_t y);
void ResetRing(RingAnimation& ring);
void TickRing(RingAnimation& ring);
// The frame step that DrawRing makes before drawing: one frame once more than a period has passed, clamped at the ends.
void AdvanceRingFrame(RingAnimation& ring);
void DrawRing(RingAnimation& ring);
