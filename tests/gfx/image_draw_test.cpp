// Pictures on screen: which way up they land, and that a display toggle gets every picture back from the kept pixels.
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/scene_manager.h"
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

// A 3 x 200 picture of 24 bits has rows of 9 bytes, not a multiple of 4: each row must come from its own bytes, or the
// rows drift (and the upload reads past the buffer). Stored rows 0 to 99 are red, the rest blue, one screen row each.
TEST_F(ImageDraw, RowsOfAnyLengthLandRowForRow) {
  DeleteTextures();
  TgaImage& picture = gImageBank.images[IMG_BUTTON];
  ASSERT_TRUE(AllocImage(picture, 3, 200, 3));
  for (int32_t row = 0; row < 200; ++row) {
    const Rgb colour = row < 100 ? PICTURE_FIRST_ROWS : PICTURE_LAST_ROWS;
    for (int32_t x = 0; x < 3; ++x) std::memcpy(picture.pixels + (row * 3 + x) * 3, &colour, 3);
  }
  CreateTextures();
  DrawImageQuad(ImageTexture(IMG_BUTTON), 100, 100, 200, 300);
  for (const int32_t row : {10, 90}) EXPECT_EQ(PixelAt(150, 300 - row), PICTURE_FIRST_ROWS) << "stored row " << row;
  for (const int32_t row : {110, 190}) EXPECT_EQ(PixelAt(150, 300 - row), PICTURE_LAST_ROWS) << "stored row " << row;
}

// What the main menu shows at a few places its widgets never cover, drawn again into the back buffer.
std::vector<harness::Rgb> MenuBackground() {
  harness::ReadPixelsFrom(harness::PixelSource::Back);
  RenderScene();
  std::vector<harness::Rgb> samples;
  for (const auto& [x, y] : {std::pair{20, 460}, {100, 200}, {300, 30}, {600, 20}}) samples.push_back(PixelAt(x, y));
  harness::ReadPixelsFrom(harness::PixelSource::Front);
  return samples;
}

// The picture files vanish once the game runs; F1 then builds a new window and context, and the main menu still shows
// the same picture, from the same decoded buffers.
TEST(DisplayToggle, RebuildsEveryTextureWithoutReadingAFile) {
  harness::Game game;
  ImageBank before;
  std::vector<harness::Rgb> backgroundBefore;
  game.AnswerBox(IDYES)
      .DisplayModeAccepted(true)
      .Wait(1000)
      .Do([&] {
        before = gImageBank;
        backgroundBefore = MenuBackground();
        std::filesystem::remove("Data/Image");
      }, "remove the pictures")
      .Expect([] { return !std::filesystem::exists("Data/Image/FontARLE.tga"); }, "no picture files left")
      .Press(VK_F1)
      .Wait(1000)
      .Expect([] { return gSceneManager.current == SCENE_MAIN_MENU; }, "main menu after F1")
      .Expect([] { return platform_test::CurrentWindow().fullScreen; }, "a new window in the other mode")
      .Expect([&] { return MenuBackground() == backgroundBefore; }, "the same background")
      .Expect([&] {
        for (int32_t id = 0; id < FILE_IMAGE_COUNT; ++id) {
          if (gImageBank.images[id].pixels != before.images[id].pixels) return false;
        }
        return true;
      }, "the same decoded pictures");
  EXPECT_EQ(game.Run(), 0);
  EXPECT_NE(backgroundBefore[0], (harness::Rgb{0, 0, 0}));  // the picture did show
}

}  // namespace
