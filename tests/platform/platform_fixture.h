// Shared set-up for the platform tests: a fresh layer per test and the game's way of making a GL window.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_hooks.h"

namespace platform_testing {

constexpr int CLIENT_WIDTH = 640;
constexpr int CLIENT_HEIGHT = 480;
inline constexpr const char* CLASS_NAME = "TestClass";

// Unique to the process, because tests run side by side on one X display and are found there by title.
const char* WindowTitle();

// Every message the test window procedure was called with.
std::vector<MSG>& DispatchedMessages();
LRESULT CALLBACK RecordingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The game's pixel format: double-buffered RGBA, 16 colour bits, 16 depth bits.
PIXELFORMATDESCRIPTOR GamePixelFormat();

// Registers the test class and creates a captioned window (or a popup), with its pixel format set, but not shown.
HWND CreateTestWindow(DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);

struct GlWindowParts {
  HWND window = nullptr;
  HDC deviceContext = nullptr;
  HGLRC context = nullptr;  // null when any step failed
};

// A test window with a GL context current on it, as the game makes them.
GlWindowParts MakeCurrentGlWindow();

// Every message waiting for the window, taken one by one as the game's loop does.
std::vector<MSG> TakeMessages(HWND window);

class PlatformTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace platform_testing
