// Sleeping until the system's tick counter steps: each system waits in its own way.
#pragma once

#include "platform/services.h"
#include "platform/win32.h"

namespace platform {

// Returns once GetTickCount no longer gives `tick`, having slept (not spun) until then, or handed the time to `work`.
void SleepUntilTickAfter(DWORD tick, BetweenFramesWork work);

}  // namespace platform
