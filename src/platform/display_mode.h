// The full-screen display mode that ChangeDisplaySettingsA accepted, applied by the next popup window.
#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

struct FullScreenMode {
  SDL_DisplayMode mode;  // the display's own mode of exactly the asked size
  bool simulated;        // accepted by a test: a borderless window of that size stands in for the mode change
};

// The accepted mode, or nullopt when the desktop mode is in force.
std::optional<FullScreenMode> AcceptedFullScreenMode();

// Desktop mode again, and the display asked again from now on.
void ResetDisplayMode();

}  // namespace platform
