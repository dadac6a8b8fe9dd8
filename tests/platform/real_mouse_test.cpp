// A real drag from the X server: the window does not capture the mouse while the button is held, so, as on Windows, it
// is told only of positions inside it when the pointer is dragged past its edges.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/window_registry.h"
#include "platform_fixture.h"
#include "x_tools.h"

namespace platform_testing {
namespace {

using RealMouseTest = PlatformTest;

// Runs an xdotool command, then pumps for a while, keeping the mouse messages. Pumping between the steps matters: SDL
// drops a press that it reads within a few milliseconds of the window's focus event, as a click that only focused it.
void Step(HWND window, const std::string& command, std::vector<MSG>& mouse) {
  ASSERT_EQ(system(("xdotool " + command).c_str()), 0) << command;
  for (int attempt = 0; attempt < 20; ++attempt) {
    for (const MSG& message : TakeMessages(window)) {
      if (message.message == WM_MOUSEMOVE || message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONUP) {
        mouse.push_back(message);
      }
    }
    SDL_Delay(10);
  }
}

bool HasPress(const std::vector<MSG>& mouse) {
  for (const MSG& message : mouse) {
    if (message.message == WM_LBUTTONDOWN) return true;
  }
  return false;
}

TEST_F(RealMouseTest, DragPastTheWindowsEdgeIsNotCaptured) {
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOW);
  SDL_Window* sdlWindow = platform::FindWindow(window)->sdlWindow;
  const std::string id = XWindowId(window);
  const std::string moveTo = "mousemove --sync --window " + id;
  // SDL would capture only for the window with the keyboard focus. On a shared display the windows that other tests
  // open, centred or full screen, can take the focus or the press: the window is moved clear of the centre, and the
  // drag is tried again until both reach it.
  std::vector<MSG> mouse;
  bool captured = false;
  for (int attempt = 0; attempt < 5 && !HasPress(mouse); ++attempt) {
    mouse.clear();
    Step(window, "windowmove --sync " + id + " 40 40 windowraise " + id + " windowfocus --sync " + id, mouse);
    if (SDL_GetKeyboardFocus() != sdlWindow) continue;
    Step(window, moveTo + " 60 60", mouse);
    Step(window, "mousedown 1", mouse);
    Step(window, moveTo + " 700 520", mouse);
    captured = (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_MOUSE_CAPTURE) != 0;
    Step(window, "mousemove --sync 0 0", mouse);
    Step(window, "mouseup 1", mouse);
  }
  if (!HasPress(mouse)) GTEST_SKIP() << "the display was too busy: the focus or the press never reached the window";
  EXPECT_FALSE(captured);
  for (const MSG& message : mouse) {
    EXPECT_LT(LOWORD(message.lParam), CLIENT_WIDTH) << "message " << message.message;
    EXPECT_LT(HIWORD(message.lParam), CLIENT_HEIGHT) << "message " << message.message;
  }
}

}  // namespace
}  // namespace platform_testing
