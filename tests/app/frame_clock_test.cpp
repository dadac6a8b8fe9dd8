// Frame deltas from tick counts: the first frame measures from zero, and a wrapped counter still gives a small delta.
#include <gtest/gtest.h>

#include "app/frame_clock.h"

namespace {

TEST(FrameClock, DeltaIsTheUnsignedDifferenceToThePreviousFrameStart) {
  gFrameClock = FrameClock{};
  struct Case {
    uint32_t now;
    uint32_t delta;
  };
  const Case frames[] = {
      {123456, 123456},      // the first frame sees the whole up-time
      {123472, 16},
      {0xFFFFFFF0u, 0xFFFFFFF0u - 123472},
      {0x00000010u, 0x20},   // the counter wrapped after 49.7 days
  };
  for (const Case& frame : frames) {
    BeginFrame(frame.now);
    EXPECT_EQ(gFrameClock.frameStart, frame.now);
    EXPECT_EQ(gFrameClock.frameDelta, frame.delta);
    EndFrameUpdate();
    EXPECT_EQ(gFrameClock.lastFrameStart, frame.now);
  }
  gFrameClock = FrameClock{};
}

}  // namespace
