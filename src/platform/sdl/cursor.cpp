// ShowCursor: a display counter that starts at 0; the system pointer is hidden while it is below 0.
#include "platform/sdl/cursor.h"

#include <SDL.h>

#include "platform/sdl/sdl_video.h"
#include "platform/test_hooks.h"

namespace {
int gCursorCounter = 0;
}

namespace platform {

void ApplyCursorVisibility() {
  if (VideoRunning()) SDL_ShowCursor(gCursorCounter >= 0 ? SDL_ENABLE : SDL_DISABLE);
}

void ResetCursor() {
  gCursorCounter = 0;
  ApplyCursorVisibility();
}

}  // namespace platform

int ShowCursor(BOOL show) {
  gCursorCounter += show ? 1 : -1;
  platform::ApplyCursorVisibility();
  return gCursorCounter;
}

int platform_test::CursorCounter() { return gCursorCounter; }
