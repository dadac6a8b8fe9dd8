// Test pictures for the graphics draw tests: a font whose cells are flat colours, and two-coloured pictures that show
// which way up they land.
#include "gl_fixture.h"

#include "gfx/bitmap_font.h"
#include "gfx/image_bank.h"

namespace {

constexpr int32_t FONT_SIDE = 256;  // 16 x 16 cells of 16 x 16 texels
constexpr int32_t CELL_TEXELS = 16;
constexpr int32_t GRID_SIDE = 16;
constexpr int32_t PICTURE_WIDTH = 4;
constexpr int32_t PICTURE_HEIGHT = 8;

// Rows are packed with no padding, so the offset is plain arithmetic; bitsPerPixel must already be
// set, as it gives the step between pixels.
void SetPixel(TgaImage& image, int32_t x, int32_t row, Rgb colour) {
  const int32_t bytesPerPixel = image.bitsPerPixel / 8;
  uint8_t* pixel = image.pixels + (static_cast<size_t>(row) * image.width + x) * bytesPerPixel;
  pixel[0] = colour.r;
  pixel[1] = colour.g;
  pixel[2] = colour.b;
  if (bytesPerPixel == 4) pixel[3] = 255;
}

void MakePicture(TgaImage& image, int32_t width, int32_t height, int32_t bitsPerPixel) {
  ASSERT_TRUE(AllocImage(image, width, height, bitsPerPixel / 8));
  image.bitsPerPixel = bitsPerPixel;
  image.format = bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
}

// Cell rows count from the top of the picture, stored rows from the bottom.
void FillFont(TgaImage& font) {
  MakePicture(font, FONT_SIDE, FONT_SIDE, 32);
  for (int32_t row = 0; row < FONT_SIDE; ++row) {
    for (int32_t x = 0; x < FONT_SIDE; ++x) {
      // Turns the stored row upside down: cell 33 (cell row 2, column 1) fills stored rows 208 to
      // 223 and x 16 to 31.
      const int32_t cellRow = GRID_SIDE - 1 - row / CELL_TEXELS;
      SetPixel(font, x, row, CellColour(cellRow * GRID_SIDE + x / CELL_TEXELS));
    }
  }
}

void FillPicture(TgaImage& image) {
  MakePicture(image, PICTURE_WIDTH, PICTURE_HEIGHT, 24);
  for (int32_t row = 0; row < PICTURE_HEIGHT; ++row) {
    for (int32_t x = 0; x < PICTURE_WIDTH; ++x) {
      SetPixel(image, x, row, row < PICTURE_HEIGHT / 2 ? PICTURE_FIRST_ROWS : PICTURE_LAST_ROWS);
    }
  }
}

}  // namespace

// The 256 cells fit the red byte exactly, so no two share a colour, and the fixed green and blue
// keep even cell 40 apart from CLEAR_COLOUR.
Rgb CellColour(int32_t cell) { return {static_cast<uint8_t>(cell), 100, 200}; }

Rgb CurrentColour() {
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  // Adding a half rounds to the nearest byte; plain truncation could turn a stored 10 / 255 into
  // 9.
  auto byte = [](GLfloat value) { return static_cast<uint8_t>(value * 255 + 0.5f); };
  return {byte(colour[0]), byte(colour[1]), byte(colour[2])};
}

void GlTest::SetUp() {
  harness::GlSceneTest::SetUp();
  // A fatal assertion in the base SetUp returns only from that function, so it has to be checked
  // before going on.
  if (HasFatalFailure()) return;
  // The game's own textures, font and pixels go first; the test pictures must then be filled
  // before CreateTextures makes textures of them.
  DeleteTextures();
  DeleteFont();
  FreeImages();
  FillFont(gImageBank.images[IMG_FONT]);
  for (int32_t id = IMG_FONT + 1; id < FILE_IMAGE_COUNT; ++id) FillPicture(gImageBank.images[id]);
  CreateTextures();
  BuildFont();

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(CLEAR_COLOUR.r / 255.0f, CLEAR_COLOUR.g / 255.0f, CLEAR_COLOUR.b / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlTest::TearDown() {
  // A GL error still pending from the test body fails the test here.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  harness::GlSceneTest::TearDown();
}
