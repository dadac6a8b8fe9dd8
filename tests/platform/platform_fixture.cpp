// Shared set-up for the platform tests.
#include "platform_fixture.h"

#include <unistd.h>

namespace platform_testing {

// Makes test windows through the Win32-style calls, with or without a current GL context, and
// keeps a record of what their window procedure is called with. MakeCurrentGlWindow builds on
// CreateTestWindow, which registers RecordingWindowProc and sets the format from GamePixelFormat.
// That procedure appends to the one list behind DispatchedMessages, which SetUp empties, while
// TakeMessages removes waiting messages without dispatching them.
const char* WindowTitle() {
  static const std::string title = "Durnavel test window " + std::to_string(getpid());
  return title.c_str();
}

std::vector<MSG>& DispatchedMessages() {
  static std::vector<MSG> messages;
  return messages;
}

LRESULT CALLBACK RecordingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DispatchedMessages().push_back({window, message, wParam, lParam, 0, {0, 0}});
  return DefWindowProcA(window, message, wParam, lParam);
}

PIXELFORMATDESCRIPTOR GamePixelFormat() {
  PIXELFORMATDESCRIPTOR format{};
  format.nSize = sizeof(format);
  format.nVersion = 1;
  format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  format.iPixelType = PFD_TYPE_RGBA;
  format.cColorBits = 16;
  format.cDepthBits = 16;
  format.iLayerType = PFD_MAIN_PLANE;
  return format;
}

HWND CreateTestWindow(DWORD style) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = RecordingWindowProc;
  windowClass.lpszClassName = CLASS_NAME;
  // The result is not checked, so a second call in one test, when the class is already registered,
  // still goes on to create its window.
  RegisterClassExA(&windowClass);
  HWND window = CreateWindowExA(0, CLASS_NAME, WindowTitle(), style, CW_USEDEFAULT, CW_USEDEFAULT, CLIENT_WIDTH,
                                CLIENT_HEIGHT, nullptr, nullptr, nullptr, nullptr);
  if (window == nullptr) return nullptr;
  HDC deviceContext = GetDC(window);
  const PIXELFORMATDESCRIPTOR format = GamePixelFormat();
  if (!SetPixelFormat(deviceContext, ChoosePixelFormat(deviceContext, &format), &format)) return nullptr;
  return window;
}

GlWindowParts MakeCurrentGlWindow() {
  GlWindowParts parts;
  parts.window = CreateTestWindow();
  if (parts.window == nullptr) return parts;
  parts.deviceContext = GetDC(parts.window);
  parts.context = wglCreateContext(parts.deviceContext);
  // A context that cannot be made current is reported as null too, so callers can judge the whole
  // chain by this one field.
  if (parts.context != nullptr && !wglMakeCurrent(parts.deviceContext, parts.context)) parts.context = nullptr;
  return parts;
}

std::vector<MSG> TakeMessages(HWND window) {
  std::vector<MSG> messages;
  MSG message;
  while (PeekMessageA(&message, window, 0, 0, PM_REMOVE)) messages.push_back(message);
  return messages;
}

void PlatformTest::SetUp() {
  platform_test::ResetPlatform();
  // The list is static and outlives a test; clearing it after the reset also drops anything
  // recorded during the reset.
  DispatchedMessages().clear();
}

void PlatformTest::TearDown() { platform_test::ResetPlatform(); }

}  // namespace platform_testing
