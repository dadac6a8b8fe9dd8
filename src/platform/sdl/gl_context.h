// GL rendering contexts as the window layer sees them.
#pragma once

#include "platform/sdl/window_registry.h"

namespace platform {

// Deletes every GL context made on the window (before its SDL window goes).
void DeleteGlContextsOf(const HWND__& window);

// The record of an SDL context, or null.
HGLRC__* FindGlContextBySdl(SDL_GLContext sdlContext);

}  // namespace platform
