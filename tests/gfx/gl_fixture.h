// A 640 x 480 window with a GL context for the draw tests, the game's GL state, pixel read-back, and test pictures in
// the image bank. Stands in until the shared test harness offers a GL fixture.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "gfx/gl.h"
#include "harness/harness.h"

using harness::PixelAt;
using harness::Rgb;

constexpr Rgb CLEAR_COLOUR = {40, 40, 40};
constexpr Rgb PICTURE_FIRST_ROWS = {200, 0, 0};  // the rows stored first in every test picture but the font
constexpr Rgb PICTURE_LAST_ROWS = {0, 0, 200};

// Each glyph cell of the test font is one flat colour that names the cell.
Rgb CellColour(int32_t cell);

// The colour the next vertex would get.
Rgb CurrentColour();

class GlTest : public testing::Test {
 protected:
  static void SetUpTestSuite();
  // The game's GL state between draws, the virtual-screen projection, a frame cleared to CLEAR_COLOUR, and the image
  // bank filled with test pictures, their textures, the font lists and the shape lists.
  void SetUp() override;
  // Drops the GL resources and puts every global back to its program-start state.
  void TearDown() override;
  // Drops the GL resources and the rendering context and makes a new one, as a display toggle does; the decoded
  // pictures stay in the bank.
  static void RecreateContext();
};
