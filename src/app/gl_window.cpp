// The game window's life: class registration, creation with its GL context in either display mode, teardown, projection.
#include "app/gl_window.h"

#include <cstring>

#include "gfx/gl.h"
#include "platform/services.h"
#include "text/language.h"

GlWindow gGlWindow;

// Here, where the global is defined: its texts' defaults are then the very strings it starts with.
void ResetGlWindow() { gGlWindow = GlWindow{}; }

namespace {
// A system colour index standing in for a brush; never painted, since the background is never erased.
constexpr uintptr_t BACKGROUND_COLOUR_INDEX = 12;
constexpr WORD PIXEL_FORMAT_VERSION = 1;
constexpr BYTE DEPTH_BUFFER_BITS = 16;

constexpr DWORD FULL_SCREEN_STYLE = WS_POPUP;
constexpr DWORD FULL_SCREEN_EX_STYLE = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE | WS_EX_TOPMOST;
// No sizing border and no maximise box: the client area stays the virtual screen's size.
constexpr DWORD WINDOWED_STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD WINDOWED_EX_STYLE = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;

PIXELFORMATDESCRIPTOR PixelFormatRequest() {
  PIXELFORMATDESCRIPTOR request;
  std::memset(&request, 0, sizeof request);
  request.nSize = sizeof request;
  request.nVersion = PIXEL_FORMAT_VERSION;
  request.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  request.iPixelType = PFD_TYPE_RGBA;
  request.cColorBits = static_cast<BYTE>(gGlWindow.colourBits);
  request.cDepthBits = DEPTH_BUFFER_BITS;
  request.iLayerType = PFD_MAIN_PLANE;
  return request;
}

// Window, device context, pixel format and rendering context; false at the first step that fails.
bool CreateWindowWithContext(DWORD style, DWORD exStyle, const RECT& rect) {
  gGlWindow.window = CreateWindowExA(exStyle, gGlWindow.className, gGlWindow.title, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                     rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                     gGlWindow.instance, nullptr);
  if (!gGlWindow.window) return false;
  gGlWindow.deviceContext = GetDC(gGlWindow.window);
  if (!gGlWindow.deviceContext) return false;
  const PIXELFORMATDESCRIPTOR request = PixelFormatRequest();
  const int format = ChoosePixelFormat(gGlWindow.deviceContext, &request);
  if (format == 0 || !SetPixelFormat(gGlWindow.deviceContext, format, &request)) return false;
  gGlWindow.renderingContext = wglCreateContext(gGlWindow.deviceContext);
  if (!gGlWindow.renderingContext) return false;
  return wglMakeCurrent(gGlWindow.deviceContext, gGlWindow.renderingContext) != FALSE;
}

constexpr uintptr_t PROGRAM_ICON_ID = 1;  // the icon resource of the Windows executable

}  // namespace

bool RegisterWindowClass() {
  WNDCLASSEXA windowClass;
  std::memset(&windowClass, 0, sizeof windowClass);
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = WndProc;
  windowClass.hInstance = gGlWindow.instance;
  // The executable's own icon on Windows (resource 1); the SDL layer gives the window its icon itself.
  windowClass.hIcon = LoadIconA(gGlWindow.instance, reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(PROGRAM_ICON_ID)));
  if (windowClass.hIcon == nullptr) windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(BACKGROUND_COLOUR_INDEX);
  windowClass.lpszClassName = gGlWindow.className;
  return RegisterClassExA(&windowClass) != 0;
}

bool ChangeDisplayMode(int32_t width, int32_t height, int32_t colourBits) {
  DEVMODEA mode;
  std::memset(&mode, 0, sizeof mode);
  mode.dmSize = sizeof mode;
  mode.dmPelsWidth = static_cast<DWORD>(width);
  mode.dmPelsHeight = static_cast<DWORD>(height);
  mode.dmBitsPerPel = static_cast<DWORD>(colourBits);
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
  return ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
}

bool CreateGLWin() {
  ShowCursor(FALSE);
  RECT rect{0, 0, gGlWindow.width, gGlWindow.height};
  DWORD style = FULL_SCREEN_STYLE;
  DWORD exStyle = FULL_SCREEN_EX_STYLE;
  if (gGlWindow.fullScreen && !ChangeDisplayMode(gGlWindow.width, gGlWindow.height, gGlWindow.colourBits)) {
    GameMessageBox(nullptr, Tr(Text::BoxDisplayModeFailed), Tr(Text::BoxStartErrorCaption), MB_ICONWARNING);
    gGlWindow.fullScreen = false;
  }
  if (!gGlWindow.fullScreen) {
    style = WINDOWED_STYLE;
    exStyle = WINDOWED_EX_STYLE;
    // The fallback after a refused mode change grows too, so its client area is the whole virtual screen.
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
  if (!CreateWindowWithContext(style, exStyle, rect)) {
    DestroyGLWin();
    return false;
  }
  gGlWindow.active = false;
  ResizeView(gGlWindow.width, gGlWindow.height);
  ShowCursor(FALSE);
  return true;
}

bool DestroyGLWin() {
  if (gGlWindow.window) {
    if (gGlWindow.deviceContext) {
      wglMakeCurrent(nullptr, nullptr);
      if (gGlWindow.renderingContext) {
        wglDeleteContext(gGlWindow.renderingContext);
        gGlWindow.renderingContext = nullptr;
      }
      ReleaseDC(gGlWindow.window, gGlWindow.deviceContext);
      gGlWindow.deviceContext = nullptr;
    }
    DestroyWindow(gGlWindow.window);
    gGlWindow.window = nullptr;
  }
  if (gGlWindow.fullScreen) ChangeDisplaySettingsA(nullptr, 0);
  ShowCursor(TRUE);
  return true;
}

void ResizeView(int32_t width, int32_t height) {
  if (height == 0) height = 1;
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Origin at the top left, y downwards, one unit per client pixel.
  glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
