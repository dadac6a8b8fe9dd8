// Window, context and display mode (stub until the shell lands).
#include "app/gl_window.h"

GlWindow gGlWindow;

bool RegisterWindowClass() { return false; }
bool CreateGLWin() { return false; }
bool DestroyGLWin() { return true; }
bool ChangeDisplayMode(int32_t, int32_t, int32_t) { return false; }
void ResizeView(int32_t, int32_t) {}
LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}
