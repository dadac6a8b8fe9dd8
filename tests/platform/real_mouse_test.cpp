// A real drag from the X server: the window does not capture the mouse while the button is held, so, as on Windows, it
// is told only of positions inside it when the pointer is dragged past its edges.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/sdl/window_registry.h"
#include "platform_fixture.h"
#include "x_tools.h"

namespace platform_testing {
namespace {

using RealMouseTest = PlatformTest;

// Runs an xdotool command, then pumps, keeping the mouse messages, until the step's event has reached SDL (`arrived`)
// or has gone to another window (`elsewhere`); true in the first case.
bool Step(HWND window, const std::string& command, std::vector<MSG>& mouse, const std::function<bool()>& arrived,
          const std::function<bool()>& elsewhere) {
  if (system(("xdotool " + command).c_str()) != 0) {
    ADD_FAILURE() << command;
    return false;
  }
  bool reached = false;
  harness::WaitUntil([&] {
    for (const MSG& message : TakeMessages(window)) {
      if (message.message == WM_MOUSEMOVE || message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONUP) {
        mouse.push_back(message);
      }
    }
    reached = arrived();
    return reached || elsewhere();
  });
  return reached;
}

bool HasPress(const std::vector<MSG>& mouse) {
  for (const MSG& message : mouse) {
    if (message.message == WM_LBUTTONDOWN) return true;
  }
  return false;
}

bool LeftButtonHeld() { return (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0; }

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
  const auto focusElsewhere = [&] { return CommandOutput("xdotool getwindowfocus") != id + "\n"; };
  const auto pointerElsewhere = [&] {
    return CommandOutput("xdotool getmouselocation --shell").find("WINDOW=" + id + "\n") == std::string::npos;
  };
  const auto never = [] { return false; };
  // SDL drops a press that it reads within a few milliseconds of the focus event, as a click that only focused the
  // window; this test is about the drag.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  std::vector<MSG> mouse;
  bool captured = false;
  for (int attempt = 0; attempt < 5 && !HasPress(mouse); ++attempt) {
    mouse.clear();
    const auto movedIn = [&] {
      return !mouse.empty() && mouse.back().message == WM_MOUSEMOVE && mouse.back().lParam == MAKELPARAM(60, 60);
    };
    if (!Step(window, "windowmove --sync " + id + " 40 40 windowraise " + id + " windowfocus --sync " + id, mouse,
              [&] { return SDL_GetKeyboardFocus() == sdlWindow; }, focusElsewhere) ||
        !Step(window, moveTo + " 60 60", mouse, movedIn, pointerElsewhere) ||
        !Step(window, "mousedown 1", mouse, LeftButtonHeld, pointerElsewhere)) {
      EXPECT_EQ(system("xdotool mouseup 1"), 0);
      continue;
    }
    // Past the edges SDL takes the pointer as gone from the window, unless it has captured the mouse.
    const auto isCaptured = [&] { return (SDL_GetWindowFlags(sdlWindow) & SDL_WINDOW_MOUSE_CAPTURE) != 0; };
    Step(window, moveTo + " 700 520", mouse, [&] { return SDL_GetMouseFocus() != sdlWindow || isCaptured(); }, never);
    captured = isCaptured();
    Step(window, "mousemove --sync 0 0 mouseup 1", mouse, [] { return !LeftButtonHeld(); }, never);
  }
  SDL_ResetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH);
  if (!HasPress(mouse)) GTEST_SKIP() << "the display was too busy: the focus or the press never reached the window";
  EXPECT_FALSE(captured);
  for (const MSG& message : mouse) {
    EXPECT_LT(LOWORD(message.lParam), CLIENT_WIDTH) << "message " << message.message;
    EXPECT_LT(HIWORD(message.lParam), CLIENT_HEIGHT) << "message " << message.message;
  }
}

}  // namespace
}  // namespace platform_testing
