// The frame clock: when the current frame started and how long the previous one took, in tick-counter milliseconds.
#pragma once

#include <cstdint>

struct FrameClock {
  uint32_t lastFrameStart = 0;  // start of the previous frame; 0 at program start, never reset
  uint32_t frameStart = 0;      // start of the current frame
  uint32_t frameDelta = 0;      // frameStart - lastFrameStart, unsigned so a counter wrap still gives the small difference
};

extern FrameClock gFrameClock;

// Opens a frame at tick count `now`. Only the main loop calls this (and tests standing in for it).
void BeginFrame(uint32_t now);

// Marks the frame's update as done: the next frame measures its delta from this frame's start.
void EndFrameUpdate();

// timer + frameDelta, held at INT32_MAX: a timer fed the whole up-time on the first frame must not wrap negative.
int32_t AddFrameDelta(int32_t timer);
