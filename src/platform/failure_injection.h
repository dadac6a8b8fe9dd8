// Start-up calls that a test has told to fail.
#pragma once

#include "platform/test_hooks.h"

namespace platform {

bool Failing(platform_test::FailPoint point);
void ClearFailures();

}  // namespace platform
