// The full-screen picture that ChangeDisplaySettingsA accepted, shown by the next popup window.
#pragma once

#include <optional>

namespace platform {

// The picture size asked for; the popup covers the whole display at the display's own resolution and scales it.
struct FullScreenMode {
  int width;
  int height;
};

// The accepted picture, or nullopt while windows are not full screen.
std::optional<FullScreenMode> AcceptedFullScreenMode();

// Not full screen, and the display asked again from now on.
void ResetDisplayMode();

}  // namespace platform
