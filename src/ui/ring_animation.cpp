// Ring animation: time grows in the update, the frame moves only when the ring is drawn.
#include "ui/ring_animation.h"

#include "app/frame_clock.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"

namespace {
constexpr int32_t RING_WIDTH = 140;
constexpr int32_t RING_HEIGHT = 46;
constexpr int32_t LAST_RING_FRAME = RING_FRAME_COUNT - 1;
}  // namespace

void InitRing(RingAnimation& ring, int32_t x, int32_t y) {
  ResetRing(ring);
  PlaceRing(ring, x, y);
}

void PlaceRing(RingAnimation& ring, int32_t x, int32_t y) {
  ring.x = x;
  ring.y = y;
}

void ResetRing(RingAnimation& ring) {
  ring.elapsed = 0;
  ring.frame = 0;
  ring.reverse = 0;
}

void TickRing(RingAnimation& ring) {
  ring.elapsed = AddFrameDelta(ring.elapsed);
}

// The step past an end is clamped back, so the end frames stay for two periods.
void AdvanceRingFrame(RingAnimation& ring) {
  if (ring.elapsed > RING_FRAME_MS) {
    ring.frame += ring.reverse ? -1 : 1;
    ring.elapsed = 0;
  }
  if (ring.frame > LAST_RING_FRAME) {
    ring.frame = LAST_RING_FRAME;
    ring.reverse = 1;
  } else if (ring.frame < 0) {
    ring.frame = 0;
    ring.reverse = 0;
  }
}

void DrawRing(RingAnimation& ring) {
  AdvanceRingFrame(ring);
  glLoadIdentity();
  DrawImageQuad(ImageTexture(IMG_RING_FIRST + ring.frame), ring.x, ring.y, ring.x + RING_WIDTH, ring.y + RING_HEIGHT);
}
