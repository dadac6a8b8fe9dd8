// A batch of texts drawn in one call against the same texts drawn one by one through the glyph lists, with the real
// font over a real picture, so that filtering and blending at every glyph edge are compared too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/bitmap_font.h"
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"
#include "harness/harness.h"

namespace {

// Draws the same labels through both text paths, selected by the global gTextBatchPath, and
// compares the resulting back buffers byte for byte. DrawLabels repaints the desk picture, queues
// each label with AddCentered and issues a single Draw, so both paths blend over the same
// background. A frame of the desk alone serves to prove that the reference path drew something.
// The other test runs each path under a known transform and checks the GL state it leaves.
struct Label {
  int32_t x, y, width;
  std::string text;
  uint8_t set;
  Colour colour;
};

// The match's labels and texts that start at every fraction of the advance, off the left edge, with characters
// outside both glyph sets, cut at the longest text, or empty.
const std::vector<Label> LABELS = {
    {30, 370, 260, "Wins: 3", GLYPH_SET_SMALL, {100, 100, 200}},
    {350, 370, 260, "Wins: 10", GLYPH_SET_SMALL, {100, 100, 200}},
    {30, 425, 125, "TANK HP", GLYPH_SET_SMALL, {255, 200, 0}},
    {165, 425, 125, "FORT HP", GLYPH_SET_SMALL, {255, 200, 0}},
    {350, 400, 260, "ENERGY", GLYPH_SET_SMALL, {255, 200, 0}},
    {0, 60, 640, "The quick brown fox jumps over the lazy dog 0123456789", GLYPH_SET_SMALL, {255, 255, 255}},
    {0, 100, 640, "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG !?.,:", GLYPH_SET_LARGE, {84, 188, 44}},
    {-40, 140, 100, "left of the screen and beyond the span", GLYPH_SET_LARGE, {200, 50, 50}},
    {300, 180, 33, "\xC1\x01~\x7F" "a", GLYPH_SET_LARGE, {10, 250, 250}},
    {0, 220, 640, std::string(130, 'W'), GLYPH_SET_SMALL, {250, 250, 10}},
    {100, 260, 10, "", GLYPH_SET_SMALL, {1, 2, 3}},
    {17, 479, 51, "bottom edge", GLYPH_SET_LARGE, {128, 128, 128}},
};

class TextBatchTest : public harness::GlSceneTest {
 protected:
  // Returns three bytes a pixel, bottom row first as GL delivers them. Pack alignment 1 keeps the
  // rows free of padding, so the buffer needs exactly width times height times 3 bytes.
  static std::vector<uint8_t> ReadFrame() {
    std::vector<uint8_t> rgb(static_cast<size_t>(VIRTUAL_SCREEN_WIDTH) * VIRTUAL_SCREEN_HEIGHT * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
  }

  static void DrawDesk() {
    // A transform left by earlier drawing would otherwise shift the picture away from the screen's
    // corner.
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    DrawImageQuad(ImageTexture(IMG_DESK2), 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
  }

  // The labels over the desk picture.
  static std::vector<uint8_t> DrawLabels(int32_t path) {
    // The choice is global and outlasts this call, so each test sets the path before it draws.
    gTextBatchPath = path;
    DrawDesk();
    TextBatch batch;
    for (const Label& label : LABELS) {
      batch.AddCentered(label.x, label.y, label.width, label.text.c_str(), label.set, label.colour);
    }
    batch.Draw();
    return ReadFrame();
  }
};

TEST_F(TextBatchTest, OneDrawGivesThePixelsOfTheGlyphLists) {
  const std::vector<uint8_t> reference = DrawLabels(TEXT_BATCH_GLYPH_LISTS);
  const std::vector<uint8_t> batched = DrawLabels(TEXT_BATCH_ONE_DRAW);
  DrawDesk();
  const std::vector<uint8_t> desk = ReadFrame();
  // Two frames without any text would match each other and pass the comparison below.
  ASSERT_NE(reference, desk) << "the reference drew no text";
  size_t differing = 0;
  for (size_t i = 0; i < reference.size(); ++i) {
    // The count goes up only on a mismatch, because && skips the right side otherwise. Every
    // differing byte is counted, but only the first is reported, which keeps a badly wrong frame
    // from flooding the log.
    if (batched[i] != reference[i] && differing++ == 0) {
      // Three bytes make one pixel, and the buffer starts at the bottom row, so the message flips
      // y to count from the top. Pixel number VIRTUAL_SCREEN_WIDTH + 1 is therefore x 1 in the
      // second row from the bottom.
      const size_t pixel = i / 3;
      ADD_FAILURE() << "first difference at (" << pixel % VIRTUAL_SCREEN_WIDTH << ", "
                    << VIRTUAL_SCREEN_HEIGHT - 1 - pixel / VIRTUAL_SCREEN_WIDTH << ")";
    }
  }
  EXPECT_EQ(differing, 0u);
}

TEST_F(TextBatchTest, LeavesTheStateOfAPrintWithTheLastColourAndNoArrays) {
  for (const int32_t path : {TEXT_BATCH_GLYPH_LISTS, TEXT_BATCH_ONE_DRAW}) {
    SCOPED_TRACE(path);
    gTextBatchPath = path;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // An offset other than zero, so that a Draw which resets or moves the modelview matrix without
    // restoring it shows up below.
    glTranslatef(30, 40, 0);
    TextBatch batch;
    batch.AddCentered(0, 100, 200, "first", GLYPH_SET_SMALL, {10, 20, 30});
    batch.AddCentered(0, 200, 200, "last", GLYPH_SET_LARGE, {40, 50, 60});
    batch.Draw();
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    // GL returns the colour as floats from 0 to 1; adding a half before the cast rounds 40 / 255
    // back to 40 instead of letting it fall to 39.
    EXPECT_EQ(harness::Rgb({static_cast<uint8_t>(colour[0] * 255 + 0.5f), static_cast<uint8_t>(colour[1] * 255 + 0.5f),
                            static_cast<uint8_t>(colour[2] * 255 + 0.5f)}),
              harness::Rgb({40, 50, 60}));
    GLfloat matrix[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    // GL matrices are stored by column, so elements 12 and 13 are the x and y translation.
    EXPECT_EQ(matrix[12], 30);
    EXPECT_EQ(matrix[13], 40);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), ImageTexture(IMG_FONT));
  }
}

}  // namespace
