// Sleeping until the system's tick counter steps: each system waits in its own way.
#pragma once

#include "platform/win32.h"

namespace platform {

// Returns once GetTickCount no longer gives `tick`, having slept (not spun) until then.
void SleepUntilTickAfter(DWORD tick);

}  // namespace platform
