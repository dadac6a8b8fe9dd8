// The game's picture in windows of other sizes: where it lands, how it is filtered, and where the pointer meets it.
#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/sdl/picture_layout.h"
#include "platform/sdl/picture_options.h"
#include "platform/sdl/window_registry.h"
#include "platform_fixture.h"

namespace platform_testing {
namespace {

using platform::Extent;
using platform::Placement;

constexpr Extent PICTURE{CLIENT_WIDTH, CLIENT_HEIGHT};

TEST(PictureLayout, TheLargestFourByThreeRectangleIsCentredBetweenBars) {
  struct Case {
    Extent drawable;
    Placement placement;
    int sharpFactor;
  };
  const Case cases[] = {
      {{640, 480}, {0, 0, 640, 480}, 1},       {{1920, 1440}, {0, 0, 1920, 1440}, 3},
      {{1920, 1080}, {240, 0, 1440, 1080}, 3}, {{1000, 600}, {100, 0, 800, 600}, 2},
      {{800, 1000}, {0, 200, 800, 600}, 2},    {{641, 481}, {0, 0, 641, 480}, 2},
      {{1366, 768}, {171, 0, 1024, 768}, 2},   {{1600, 900}, {200, 0, 1200, 900}, 2},
      {{320, 240}, {0, 0, 320, 240}, 1},       {{0, 480}, {0, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.drawable.width << " x " << c.drawable.height);
    const Placement placement = platform::PlacePicture(PICTURE, c.drawable);
    EXPECT_EQ(placement, c.placement);
    EXPECT_EQ(platform::SharpFactorOf(PICTURE, placement), c.sharpFactor);
  }
}

TEST(PictureLayout, PointsMapBackOntoThePictureAndClampToItsEdgeInTheBars) {
  const Placement wide = platform::PlacePicture(PICTURE, {1920, 1080});
  struct Case {
    int x, y;
    LONG pictureX, pictureY;
  };
  const Case cases[] = {
      {240, 0, 0, 0},       {1679, 1079, 639, 479}, {960, 540, 320, 240}, {242, 2, 0, 0},
      {243, 3, 1, 1},       {0, 500, 0, 222},       {1919, 0, 639, 0},    {-50, 2000, 0, 479},
  };
  for (const Case& c : cases) {
    const POINT point = platform::PicturePointAt(PICTURE, wide, c.x, c.y);
    EXPECT_EQ(point.x, c.pictureX) << c.x << ", " << c.y;
    EXPECT_EQ(point.y, c.pictureY) << c.x << ", " << c.y;
  }
}

TEST(PictureLayout, WindowsOpenAtTheLargestWholeFactorThatFitsMostOfTheUsableArea) {
  struct Case {
    Extent usable;
    int factor;
  };
  const Case cases[] = {
      {{1920, 1080}, 1}, {{1920, 1050}, 1}, {{2560, 1440}, 2}, {{2560, 1600}, 2},
      {{3840, 2160}, 3}, {{1280, 1024}, 1}, {{640, 480}, 1},   {{0, 0}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::WindowScaleFor(PICTURE, c.usable), c.factor) << c.usable.width << " x " << c.usable.height;
  }
}

// Every pixel one of the seven colours whose channels are 0 or 255, none black, so any 8-bit or 5-6-5 window shows
// it exactly, a blend of neighbours shows as a value in between, and the bars cannot be mistaken for the picture.
class ScaledPictureTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    platform::SetWindowScale(1);
    parts_ = MakeCurrentGlWindow();
    ASSERT_NE(parts_.context, nullptr);
    std::minstd_rand random(7);
    pattern_.resize(static_cast<size_t>(CLIENT_WIDTH) * CLIENT_HEIGHT * 3);
    for (size_t pixel = 0; pixel < pattern_.size(); pixel += 3) {
      const unsigned colour = 1 + random() % 7;
      for (unsigned channel = 0; channel < 3; ++channel) pattern_[pixel + channel] = (colour >> channel & 1) ? 255 : 0;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glRasterPos2i(-1, -1);  // the bottom left, under the new context's identity matrices
    glDrawPixels(CLIENT_WIDTH, CLIENT_HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, pattern_.data());
  }

  // The presented window picture at that size, rows from the top.
  platform_test::WindowPicture PresentAt(int width, int height) {
    SDL_SetWindowSize(platform::FindWindow(parts_.window)->sdlWindow, width, height);
    SwapBuffers(parts_.deviceContext);  // the driver takes the window's new size on the next frame
    return platform_test::PresentedPicture();
  }

  // The pattern's pixel at (x, y) from the top.
  const uint8_t* PatternAt(int x, int y) const {
    return &pattern_[(static_cast<size_t>(CLIENT_HEIGHT - 1 - y) * CLIENT_WIDTH + x) * 3];
  }

  GlWindowParts parts_;
  std::vector<uint8_t> pattern_;  // rows from the bottom, as glDrawPixels takes them
};

const uint8_t* PixelOf(const platform_test::WindowPicture& picture, int x, int y) {
  return &picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3];
}

bool IsBlend(const uint8_t* pixel) {
  for (int channel = 0; channel < 3; ++channel) {
    if (pixel[channel] != 0 && pixel[channel] != 255) return true;
  }
  return false;
}

bool IsBlack(const uint8_t* pixel) { return pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0; }

TEST_F(ScaledPictureTest, AtWholeFactorsEveryPixelIsRepeatedWhateverTheScaling) {
  for (const platform::Scaling scaling :
       {platform::Scaling::Sharp, platform::Scaling::Smooth, platform::Scaling::Nearest}) {
    platform::SetScaling(scaling);
    for (const int factor : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << "factor " << factor << ", scaling " << static_cast<int>(scaling));
      const platform_test::WindowPicture picture = PresentAt(CLIENT_WIDTH * factor, CLIENT_HEIGHT * factor);
      ASSERT_EQ(picture.width, CLIENT_WIDTH * factor);
      ASSERT_EQ(picture.height, CLIENT_HEIGHT * factor);
      int differing = 0;
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          const uint8_t* got = PixelOf(picture, x, y);
          const uint8_t* want = PatternAt(x / factor, y / factor);
          if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2]) {
            if (differing++ == 0) ADD_FAILURE() << "first difference at " << x << ", " << y;
          }
        }
      }
      EXPECT_EQ(differing, 0);
    }
  }
}

// 1600 x 1200 is two and a half times the picture: sharp enlarges by two without blending, then blends the last half.
TEST_F(ScaledPictureTest, AtOtherSizesThePictureKeepsItsProportionsAndEachScalingFiltersItsOwnWay) {
  struct Case {
    Extent window;
    Placement placement;
  };
  const Case sizes[] = {{{1000, 600}, {100, 0, 800, 600}}, {{1600, 1300}, {0, 50, 1600, 1200}}};
  for (const Case& size : sizes) {
    int blends[3] = {};
    for (const platform::Scaling scaling :
         {platform::Scaling::Sharp, platform::Scaling::Smooth, platform::Scaling::Nearest}) {
      SCOPED_TRACE(testing::Message() << size.window.width << " x " << size.window.height << ", scaling "
                                      << static_cast<int>(scaling));
      platform::SetScaling(scaling);
      const platform_test::WindowPicture picture = PresentAt(size.window.width, size.window.height);
      ASSERT_EQ(picture.width, size.window.width);
      int& blended = blends[static_cast<int>(scaling)];
      int misplaced = 0;
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          const Placement& p = size.placement;
          const bool inside = x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height;
          const uint8_t* pixel = PixelOf(picture, x, y);
          if (IsBlack(pixel) == inside) ++misplaced;
          if (inside && IsBlend(pixel)) ++blended;
        }
      }
      EXPECT_EQ(misplaced, 0) << "black exactly in the bars";
    }
    EXPECT_EQ(blends[static_cast<int>(platform::Scaling::Nearest)], 0);
    EXPECT_GT(blends[static_cast<int>(platform::Scaling::Smooth)], 0);
    EXPECT_GT(blends[static_cast<int>(platform::Scaling::Sharp)], 0);
  }
}

// Sharp scaling is the picture enlarged by the whole factor rounded up without blending, then scaled linearly to the
// window: each window pixel centre, mapped onto the enlarged picture, blends its two neighbours either way there. So
// a seam between two picture pixels is at most one window pixel wide, between 1x and 2x too.
TEST_F(ScaledPictureTest, SharpScalingIsTheRoundedUpWholeFactorCopyScaledLinearly) {
  struct Size {
    int width, height, factor;
  };
  const Size sizes[] = {{960, 720, 2}, {1068, 801, 2}, {1600, 1200, 3}, {1440, 1080, 3}};
  platform::SetScaling(platform::Scaling::Sharp);
  for (const Size& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
    const platform_test::WindowPicture picture = PresentAt(size.width, size.height);
    ASSERT_EQ(picture.width, size.width);
    struct Tap {
      int pixel[2];  // picture pixels, from the bottom left
      double weight;
    };
    const auto taps = [&](int window, int windowSize, int pictureSize) {
      const double enlarged = (window + 0.5) * pictureSize * size.factor / windowSize - 0.5;
      const int low = static_cast<int>(std::floor(enlarged));
      const auto source = [&](int index) { return std::clamp(index, 0, pictureSize * size.factor - 1) / size.factor; };
      return Tap{{source(low), source(low + 1)}, enlarged - low};
    };
    // Two window pixels in a row that both blend the same two picture pixels would make a seam two pixels wide.
    const auto widestSeam = [&](int windowSize, int pictureSize) {
      int widest = 0;
      int run = 0;
      int seam = -1;  // the picture pixel left of the seam the run blends
      for (int window = 0; window < windowSize; ++window) {
        const Tap tap = taps(window, windowSize, pictureSize);
        const bool blends = tap.pixel[0] != tap.pixel[1] && tap.weight > 0;
        run = !blends ? 0 : tap.pixel[0] == seam ? run + 1 : 1;
        seam = blends ? tap.pixel[0] : -1;
        widest = std::max(widest, run);
      }
      return widest;
    };
    EXPECT_EQ(widestSeam(size.width, CLIENT_WIDTH), 1);
    EXPECT_EQ(widestSeam(size.height, CLIENT_HEIGHT), 1);
    int worst = 0;
    for (int y = 0; y < size.height; ++y) {
      const Tap row = taps(size.height - 1 - y, size.height, CLIENT_HEIGHT);
      for (int x = 0; x < size.width; ++x) {
        const Tap column = taps(x, size.width, CLIENT_WIDTH);
        for (int channel = 0; channel < 3; ++channel) {
          const auto at = [&](int across, int up) {
            return PatternAt(column.pixel[across], CLIENT_HEIGHT - 1 - row.pixel[up])[channel];
          };
          const double bottom = at(0, 0) * (1 - column.weight) + at(1, 0) * column.weight;
          const double top = at(0, 1) * (1 - column.weight) + at(1, 1) * column.weight;
          const double want = bottom * (1 - row.weight) + top * row.weight;
          worst = std::max(worst, static_cast<int>(std::lround(std::abs(PixelOf(picture, x, y)[channel] - want))));
        }
      }
    }
    EXPECT_LE(worst, 2) << "the largest difference in a channel";
  }
}

TEST_F(ScaledPictureTest, TheGameKeepsDrawingAndReadingInPictureUnitsWhileTheWindowIsLarger) {
  PresentAt(1280, 960);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], CLIENT_WIDTH);
  EXPECT_EQ(viewport[3], CLIENT_HEIGHT);
  uint8_t corner[3] = {};
  glReadPixels(CLIENT_WIDTH - 1, CLIENT_HEIGHT - 1, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, corner);
  const uint8_t* want = PatternAt(CLIENT_WIDTH - 1, 0);
  EXPECT_TRUE(corner[0] == want[0] && corner[1] == want[1] && corner[2] == want[2]);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ScaledPictureTest, ResizingReportsThePicturesSizeAndPointerPositionsLandOnThePicture) {
  TakeMessages(parts_.window);
  const platform_test::WindowPicture picture = PresentAt(1920, 1080);
  ASSERT_EQ(picture.width, 1920);
  int sizes = 0;
  for (const MSG& message : TakeMessages(parts_.window)) {
    if (message.message != WM_SIZE) continue;
    ++sizes;
    EXPECT_EQ(message.lParam, MAKELPARAM(CLIENT_WIDTH, CLIENT_HEIGHT));
  }
  EXPECT_GT(sizes, 0);
  platform_test::InjectWindowMouse(WM_MOUSEMOVE, 960, 540);
  platform_test::InjectWindowMouse(WM_LBUTTONDOWN, 100, 1079);
  platform_test::InjectWindowMouse(WM_RBUTTONUP, 1679, 0);
  std::vector<std::pair<UINT, LPARAM>> got;
  for (const MSG& message : TakeMessages(parts_.window)) got.emplace_back(message.message, message.lParam);
  const std::vector<std::pair<UINT, LPARAM>> want = {
      {WM_MOUSEMOVE, MAKELPARAM(320, 240)}, {WM_LBUTTONDOWN, MAKELPARAM(0, 479)}, {WM_RBUTTONUP, MAKELPARAM(639, 0)}};
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace platform_testing
