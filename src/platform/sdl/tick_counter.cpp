// GetTickCount: the monotonic up-time in milliseconds, wrapping at 2^32 like Windows' counter, and the sleep until its
// next step.
//
// Like Windows' counter it moves on the ticks of the system timer, 64 a second, so it steps by 15 or 16 ms. The
// game's timing was made for that: a frame that sees no tick changes nothing, and one that does sees a whole tick.
// Shots, for one, fly a number of cells worked out from the frame's length once per 10 ms; counted in single
// milliseconds at hundreds of frames a second they would crawl slower than the tank that fired them.
#include <time.h>

#include <cerrno>

#include "platform/services.h"
#include "platform/tick_wait.h"
#include "platform/win32.h"

namespace {

constexpr uint64_t TICKS_PER_SECOND = TIMER_TICKS_PER_SECOND;
constexpr uint64_t MILLISECONDS_PER_SECOND = 1000;
constexpr uint64_t NANOSECONDS_PER_SECOND = 1000000000;
constexpr uint64_t NANOSECONDS_PER_MILLISECOND = NANOSECONDS_PER_SECOND / MILLISECONDS_PER_SECOND;

uint64_t NanosecondsNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * NANOSECONDS_PER_SECOND + static_cast<uint64_t>(now.tv_nsec);
}

uint64_t TimerTicksNow() {
  const uint64_t nanoseconds = NanosecondsNow();
  return nanoseconds / NANOSECONDS_PER_SECOND * TICKS_PER_SECOND +
         nanoseconds % NANOSECONDS_PER_SECOND * TICKS_PER_SECOND / NANOSECONDS_PER_SECOND;
}

}  // namespace

DWORD GetTickCount() { return static_cast<DWORD>(TimerTicksNow() * MILLISECONDS_PER_SECOND / TICKS_PER_SECOND); }

namespace platform {

void SleepUntilTickAfter(DWORD tick, BetweenFramesWork work) {
  while (GetTickCount() == tick) {
    const uint64_t next = TimerTicksNow() + 1;
    // Rounded up, so the wake-up is never a nanosecond before the step.
    const uint64_t nanoseconds = (next * NANOSECONDS_PER_SECOND + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND;
    if (work != nullptr) {
      const uint64_t now = NanosecondsNow();
      if (nanoseconds >= now + NANOSECONDS_PER_MILLISECOND) {
        work(static_cast<uint32_t>((nanoseconds - now) / NANOSECONDS_PER_MILLISECOND));
        continue;
      }
    }
    const timespec wake{static_cast<time_t>(nanoseconds / NANOSECONDS_PER_SECOND),
                        static_cast<long>(nanoseconds % NANOSECONDS_PER_SECOND)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &wake, nullptr) == EINTR) {
    }
  }
}

}  // namespace platform
