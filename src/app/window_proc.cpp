// The window procedure: sizing, closing, the lost focus, the display toggle, swallowed system requests, and input.
#include "app/gl_window.h"
#include "app/input_state.h"
#include "app/shell.h"
#include "match/match_pause.h"

namespace {
// Returns true when the message was handled here and must not reach the default handling.
bool HandleSize(WPARAM kind, LPARAM lParam) {
  if (kind == SIZE_MINIMIZED) {
    gGlWindow.active = false;
    return true;
  }
  if (kind == SIZE_RESTORED || kind == SIZE_MAXIMIZED) {
    gGlWindow.active = true;
    ResizeView(LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam)));
    return true;
  }
  return false;
}
}  // namespace

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (HandleSize(wParam, lParam)) return 0;
      break;
    case WM_CLOSE:
      // The outer loop destroys the window; the default handling would do it too early.
      RequestQuit();
      return 0;
    case WM_ERASEBKGND:
      return 0;
    case WM_SYSCOMMAND:
      // Exact codes: no screen saver and no monitor power-down while the game has the focus.
      if (wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER) return 0;
      break;
    case WM_KILLFOCUS:
      PauseMatchOnFocusLoss();
      break;
    case WM_TOGGLE_DISPLAY:
      gGlWindow.wantFullScreen = !gGlWindow.wantFullScreen;
      PostMessageA(window, WM_QUIT, 0, 0);
      break;
    default:
      if (RecordInputMessage(message, wParam, lParam)) return 0;
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
