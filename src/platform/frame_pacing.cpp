// The frame cap: how long the main loop sleeps before its next frame.
//
// At the tick counter's own rate the loop sleeps until the counter's next step, which is the earliest a frame can
// move game time; a key pressed meanwhile waits in the message queue and reaches that frame. Other rates pace frames
// by a finer clock.
#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/scripted_services.h"
#include "platform/services.h"
#include "platform/tick_wait.h"
#include "platform/win32.h"

namespace {

using Clock = std::chrono::steady_clock;

int gFrameCap = FRAME_CAP_TICKS;
Clock::time_point gLastFrameDue;

// The first value of a counter that steps TIMER_TICKS_PER_SECOND times a second, as the system's does, above `tick`.
DWORD NextTimerStep(DWORD tick) {
  constexpr uint64_t MILLISECONDS_PER_SECOND = 1000;
  const uint64_t step = ((uint64_t{tick} + 1) * TIMER_TICKS_PER_SECOND + MILLISECONDS_PER_SECOND - 1) /
                        MILLISECONDS_PER_SECOND;
  return static_cast<DWORD>(step * MILLISECONDS_PER_SECOND / TIMER_TICKS_PER_SECOND);
}

void WaitAtOwnRate(int framesPerSecond, BetweenFramesWork work) {
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / framesPerSecond;
  const Clock::time_point due = gLastFrameDue + period;
  const Clock::time_point now = Clock::now();
  if (due > now) {
    using std::chrono::milliseconds;
    while (work != nullptr && due - Clock::now() >= milliseconds(1)) {
      work(static_cast<uint32_t>(std::chrono::duration_cast<milliseconds>(due - Clock::now()).count()));
    }
    std::this_thread::sleep_until(due);
    gLastFrameDue = due;
  } else {
    gLastFrameDue = now;  // behind: no catching up with a burst of frames
  }
}

}  // namespace

void SetFrameCap(int framesPerSecond) { gFrameCap = std::clamp(framesPerSecond, FRAME_CAP_NONE, FRAME_CAP_LARGEST); }

int FrameCap() { return gFrameCap; }

void WaitForNextFrame(DWORD frameStart, BetweenFramesWork work) {
  if (gFrameCap == FRAME_CAP_NONE) return;
  if (platform::TicksAreManual()) {
    if (gFrameCap == FRAME_CAP_TICKS && GameTickCount() == frameStart) platform_test::SetTicks(NextTimerStep(frameStart));
    return;
  }
  if (gFrameCap == FRAME_CAP_TICKS) {
    platform::SleepUntilTickAfter(frameStart, work);
  } else {
    WaitAtOwnRate(gFrameCap, work);
  }
}
