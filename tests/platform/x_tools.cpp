// Runs the standard X utilities and returns what they printed.
#include "x_tools.h"

// Before X11's headers, whose macro None would clash with a name in GoogleTest's.
#include "harness/harness.h"

#include <SDL_syswm.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/sdl/window_registry.h"

namespace platform_testing {

using harness::WaitUntil;

// Through a file, not a pipe: a message box process that SDL forks meanwhile would inherit the pipe and hold it open.
std::string CommandOutput(const std::string& command) {
  char path[] = "/tmp/durnavel_command_XXXXXX";
  const int file = mkstemp(path);
  if (file < 0) return "";
  close(file);
  std::string output;
  if (std::system((command + " > " + path).c_str()) != -1) {
    std::ifstream stream(path);
    output.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  std::remove(path);
  return output;
}

std::string XWindowId(HWND window) {
  const HWND__* record = platform::FindWindow(window);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (record == nullptr || record->sdlWindow == nullptr || !SDL_GetWindowWMInfo(record->sdlWindow, &info)) return "";
  return std::to_string(info.info.x11.window);
}

std::string XWindowInfoById(const std::string& windowId) {
  return CommandOutput("xwininfo -id " + windowId + " 2>/dev/null");
}

std::string WaitForWindowInfo(const std::string& windowId, const std::string& part) {
  std::string info;
  WaitUntil([&] {
    info = XWindowInfoById(windowId);
    return info.find(part) != std::string::npos;
  });
  return info;
}

std::string WaitForWindowId(const std::string& title, const std::function<bool()>& gaveUp) {
  const std::string marker = "Window id: ";
  std::string id;
  WaitUntil([&] {
    const std::string info = CommandOutput("xwininfo -name '" + title + "' 2>/dev/null");
    const size_t at = info.find(marker);
    if (at != std::string::npos) {
      const size_t start = at + marker.size();
      id = info.substr(start, info.find(' ', start) - start);
    }
    return !id.empty() || gaveUp();
  });
  return id;
}

}  // namespace platform_testing
