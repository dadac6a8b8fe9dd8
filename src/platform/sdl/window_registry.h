// The records behind window, device-context and GL-context handles, and the tables that own them.
//
// Handles are pointers to these records, but every call looks a handle up in its table before using it, so a stale or
// made-up handle is refused instead of followed.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/sdl/display_mode.h"
#include "platform/sdl/offscreen_frame.h"
#include "platform/win32.h"

// Pixel-format request recorded by SetPixelFormat; the SDL window is made with it.
struct PixelFormatRequest {
  bool doubleBuffered = true;
  int colourBits = 16;
  int alphaBits = 0;
  int depthBits = 16;
  int stencilBits = 0;
};

struct HDC__ {
  HWND__* window;
};

struct HGLRC__ {
  SDL_GLContext context;
  HWND__* window;
  platform::OffscreenFrame offscreen;  // the picture it draws, made when it first becomes current
};

struct HWND__ {
  WNDPROC windowProc = nullptr;
  std::string title;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0;
  int y = 0;
  int clientWidth = 0;   // the client area the game asked for and draws in, whatever size the window has
  int clientHeight = 0;
  std::optional<platform::FullScreenMode> fullScreenMode;  // a popup made while a full-screen mode was accepted
  bool pictureOffscreen = false;  // its context draws into an offscreen picture that is scaled into the window
  bool visible = false;
  int pixelFormat = 0;  // 0 until SetPixelFormat
  PixelFormatRequest pixelFormatRequest;
  SDL_Window* sdlWindow = nullptr;  // made once the pixel format is known
  HDC__ deviceContext{this};
};

namespace platform {

// The window class's procedure, or null when no class of that name is registered (names compare without case).
WNDPROC FindClassProc(const char* className);
ATOM AddClass(const char* className, WNDPROC windowProc);
bool RemoveClass(const char* className);

// Takes a new window into the table; it becomes the game window.
HWND__* AddWindow(HWND__ window);

// The window behind a handle, or null when the handle names no live window.
HWND__* FindWindow(HWND handle);
HWND__* FindWindowBySdlId(Uint32 sdlWindowId);
HDC__* FindDeviceContext(HDC handle);

// The game window: the newest live window, or null.
HWND__* GameWindow();

// Makes the SDL window for a window that has none yet; false when SDL refuses.
bool RealizeWindow(HWND__& window);

// Destroys the window with its GL contexts, its SDL window and the messages queued for it. The display it was on is
// where the next window goes; a captioned window's place and size are those of the next captioned one.
void DestroyWindowRecord(HWND__* window);

// Destroys every window and forgets every class, and where the last window was.
void DestroyAllWindows();

}  // namespace platform
