// ChangeDisplaySettingsA: accepts a full-screen mode only when the display really has one of exactly that size.
//
// SDL switches modes per window, not for the desktop, so an accepted mode is kept here and the next popup window is
// made full screen in it; SDL gives the desktop its mode back when that window goes or loses the focus.
#include "platform/display_mode.h"

#include "platform/sdl_video.h"
#include "platform/test_hooks.h"

namespace {

constexpr int PRIMARY_DISPLAY = 0;

std::optional<platform::FullScreenMode> gAcceptedMode;
std::optional<bool> gForcedResult;

// SDL's closest mode may be larger than asked (Xvfb offers only its screen size), so only an exact size counts.
std::optional<SDL_DisplayMode> ExactDisplayMode(int width, int height) {
  if (!platform::EnsureVideo()) return std::nullopt;
  const SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr};
  SDL_DisplayMode closest{};
  if (SDL_GetClosestDisplayMode(PRIMARY_DISPLAY, &wanted, &closest) == nullptr) return std::nullopt;
  if (closest.w != width || closest.h != height) return std::nullopt;
  return closest;
}

}  // namespace

namespace platform {

std::optional<FullScreenMode> AcceptedFullScreenMode() { return gAcceptedMode; }

void ResetDisplayMode() {
  gAcceptedMode.reset();
  gForcedResult.reset();
}

}  // namespace platform

// The colour depth is not matched: today's displays offer 24 or 32 bits only, and the game draws the same at any depth.
LONG ChangeDisplaySettingsA(DEVMODEA* mode, DWORD) {
  if (mode == nullptr) {
    gAcceptedMode.reset();
    return DISP_CHANGE_SUCCESSFUL;
  }
  if ((mode->dmFields & (DM_PELSWIDTH | DM_PELSHEIGHT)) != (DM_PELSWIDTH | DM_PELSHEIGHT)) return DISP_CHANGE_FAILED;
  const int width = static_cast<int>(mode->dmPelsWidth);
  const int height = static_cast<int>(mode->dmPelsHeight);
  if (gForcedResult) {
    if (!*gForcedResult) return DISP_CHANGE_FAILED;
    gAcceptedMode = platform::FullScreenMode{{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr}, true};
    return DISP_CHANGE_SUCCESSFUL;
  }
  const std::optional<SDL_DisplayMode> exact = ExactDisplayMode(width, height);
  if (!exact) return DISP_CHANGE_FAILED;
  gAcceptedMode = platform::FullScreenMode{*exact, false};
  return DISP_CHANGE_SUCCESSFUL;
}

void platform_test::ForceDisplayModeResult(std::optional<bool> accepted) { gForcedResult = accepted; }
