// GL rendering contexts as the window layer sees them.
#pragma once

#include "platform/window_registry.h"

namespace platform {

// Deletes every GL context made on the window (before its SDL window goes).
void DeleteGlContextsOf(const HWND__& window);

// The record of an SDL context, or null.
HGLRC__* FindGlContextBySdl(SDL_GLContext sdlContext);

// Looks a GL entry point up by name in the current context's driver; false (and null) when it has none.
template <typename Function>
bool LoadGlFunction(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
  return function != nullptr;
}

}  // namespace platform
