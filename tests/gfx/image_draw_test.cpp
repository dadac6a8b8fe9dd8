// Pictures on screen: which way up they land, and that a new rendering context gets every texture back from the kept
// pixels.
#include "gfx/bitmap_font.h"
#include "gfx/image_bank.h"
#include "gl_fixture.h"

namespace {

using ImageDraw = GlTest;

TEST_F(ImageDraw, FirstStoredRowsLandAtTheBottomEdge) {
  glColor3ub(10, 10, 10);  // the quad must not take the caller's colour
  DrawImageQuad(ImageTexture(IMG_BUTTON), 100, 100, 200, 300);
  EXPECT_EQ(PixelAt(150, 280), PICTURE_FIRST_ROWS);
  EXPECT_EQ(PixelAt(150, 120), PICTURE_LAST_ROWS);
  EXPECT_EQ(PixelAt(150, 301), CLEAR_COLOUR);
  EXPECT_EQ(PixelAt(201, 200), CLEAR_COLOUR);
}

TEST_F(ImageDraw, ANewContextRebuildsEveryTextureFromTheKeptPixels) {
  const ImageBank before = gImageBank;
  RecreateContext();
  for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(gImageBank.images[id].pixels, before.images[id].pixels);  // nothing was decoded again
    EXPECT_TRUE(glIsTexture(ImageTexture(id)));
    EXPECT_NE(ImageTexture(id), ImageTexture(IMG_SNAPSHOT));
  }
  EXPECT_NE(ImageTexture(IMG_SNAPSHOT), 0u);

  DrawImageQuad(ImageTexture(IMG_STAR), 100, 100, 200, 300);
  EXPECT_EQ(PixelAt(150, 280), PICTURE_FIRST_ROWS);
  EXPECT_EQ(PixelAt(150, 120), PICTURE_LAST_ROWS);
  glColor3ub(255, 255, 255);
  PrintText(300, 200, "A", GLYPH_SET_LARGE);
  EXPECT_EQ(PixelAt(306, 193), CellColour(161));
}

}  // namespace
