// Text read back from the frame: where it starts, which glyph cell each character draws, and that it keeps to the
// virtual screen whatever the scene's matrices, inside any scissor box.
#include <cmath>
#include <string>

#include "gfx/bitmap_font.h"
#include "gfx/image_bank.h"
#include "gl_fixture.h"

namespace {

constexpr float SMALL_GLYPH = 11.2f;
constexpr float SMALL_ADVANCE = 9.8f;
constexpr float LARGE_GLYPH = 12.8f;
constexpr float LARGE_ADVANCE = 11.2f;

using FontDraw = GlTest;

// The colour at the middle of the index-th glyph of a text printed at (x, y).
Rgb GlyphMiddle(int32_t x, int32_t y, int index, uint8_t set) {
  const float glyph = set == GLYPH_SET_SMALL ? SMALL_GLYPH : LARGE_GLYPH;
  const float advance = set == GLYPH_SET_SMALL ? SMALL_ADVANCE : LARGE_ADVANCE;
  return PixelAt(static_cast<int32_t>(std::floor(x + index * advance + glyph / 2)),
                 static_cast<int32_t>(std::floor(y - glyph / 2)));
}

TEST_F(FontDraw, CentredTextStartsAtTheTruncatedHalfOfTheSpareWidth) {
  glColor3ub(255, 255, 255);
  PrintCentered(0, 245, 640, "LOADING ...", GLYPH_SET_SMALL);
  const int32_t row = 240;
  int first = -1;
  int last = -1;
  for (int x = 0; x < 640; ++x) {
    if (PixelAt(x, row) == CLEAR_COLOUR) continue;
    if (first < 0) first = x;
    last = x;
  }
  EXPECT_EQ(first, 265);  // (640 - 11 * 10) / 2
  EXPECT_EQ(last, 373);   // ten advances of 9.8 and one glyph of 11.2 later
  // The glyphs stand on y = 245 and rise 11.2 units.
  EXPECT_EQ(PixelAt(270, 244), CellColour('L' - 32));
  EXPECT_EQ(PixelAt(270, 245), CLEAR_COLOUR);
  EXPECT_EQ(PixelAt(270, 234), CellColour('L' - 32));
  EXPECT_EQ(PixelAt(270, 233), CLEAR_COLOUR);
}

TEST_F(FontDraw, EachSetDrawsItsOwnCells) {
  const struct {
    const char* text;
    uint8_t set;
    int index;
    int32_t cell;
  } cases[] = {
      {"A", GLYPH_SET_SMALL, 0, 33},
      {"A", GLYPH_SET_LARGE, 0, 161},
      {"A", 7, 0, 161},  // any non-zero set is the large one
      {"~", GLYPH_SET_SMALL, 0, 94},
      {"\x7F", GLYPH_SET_LARGE, 0, 223},
      {"\xC1", GLYPH_SET_SMALL, 0, 0},  // outside both sets: drawn as a space
      {"\xC1", GLYPH_SET_LARGE, 0, 128},
      {"\x01", GLYPH_SET_SMALL, 0, 0},
      {"A\xFF" "A", GLYPH_SET_SMALL, 1, 0},
      {"A\xFF" "A", GLYPH_SET_SMALL, 2, 33},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "set " << int{test.set} << ", glyph " << test.index << " of \"" << test.text
                                    << "\"");
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3ub(255, 255, 255);
    PrintText(100, 200, test.text, test.set);
    EXPECT_EQ(GlyphMiddle(100, 200, test.index, test.set), CellColour(test.cell));
  }
}

TEST_F(FontDraw, TextLongerThan127CharactersIsCutForCentringToo) {
  const std::string text = std::string(100, 'A') + std::string(100, 'B');
  glColor3ub(255, 255, 255);
  PrintCentered(0, 245, 640, text.c_str(), GLYPH_SET_SMALL);
  // Cut to 127 characters the text starts at (640 - 1270) / 2 = -315 and only A's reach the screen; uncut, the
  // B's would start at x = 300.
  const int32_t firstVisible = 33;
  for (int index = firstVisible; index < 64; ++index) EXPECT_EQ(GlyphMiddle(-315, 245, index, 0), CellColour('A' - 32));
}

TEST_F(FontDraw, KeepsToTheVirtualScreenUnderAnyTransformAndObeysTheScissorBox) {
  glMatrixMode(GL_MODELVIEW);
  glTranslatef(50, 70, 0);
  glScalef(2, 2, 1);
  GLfloat sceneMatrix[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, sceneMatrix);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 150, 480);
  glColor3ub(255, 255, 255);

  PrintText(100, 200, "AAAAAAAAAA", GLYPH_SET_LARGE);

  EXPECT_EQ(GlyphMiddle(100, 200, 0, GLYPH_SET_LARGE), CellColour(161));
  EXPECT_EQ(GlyphMiddle(100, 200, 3, GLYPH_SET_LARGE), CellColour(161));
  EXPECT_EQ(GlyphMiddle(100, 200, 5, GLYPH_SET_LARGE), CLEAR_COLOUR);  // right of the scissor box
  glDisable(GL_SCISSOR_TEST);

  GLfloat after[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, after);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], sceneMatrix[i]) << "model-view element " << i;
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), ImageTexture(IMG_FONT));
  // The scene's own y-down projection is back.
  glLoadIdentity();
  glColor3ub(255, 255, 255);
  DrawImageQuad(ImageTexture(IMG_BUTTON), 300, 300, 310, 310);
  EXPECT_NE(PixelAt(305, 305), CLEAR_COLOUR);
}

}  // namespace
