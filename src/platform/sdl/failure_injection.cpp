// Platform calls that a test has told to fail, so the game's failure paths can be driven.
#include "platform/sdl/failure_injection.h"

#include <set>

namespace {
std::set<platform_test::FailPoint> gFailing;
}  // namespace

namespace platform {

bool Failing(platform_test::FailPoint point) { return gFailing.count(point) != 0; }

void ClearFailures() {
  gFailing.clear();
}

}  // namespace platform

void platform_test::SetFailure(FailPoint point, bool fail) {
  if (fail) {
    gFailing.insert(point);
  } else {
    gFailing.erase(point);
  }
}
