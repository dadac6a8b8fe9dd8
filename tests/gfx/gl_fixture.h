// The game's window and GL context with test pictures in the image bank, for reading draws back pixel by pixel.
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

class GlTest : public harness::GlSceneTest {
 protected:
  // After the game's own start (window, pictures, GLInit): the bank holds test pictures instead, with their textures
  // and font lists, and the frame is cleared to CLEAR_COLOUR with the model-view matrix at identity.
  void SetUp() override;
  void TearDown() override;
};
