// Asks the X server about a window by title, through the standard X utilities, to check what the layer really made.
#pragma once

#include <string>

namespace platform_testing {

// What a command printed on its standard output.
std::string CommandOutput(const std::string& command);

// xwininfo's report on the window with that title ("" when there is none).
std::string XWindowInfo(const std::string& title);

// The X id of the window with that title once it appears (within a few seconds), "" when it never does.
std::string WaitForWindowId(const std::string& title);

}  // namespace platform_testing
