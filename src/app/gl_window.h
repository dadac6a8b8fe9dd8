// The one game window with its GL rendering context, the display mode, the 2-D projection and the window procedure.
#pragma once

#include <cstdint>

#include "platform/win32.h"

constexpr const char* WINDOW_CLASS_NAME = "DurnavelClass";
constexpr const char* WINDOW_TITLE = "Durnavel";

// Private message that asks for the window to be rebuilt in the other display mode.
constexpr UINT WM_TOGGLE_DISPLAY = WM_USER + 1;

struct GlWindow {
  bool wantFullScreen = false;  // the mode the next window is created in
  bool keepRunning = false;     // the outer loop runs again
  HINSTANCE instance = nullptr;
  HWND window = nullptr;
  HDC deviceContext = nullptr;
  HGLRC renderingContext = nullptr;
  const char* className = "";
  const char* title = "";
  int32_t width = 0;
  int32_t height = 0;
  int32_t colourBits = 0;
  bool fullScreen = false;
  bool active = false;  // frames run; false while minimised
};

extern GlWindow gGlWindow;

// The window record as the program starts. For tests: the game itself never goes back.
void ResetGlWindow();

bool RegisterWindowClass();

// Creates the window in the mode gGlWindow.fullScreen asks for, with its current GL context; on false nothing is left.
// A refused full-screen mode falls back to a window (and clears fullScreen).
bool CreateGLWin();

// Releases context, device context and window, and restores the desktop mode after full screen; always true.
bool DestroyGLWin();

bool ChangeDisplayMode(int32_t width, int32_t height, int32_t colourBits);

// Viewport and projection for a client area of that size: one unit per pixel, origin top left, y down.
void ResizeView(int32_t width, int32_t height);
LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
