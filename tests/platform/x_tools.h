// Asks the X server about a window by title, through the standard X utilities, to check what the layer really made.
#pragma once

#include <functional>
#include <string>

#include "platform/win32.h"

namespace platform_testing {

// What a command printed on its standard output.
std::string CommandOutput(const std::string& command);

// The X id of the layer's window, for the X utilities. Asking by id, not by title, keeps them clear of windows that
// other tests running on the same display create and destroy meanwhile.
std::string XWindowId(HWND window);

// xwininfo's report on the window with that X id ("" when there is none).
std::string XWindowInfoById(const std::string& windowId);

// xwininfo's report once it contains `part`, or the last report when it never does: the X server applies a map or a
// destroy asynchronously, and other tests keep it busy.
std::string WaitForWindowInfo(const std::string& windowId, const std::string& part);

// The X id of the window with that title (a window not made by the layer, such as a message box) once it appears, or
// "" once `gaveUp` holds (its maker ended without it) or it never appears.
std::string WaitForWindowId(const std::string& title, const std::function<bool()>& gaveUp);

}  // namespace platform_testing
