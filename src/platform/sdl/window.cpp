// Window classes and windows: registration, creation, showing and destruction.
//
// A captioned window's client area is always the size the game asks for; the window manager's frame lies outside it,
// so AdjustWindowRectEx has no frame to add.
#include <algorithm>

#include "platform/sdl/failure_injection.h"
#include "platform/sdl/message_queue.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/window_registry.h"

// The stock icon and cursor need only be distinct non-null handles: SDL draws the system's own.
struct HICON__ {};
struct HCURSOR__ {};

namespace {
HICON__ gStockIcon;
HCURSOR__ gStockCursor;
}  // namespace

ATOM RegisterClassExA(const WNDCLASSEXA* windowClass) {
  if (windowClass == nullptr || platform::Failing(platform_test::FailPoint::RegisterClass)) return 0;
  return platform::AddClass(windowClass->lpszClassName, windowClass->lpfnWndProc);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) { return platform::RemoveClass(className) ? TRUE : FALSE; }

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                     HWND, HMENU, HINSTANCE, LPVOID) {
  if (platform::Failing(platform_test::FailPoint::CreateWindow)) return nullptr;
  const WNDPROC windowProc = platform::FindClassProc(className);
  if (windowProc == nullptr || !platform::EnsureVideo()) return nullptr;
  HWND__ window;
  window.windowProc = windowProc;
  window.title = title != nullptr ? title : "";
  window.style = style;
  window.exStyle = exStyle;
  window.x = x;
  window.y = y;
  window.clientWidth = std::max(width, 1);
  window.clientHeight = std::max(height, 1);
  if ((style & WS_POPUP) != 0) window.fullScreenMode = platform::AcceptedFullScreenMode();
  if (window.fullScreenMode) {
    window.clientWidth = window.fullScreenMode->width;
    window.clientHeight = window.fullScreenMode->height;
  }
  HWND handle = platform::AddWindow(std::move(window));
  platform::BindWaitingMessages(handle);
  return handle;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD, BOOL, DWORD) { return rect != nullptr ? TRUE : FALSE; }

// Returns whether the window was visible before, as Windows does.
BOOL ShowWindow(HWND handle, int command) {
  HWND__* window = platform::FindWindow(handle);
  if (window == nullptr || !platform::RealizeWindow(*window)) return FALSE;
  const bool wasVisible = window->visible;
  window->visible = command != SW_HIDE;
  if (window->visible) {
    SDL_ShowWindow(window->sdlWindow);
  } else {
    SDL_HideWindow(window->sdlWindow);
  }
  return wasVisible ? TRUE : FALSE;
}

BOOL DestroyWindow(HWND handle) {
  HWND__* window = platform::FindWindow(handle);
  if (window == nullptr) return FALSE;
  platform::DestroyWindowRecord(window);
  return TRUE;
}

HICON LoadIconA(HINSTANCE, LPCSTR) { return &gStockIcon; }
HCURSOR LoadCursorA(HINSTANCE, LPCSTR) { return &gStockCursor; }
