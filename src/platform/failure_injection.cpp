// Platform calls that a test has told to fail, so the game's failure paths can be driven.
#include "platform/failure_injection.h"

#include <map>
#include <set>

namespace {
std::set<platform_test::FailPoint> gFailing;
std::map<platform_test::SaveStep, platform_test::SaveFault> gSaveFaults;
}  // namespace

namespace platform {

bool Failing(platform_test::FailPoint point) { return gFailing.count(point) != 0; }

platform_test::SaveFault SaveFaultAt(platform_test::SaveStep step) {
  const auto fault = gSaveFaults.find(step);
  return fault == gSaveFaults.end() ? platform_test::SaveFault::None : fault->second;
}

void ClearFailures() {
  gFailing.clear();
  gSaveFaults.clear();
}

}  // namespace platform

void platform_test::SetFailure(FailPoint point, bool fail) {
  if (fail) {
    gFailing.insert(point);
  } else {
    gFailing.erase(point);
  }
}

void platform_test::SetSaveFault(SaveStep step, SaveFault fault) { gSaveFaults[step] = fault; }
