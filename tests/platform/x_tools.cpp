// Runs the standard X utilities and returns what they printed.
#include "x_tools.h"

#include <SDL_syswm.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/sdl/window_registry.h"

namespace platform_testing {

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
  constexpr int ATTEMPTS = 300;
  constexpr useconds_t PAUSE = 10000;
  std::string info;
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    info = XWindowInfoById(windowId);
    if (info.find(part) != std::string::npos) break;
    usleep(PAUSE);
  }
  return info;
}

std::string WaitForWindowId(const std::string& title) {
  constexpr int ATTEMPTS = 500;
  constexpr useconds_t PAUSE = 10000;
  const std::string marker = "Window id: ";
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    const std::string info = CommandOutput("xwininfo -name '" + title + "' 2>/dev/null");
    const size_t at = info.find(marker);
    if (at == std::string::npos) {
      usleep(PAUSE);
      continue;
    }
    const size_t start = at + marker.size();
    return info.substr(start, info.find(' ', start) - start);
  }
  return "";
}

}  // namespace platform_testing
