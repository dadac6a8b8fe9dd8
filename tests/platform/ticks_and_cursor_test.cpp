// The tick counter (system up-time or a test's own clock) and the pointer's display counter.
#include <SDL.h>
#include <gtest/gtest.h>
#include <time.h>

#include <vector>

#include "platform/services.h"
#include "platform_fixture.h"

namespace platform_testing {
namespace {

using TicksAndCursorTest = PlatformTest;

uint32_t MonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000);
}

// The up-time in milliseconds as of the last of the system timer's 64 ticks a second: at most 16 ms behind.
void ExpectSystemTicks() {
  const uint32_t before = MonotonicMilliseconds();
  const uint32_t ticks = GameTickCount();
  const uint32_t after = MonotonicMilliseconds();
  EXPECT_LE(ticks, after);
  EXPECT_GE(ticks + 16, before) << "ticks " << ticks << ", up-time " << before;
}

TEST_F(TicksAndCursorTest, SystemTicksAreTheUpTimeInStepsOfTheSystemTimer) {
  ExpectSystemTicks();
  // Every value read over a quarter of a second lies on the timer's grid: k ticks give floor(k * 1000 / 64) ms.
  const uint32_t first = GetTickCount();
  int32_t offTheGrid = 0;
  for (const uint32_t end = MonotonicMilliseconds() + 250; MonotonicMilliseconds() < end;) {
    const uint32_t now = GetTickCount();
    const uint64_t timerTicks = (uint64_t{now} * 64 + 999) / 1000;
    offTheGrid += timerTicks * 1000 / 64 != now;
  }
  EXPECT_EQ(offTheGrid, 0);
  // Read after the loop: the loop's last read may come from before the process was paused on a busy machine.
  EXPECT_GE(GetTickCount() - first, 250u - 16u);
}

std::vector<uint32_t> gWorkGiven;

// Returns early, as a network read does when a packet comes.
void RecordAndWaitHalf(uint32_t milliseconds) {
  gWorkGiven.push_back(milliseconds);
  const timespec half{0, static_cast<long>(milliseconds) * 500000};
  nanosleep(&half, nullptr);
}

// The frame cap's wait hands the work only whole milliseconds that are left before the next frame, and still ends
// when that frame is due, at the tick counter's rate and at a rate of its own.
TEST_F(TicksAndCursorTest, TheFrameWaitHandsItsTimeToTheWorkAndStillEndsWhenTheFrameIsDue) {
  const struct {
    int frameCap;
    uint32_t longestMs;
  } cases[] = {{FRAME_CAP_TICKS, 15}, {100, 9}};
  for (const auto& c : cases) {
    SetFrameCap(c.frameCap);
    gWorkGiven.clear();
    for (int frame = 0; frame < 8; ++frame) {
      const uint32_t frameStart = GetTickCount();
      WaitForNextFrame(frameStart, RecordAndWaitHalf);
      if (c.frameCap == FRAME_CAP_TICKS) {
        EXPECT_NE(GetTickCount(), frameStart);
      }
    }
    // A busy machine may wake a wait only after its frame was due, but not eight times in a row.
    EXPECT_FALSE(gWorkGiven.empty()) << c.frameCap;
    for (const uint32_t given : gWorkGiven) {
      EXPECT_GE(given, 1u) << c.frameCap;
      EXPECT_LE(given, c.longestMs) << c.frameCap;
    }
  }
  SetFrameCap(FRAME_CAP_TICKS);
}

TEST_F(TicksAndCursorTest, ManualTicksWrapAtTwoToTheThirtyTwo) {
  platform_test::UseManualTicks(0xFFFFFFF0u);
  EXPECT_EQ(GameTickCount(), 0xFFFFFFF0u);
  platform_test::AdvanceTicks(0x20);
  EXPECT_EQ(GameTickCount(), 0x10u);
  EXPECT_EQ(GameTickCount() - 0xFFFFFFF0u, 0x20u);  // the frame clock's difference survives the wrap
  platform_test::SetTicks(5);
  EXPECT_EQ(GameTickCount(), 5u);
  platform_test::UseSystemTicks();
  ExpectSystemTicks();
}

TEST_F(TicksAndCursorTest, PointerIsHiddenWhileTheCounterIsBelowZero) {
  ASSERT_NE(CreateTestWindow(), nullptr);
  EXPECT_EQ(platform_test::CursorCounter(), 0);
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_EQ(ShowCursor(FALSE), -2);
  EXPECT_EQ(ShowCursor(TRUE), -1);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_EQ(ShowCursor(TRUE), 1);
  EXPECT_EQ(platform_test::CursorCounter(), 1);
}

}  // namespace
}  // namespace platform_testing
