// ChangeDisplaySettingsA: full screen without a mode change, so it works on any display that can show a window.
//
// The display keeps its mode. An accepted size is the picture the next popup window draws; that window covers the
// whole display at its own resolution and the picture is scaled into it, so F1 switches without any mode switch and
// nothing has to be restored when the window goes or loses the focus.
#include "platform/sdl/display_mode.h"

#include <SDL.h>

#include "platform/sdl/sdl_video.h"
#include "platform/test_hooks.h"
#include "platform/win32.h"

namespace {

constexpr int PRIMARY_DISPLAY = 0;

std::optional<platform::FullScreenMode> gAcceptedMode;
std::optional<bool> gForcedResult;

// A display that reports its own mode can show a window covering it.
bool DisplayCanShowFullScreen() {
  if (gForcedResult) return *gForcedResult;
  SDL_DisplayMode desktop{};
  return platform::EnsureVideo() && SDL_GetDesktopDisplayMode(PRIMARY_DISPLAY, &desktop) == 0 && desktop.w > 0 &&
         desktop.h > 0;
}

}  // namespace

namespace platform {

std::optional<FullScreenMode> AcceptedFullScreenMode() { return gAcceptedMode; }

void ResetDisplayMode() {
  gAcceptedMode.reset();
  gForcedResult.reset();
}

}  // namespace platform

// The colour depth is not matched: the picture is scaled into the display's own mode, whatever its depth.
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD) {
  if (mode == nullptr) {
    gAcceptedMode.reset();
    return DISP_CHANGE_SUCCESSFUL;
  }
  if ((mode->dmFields & (DM_PELSWIDTH | DM_PELSHEIGHT)) != (DM_PELSWIDTH | DM_PELSHEIGHT)) return DISP_CHANGE_FAILED;
  const int width = static_cast<int>(mode->dmPelsWidth);
  const int height = static_cast<int>(mode->dmPelsHeight);
  if (width <= 0 || height <= 0 || !DisplayCanShowFullScreen()) return DISP_CHANGE_FAILED;
  gAcceptedMode = platform::FullScreenMode{width, height};
  return DISP_CHANGE_SUCCESSFUL;
}

void platform_test::ForceDisplayModeResult(std::optional<bool> accepted) { gForcedResult = accepted; }
