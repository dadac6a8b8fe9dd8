// A real drag from the X server: while the button is held past the window's edge the pointer stays inside the client
// area, as Windows reports it to a window that has not captured the mouse.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_F(RealMouseTest, DragPastTheWindowsEdgeReportsOnlyPositionsInside) {
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_SHOW);
  // Tests running beside this one open their windows centred on the display; this one is pressed clear of them, near
  // the top left corner, and then dragged past its right and bottom edges and to the left of and above it.
  const std::string id = XWindowId(window);
  const std::string moveTo = "mousemove --sync --window " + id;
  std::vector<MSG> mouse;
  Step(window, "windowmove --sync " + id + " 40 40", mouse);
  Step(window, moveTo + " 60 60", mouse);
  Step(window, "mousedown 1", mouse);
  Step(window, moveTo + " 700 520", mouse);
  Step(window, "mousemove --sync 0 0", mouse);
  Step(window, "mouseup 1", mouse);
  bool pressed = false;
  for (const MSG& message : mouse) {
    pressed = pressed || message.message == WM_LBUTTONDOWN;
    EXPECT_LT(LOWORD(message.lParam), CLIENT_WIDTH) << "message " << message.message;
    EXPECT_LT(HIWORD(message.lParam), CLIENT_HEIGHT) << "message " << message.message;
  }
  EXPECT_TRUE(pressed);
}

}  // namespace
}  // namespace platform_testing
