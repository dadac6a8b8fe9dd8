// The frame clock's single instance and the main loop's two writes to it.
#include "app/frame_clock.h"

#include <algorithm>
#include <climits>

FrameClock gFrameClock;

void BeginFrame(uint32_t now) {
  gFrameClock.frameStart = now;
  gFrameClock.frameDelta = now - gFrameClock.lastFrameStart;
}

void EndFrameUpdate() { gFrameClock.lastFrameStart = gFrameClock.frameStart; }

int32_t AddFrameDelta(int32_t timer) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{timer} + gFrameClock.frameDelta, INT32_MAX));
}
