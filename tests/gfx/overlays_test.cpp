// The frame-rate and pointer-position lines: what they say, when the frame rate refreshes, and where they are drawn.
#include <cmath>
#include <string>

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "app/overlays.h"
#include "gfx/bitmap_font.h"
#include "gl_fixture.h"

namespace {

constexpr float LARGE_GLYPH = 12.8f;

using Overlays = GlTest;

// The colour in the middle of a line's first glyph, the line printed at (10, y) in the large set.
Rgb FirstGlyph(int32_t y) {
  const auto middle = static_cast<int32_t>(std::floor(LARGE_GLYPH / 2));
  return PixelAt(10 + middle, y - middle - 1);
}

TEST_F(Overlays, FrameRateCountsTheFramesSinceTheLastRefresh) {
  const struct {
    uint32_t frameStart;
    const char* text;
  } frames[] = {
      {5000, "FPS je <1>"},  // the first frame refreshes at once
      {5500, "FPS je <1>"},
      {6000, "FPS je <1>"},  // exactly 1000 ms is not yet due
      {6001, "FPS je <3>"},
      {7001, "FPS je <3>"},
      {7002, "FPS je <2>"},
  };
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.frameStart);
    gFrameClock.frameStart = frame.frameStart;
    glColor3ub(255, 0, 0);  // the overlay sets its own white
    DrawFps();
    EXPECT_EQ(std::string(gFpsCounter.text), frame.text);
  }
  EXPECT_EQ(FirstGlyph(20), CellColour('F' + 96));
}

TEST_F(Overlays, PointerLinesSitBelowTheFrameRate) {
  gInputState.mouse.x = 123;
  gInputState.mouse.y = 45;
  glColor3ub(255, 0, 0);
  DrawMouseCoords();
  EXPECT_EQ(std::string(gCursorOverlay.xLine), "x:123");
  EXPECT_EQ(std::string(gCursorOverlay.yLine), "y:45");
  EXPECT_EQ(FirstGlyph(40), CellColour('x' + 96));
  EXPECT_EQ(FirstGlyph(60), CellColour('y' + 96));
}

}  // namespace
