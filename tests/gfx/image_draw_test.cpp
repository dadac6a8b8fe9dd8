// Pictures on screen: which way up they land, and that a display toggle gets every picture back from the kept pixels.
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
