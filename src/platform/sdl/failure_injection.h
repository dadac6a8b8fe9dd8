// Platform calls that a test has told to fail, so the game's failure paths can be driven.
#pragma once

#include "platform/test_hooks.h"

namespace platform {

bool Failing(platform_test::FailPoint point);
void ClearFailures();

}  // namespace platform
