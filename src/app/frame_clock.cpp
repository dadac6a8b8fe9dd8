// The frame clock's single instance and the main loop's two writes to it.
#include "app/frame_clock.h"

FrameClock gFrameClock;

void BeginFrame(uint32_t now) {
  gFrameClock.frameStart = now;
  gFrameClock.frameDelta = now - gFrameClock.lastFrameStart;
}

void EndFrameUpdate() { gFrameClock.lastFrameStart = gFrameClock.frameStart; }
