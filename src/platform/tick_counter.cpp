// GetTickCount: the monotonic up-time in milliseconds, wrapping at 2^32 like Windows' counter, or a value a test sets.
#include <time.h>

#include "platform/test_hooks.h"

namespace {

constexpr uint64_t kMillisecondsPerSecond = 1000;
constexpr uint64_t kNanosecondsPerMillisecond = 1000000;

bool gManualTicks = false;
uint32_t gManualNow = 0;

}  // namespace

DWORD GetTickCount() {
  if (gManualTicks) return gManualNow;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const uint64_t milliseconds = static_cast<uint64_t>(now.tv_sec) * kMillisecondsPerSecond +
                                static_cast<uint64_t>(now.tv_nsec) / kNanosecondsPerMillisecond;
  return static_cast<DWORD>(milliseconds);
}

namespace platform_test {

void UseManualTicks(uint32_t now) {
  gManualTicks = true;
  gManualNow = now;
}

void SetTicks(uint32_t now) { gManualNow = now; }

void AdvanceTicks(uint32_t milliseconds) { gManualNow += milliseconds; }

void UseSystemTicks() {
  gManualTicks = false;
  gManualNow = 0;
}

}  // namespace platform_test
