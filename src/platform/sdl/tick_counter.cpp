// GetTickCount: the monotonic up-time in milliseconds, wrapping at 2^32 like Windows' counter.
//
// Like Windows' counter it moves on the ticks of the system timer, 64 a second, so it steps by 15 or 16 ms. The
// game's timing was made for that: a frame that sees no tick changes nothing, and one that does sees a whole tick.
// Shots, for one, fly a number of cells worked out from the frame's length once per 10 ms; counted in single
// milliseconds at hundreds of frames a second they would crawl slower than the tank that fired them.
#include <time.h>

#include "platform/win32.h"

namespace {

constexpr uint64_t TIMER_TICKS_PER_SECOND = 64;
constexpr uint64_t MILLISECONDS_PER_SECOND = 1000;
constexpr uint64_t NANOSECONDS_PER_SECOND = 1000000000;

}  // namespace

DWORD GetTickCount() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const uint64_t timerTicks = static_cast<uint64_t>(now.tv_sec) * TIMER_TICKS_PER_SECOND +
                              static_cast<uint64_t>(now.tv_nsec) * TIMER_TICKS_PER_SECOND / NANOSECONDS_PER_SECOND;
  return static_cast<DWORD>(timerTicks * MILLISECONDS_PER_SECOND / TIMER_TICKS_PER_SECOND);
}
