// The software renderer's thread count a capped game asks for, from the largest display, and what it leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "harness/own_display.h"
#include "platform/sdl/renderer_threads.h"
#include "platform/sdl/sdl_video.h"
#include "platform/services.h"

namespace desktop_testing {
namespace {

constexpr const char* THREADS = "LP_NUM_THREADS";

// The count for a display with cores to spare, on this machine's cores.
std::string OnTheseCores(int threads) {
  const int count = std::min(threads, static_cast<int>(std::thread::hardware_concurrency()));
  return std::to_string(count <= 1 ? 0 : count);
}

TEST(RendererThreads, ACappedGameAsksForThreadsByItsLargestDisplayAndLeavesAnUncappedOrAPlayersCountAlone) {
  struct Case {
    int width, height;
    int frameCap;
    std::optional<std::string> before;
    std::optional<std::string> after;
  };
  const Case cases[] = {
      {1920, 1080, FRAME_CAP_TICKS, {}, OnTheseCores(3)},
      {1280, 1024, FRAME_CAP_TICKS, {}, OnTheseCores(2)},
      {1280, 1024, 30, {}, OnTheseCores(2)},
      {800, 600, FRAME_CAP_TICKS, {}, "0"},  // one helper would only wait beside the game's thread
      {1920, 1080, FRAME_CAP_NONE, {}, {}},
      {1920, 1080, FRAME_CAP_TICKS, "7", "7"},
      {3840, 2160, FRAME_CAP_TICKS, {}, OnTheseCores(12)},
  };
  const char* const suites = std::getenv(THREADS);
  const std::optional<std::string> suiteCount = suites ? std::optional<std::string>(suites) : std::nullopt;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", cap " << c.frameCap);
    harness::OwnDisplay display(c.width, c.height);
    ASSERT_TRUE(display.Running()) << display.Problem();
    ASSERT_TRUE(platform::EnsureVideo());
    if (c.before) {
      setenv(THREADS, c.before->c_str(), 1);
    } else {
      unsetenv(THREADS);
    }
    platform::SizeSoftwareRenderer(c.frameCap);
    const char* const after = std::getenv(THREADS);
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, c.after);
  }
  if (suiteCount) {
    setenv(THREADS, suiteCount->c_str(), 1);
  } else {
    unsetenv(THREADS);
  }
}

}  // namespace
}  // namespace desktop_testing
