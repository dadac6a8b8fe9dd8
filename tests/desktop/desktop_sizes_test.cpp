// The game on desktops of today's sizes, each on its own virtual X server: the window's whole factor, full screen
// without a mode change, F1 between the two, and clicks landing on the same widgets at every size.
#include <gtest/gtest.h>

#include "app/gl_window.h"
#include "app/input_state.h"
#include "harness/harness.h"
#include "harness/own_display.h"
#include "platform/sdl/picture_options.h"
#include "platform/test_hooks.h"

namespace desktop_testing {
namespace {

struct Size {
  int width;
  int height;
};

bool WindowIs(bool fullScreen, Size size) {
  const platform_test::WindowInfo window = platform_test::CurrentWindow();
  return window.visible && window.fullScreen == fullScreen && window.windowWidth == size.width &&
         window.windowHeight == size.height && window.clientWidth == 640 && window.clientHeight == 480;
}

TEST(DesktopSizes, TheWindowOpensAtTheLargestWholeFactorThatFitsTheDesktopUnlessOneIsChosen) {
  struct Case {
    Size screen;
    int chosenScale;
    Size window;
  };
  const Case cases[] = {
      {{1920, 1080}, 0, {640, 480}},
      {{2560, 1440}, 0, {1280, 960}},
      {{3840, 2160}, 0, {1920, 1440}},
      {{1920, 1080}, 2, {1280, 960}},
      {{1920, 1080}, 3, {1280, 960}},  // 1920 x 1440 would not fit: capped to the largest factor that does
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << " x " << c.screen.height << ", scale " << c.chosenScale);
    harness::OwnDisplay display(c.screen.width, c.screen.height);
    ASSERT_TRUE(display.Running()) << display.Problem();
    harness::Game game;
    platform::SetWindowScale(c.chosenScale);
    game.AnswerBox(IDYES).Frames(2).Expect([&] { return WindowIs(false, c.window); }, "the window at its factor");
    EXPECT_EQ(game.Run(), 0);
  }
}

TEST(DesktopSizes, NoGivesFullScreenAtTheDisplaysResolutionWithoutTheFallbackBoxAndF1RoundTrips) {
  harness::OwnDisplay display(1920, 1080);
  ASSERT_TRUE(display.Running()) << display.Problem();
  harness::Game game;
  platform::SetWindowScale(2);  // so F1 goes between two scaled pictures
  const auto barsAndPicture = [] {
    const platform_test::WindowPicture picture = platform_test::PresentedPicture();
    if (picture.width != 1920 || picture.height != 1080) return false;
    const auto brightness = [&picture](int x, int y) {
      const uint8_t* pixel = &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
      return pixel[0] + pixel[1] + pixel[2];
    };
    // The 1440 x 1080 picture between 240 pixels of black on either side.
    return brightness(0, 540) == 0 && brightness(239, 1079) == 0 && brightness(1680, 0) == 0 &&
           brightness(1919, 540) == 0 && brightness(300, 540) > 0 && brightness(1600, 200) > 0;
  };
  game.AnswerBox(IDNO)
      .Wait(500)
      .Expect([] { return WindowIs(true, {1920, 1080}) && gGlWindow.fullScreen; }, "full screen over the display")
      .Expect(barsAndPicture, "the picture scaled between bars")
      .Press(VK_F1)
      .Expect([] { return WindowIs(false, {1280, 960}) && !gGlWindow.fullScreen; }, "a 2x window after F1")
      .Press(VK_F1)
      .Expect([] { return WindowIs(true, {1920, 1080}) && gGlWindow.fullScreen; }, "full screen again after F1")
      .Expect(barsAndPicture, "the picture scaled between bars again");
  EXPECT_EQ(game.Run(), 0);
  EXPECT_EQ(platform_test::MessageBoxLog().size(), 1u) << "only the display question";
}

// Two monitors side by side, the right one larger and not the primary. Wherever the player leaves the window, F1 makes
// it cover that monitor at its own size, and F1 again brings the window back at the player's place and size.
TEST(DesktopSizes, FullScreenCoversTheMonitorTheWindowIsOnAndF1BringsTheWindowBackWhereThePlayerLeftIt) {
  struct Case {
    const char* what;
    int x, y;
    Size window;
    int monitorX;
    Size monitor;
  };
  const Case cases[] = {
      {"left on the primary monitor", 40, 30, {900, 700}, 0, {1024, 768}},
      {"dragged to the right monitor", 1024 + 100, 50, {1000, 760}, 1024, {1280, 1024}},
  };
  harness::OwnDisplay display({{1024, 768}, {1280, 1024}});
  ASSERT_TRUE(display.Running()) << display.Problem();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto placed = [](bool fullScreen, int x, int y, Size size) {
      return [=] {
        const platform_test::WindowInfo window = platform_test::CurrentWindow();
        return window.visible && window.fullScreen == fullScreen && window.windowX == x && window.windowY == y &&
               window.windowWidth == size.width && window.windowHeight == size.height;
      };
    };
    harness::Game game;
    game.AnswerBox(IDYES)
        .Frames(2)
        .Expect(placed(false, (1024 - 640) / 2, (768 - 480) / 2, {640, 480}), "at 1x, centred on the primary")
        .Do([&] { platform_test::PlaceWindow(c.x, c.y, c.window.width, c.window.height); }, "the player's place")
        .Frames(2)
        .Press(VK_F1)
        .Expect(placed(true, c.monitorX, 0, c.monitor), "full screen over the window's monitor")
        .Expect(
            [&] {
              const platform_test::WindowPicture picture = platform_test::PresentedPicture();
              return picture.width == c.monitor.width && picture.height == c.monitor.height;
            },
            "the picture drawn at the monitor's size")
        .Press(VK_F1)
        .Expect(placed(false, c.x, c.y, c.window), "the window back where the player left it")
        .Press(VK_F1)
        .Expect(placed(true, c.monitorX, 0, c.monitor), "the same monitor again");
    EXPECT_EQ(game.Run(), 0);
  }
}

// The main menu's quit button, "Koniec", at (500, 420) of the picture, pressed through the window's own coordinates.
TEST(DesktopSizes, ClicksLandOnTheSameWidgetAtEverySize) {
  struct Case {
    const char* what;
    int answer;
    int scale;
    int x, y;
    Size screen = {1920, 1080};
  };
  const Case cases[] = {
      {"window at 1x", IDYES, 1, 500, 420},
      {"window at 2x", IDYES, 2, 1000, 840},
      {"window at 3x", IDYES, 3, 1500, 1260, {2560, 1600}},
      {"full screen at 2.25x with bars", IDNO, 0, 240 + 1125, 945},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::OwnDisplay display(c.screen.width, c.screen.height);
    ASSERT_TRUE(display.Running()) << display.Problem();
    harness::Game game;
    platform::SetWindowScale(c.scale);
    game.AnswerBox(c.answer)
        .Wait(1000)
        .Do([&] { platform_test::InjectWindowMouse(WM_MOUSEMOVE, c.x, c.y); }, "point at the quit button")
        .Frames(1)
        .Expect([] { return gInputState.mouse.x == 500 && gInputState.mouse.y == 420; }, "the picture's point")
        .Do([&] { platform_test::InjectWindowMouse(WM_LBUTTONDOWN, c.x, c.y); }, "press")
        .Frames(1)
        .Do([&] { platform_test::InjectWindowMouse(WM_LBUTTONUP, c.x, c.y); }, "release")
        .AwaitExit();
    EXPECT_EQ(game.Run(), 0);
  }
}

}  // namespace
}  // namespace desktop_testing
