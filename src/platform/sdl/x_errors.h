// X protocol errors as failures of the call that caused them, not as the end of the process.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// Xlib's own handler ends the process at the first protocol error, and a broken GL driver gives one while a window and
// its context are made. Once this has run, each X error is counted and named on standard error instead.
void CatchXErrors();

// The number of X errors so far, after every request already sent on the window's connection has been answered.
uint64_t XErrorsAfterSync(SDL_Window* window);

}  // namespace platform
