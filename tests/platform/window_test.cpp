// The window as the X server sees it, the display-mode answers, the class table and the start-up failure points.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/picture_options.h"
#include "platform/sdl/window_registry.h"
#include "platform_fixture.h"
#include "x_tools.h"

namespace platform_testing {
namespace {

using platform_test::CurrentWindow;
using platform_test::FailPoint;

// Drives the window layer through the game's Win32-style calls and compares its own account, from
// CurrentWindow, with what SDL and the X server's tools report. The tests cover captioned windows
// and their scale, full-screen popups, the class table and forced failures. An accepted
// ChangeDisplaySettingsA call is state that lasts: popups made after it are full screen until the
// call with a null mode. PlatformTest resets the layer around each test.
constexpr DWORD WINDOWED_STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Only members flagged in dmFields count as given, which is how a test below asks for a mode
// without a height.
DEVMODEA GameDisplayMode() {
  DEVMODEA mode{};
  mode.dmSize = sizeof(mode);
  mode.dmPelsWidth = CLIENT_WIDTH;
  mode.dmPelsHeight = CLIENT_HEIGHT;
  mode.dmBitsPerPel = 16;
  mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
  return mode;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using WindowTest = PlatformTest;

// A popup made and shown while full screen is accepted: it must be full screen with the game's client area.
HWND ShowFullScreenPopup() {
  // The caller must have had a display mode accepted first; with the desktop mode in force the
  // same style gives an ordinary popup and the checks below fail.
  HWND popup = CreateTestWindow(WS_POPUP);
  if (popup == nullptr) return nullptr;
  ShowWindow(popup, SW_SHOW);
  const platform_test::WindowInfo info = CurrentWindow();
  EXPECT_TRUE(info.fullScreen);
  EXPECT_EQ(info.clientWidth, CLIENT_WIDTH);
  EXPECT_EQ(info.clientHeight, CLIENT_HEIGHT);
  return popup;
}

TEST_F(WindowTest, CaptionedWindowOpensAtTheChosenScaleKeepsTheAskedClientAreaAndStaysHiddenUntilShown) {
  RECT rect{0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
  ASSERT_TRUE(AdjustWindowRectEx(&rect, WINDOWED_STYLE, FALSE, WS_EX_APPWINDOW | WS_EX_WINDOWEDGE));
  // Has to come before the window is made. At scale 2 the 640 by 480 picture gets a window of 1280
  // by 960, while the client area the game sees stays 640 by 480.
  platform::SetWindowScale(2);
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);

  const platform_test::WindowInfo hidden = CurrentWindow();
  EXPECT_TRUE(hidden.exists);
  EXPECT_FALSE(hidden.visible);
  EXPECT_FALSE(hidden.fullScreen);
  EXPECT_TRUE(hidden.resizable);
  EXPECT_EQ(hidden.clientWidth, CLIENT_WIDTH);
  EXPECT_EQ(hidden.clientHeight, CLIENT_HEIGHT);
  EXPECT_EQ(hidden.windowWidth, 2 * CLIENT_WIDTH);
  EXPECT_EQ(hidden.windowHeight, 2 * CLIENT_HEIGHT);
  EXPECT_EQ(hidden.title, WindowTitle());
  // Kept as text because it is needed again after DestroyWindow, when the handle can no longer be
  // used to look it up.
  const std::string windowId = XWindowId(window);
  const std::string hiddenInfo = XWindowInfoById(windowId);
  EXPECT_TRUE(Contains(hiddenInfo, "Width: 1280")) << hiddenInfo;
  EXPECT_TRUE(Contains(hiddenInfo, "Height: 960")) << hiddenInfo;
  EXPECT_TRUE(Contains(hiddenInfo, "IsUnMapped")) << hiddenInfo;
  // The player may resize and maximise it, down to a quarter of the picture.
  const std::string hints = CommandOutput("xprop -id " + windowId + " WM_NORMAL_HINTS");
  EXPECT_FALSE(Contains(hints, "maximum size")) << hints;
  EXPECT_TRUE(Contains(hints, "minimum size: 320 by 240")) << hints;
  // The generator's icon for the title bar and the task switcher.
  const std::string icon = CommandOutput("xprop -id " + windowId + " _NET_WM_ICON");
  EXPECT_TRUE(Contains(icon, "Icon (64 x 64)")) << icon.substr(0, 200);

  // ShowWindow returns whether the window was visible before, so FALSE is the right answer for a
  // first showing.
  EXPECT_FALSE(ShowWindow(window, SW_SHOW));
  EXPECT_TRUE(CurrentWindow().visible);
  // The X server maps the window in its own time, so the state is waited for and not read just
  // once.
  EXPECT_TRUE(Contains(WaitForWindowInfo(windowId, "IsViewable"), "IsViewable"));

  EXPECT_TRUE(DestroyWindow(window));
  EXPECT_FALSE(CurrentWindow().exists);
  // Empty output means that the X server no longer knows the window either.
  EXPECT_EQ(XWindowInfoById(windowId), "");
}

// As after F1 to full screen and back: the new captioned window has the size and place the player gave the old one.
TEST_F(WindowTest, ACaptionedWindowMadeAgainTakesThePlaceAndSizeTheLastOneWasLeftAt) {
  // At scale 1 a new window would be 640 by 480, so the 900 by 700 found later can only be the
  // size that was remembered.
  platform::SetWindowScale(1);
  HWND first = CreateTestWindow();
  ASSERT_NE(first, nullptr);
  ShowWindow(first, SW_SHOW);
  SDL_Window* sdlWindow = platform::FindWindow(first)->sdlWindow;
  SDL_SetWindowSize(sdlWindow, 900, 700);
  SDL_SetWindowPosition(sdlWindow, 40, 30);
  SDL_Rect left{};
  // Read back because a window manager may not place the window at exactly 40, 30; the new window
  // is compared with where the old one really was.
  SDL_GetWindowPosition(sdlWindow, &left.x, &left.y);
  DestroyWindow(first);
  DEVMODEA mode = GameDisplayMode();
  ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  // The full-screen popup comes and goes in between and must not replace the remembered place and
  // size with its own.
  DestroyWindow(ShowFullScreenPopup());
  // A null mode returns to the desktop's, so that the next window is not made full screen.
  ChangeDisplaySettingsA(nullptr, 0);

  HWND again = CreateTestWindow();
  ASSERT_NE(again, nullptr);
  ShowWindow(again, SW_SHOW);
  const platform_test::WindowInfo info = CurrentWindow();
  EXPECT_EQ(info.windowWidth, 900);
  EXPECT_EQ(info.windowHeight, 700);
  EXPECT_EQ(info.clientWidth, CLIENT_WIDTH) << "the game still draws its own picture";
  SDL_Rect place{};
  SDL_GetWindowPosition(platform::FindWindow(again)->sdlWindow, &place.x, &place.y);
  EXPECT_EQ(place.x, left.x);
  EXPECT_EQ(place.y, left.y);
  DestroyWindow(again);
}

TEST_F(WindowTest, FullScreenIsAcceptedWithoutAModeChangeAndCoversTheDisplayAtItsOwnResolution) {
  ASSERT_NE(CreateTestWindow(), nullptr);  // brings up the display
  SDL_DisplayMode desktop{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);

  DEVMODEA mode = GameDisplayMode();
  // Height and colour depth still hold values but are no longer flagged, so they count as not
  // given.
  mode.dmFields = DM_PELSWIDTH;
  EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_FAILED) << "no height given";
  mode = GameDisplayMode();
  ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  HWND popup = ShowFullScreenPopup();
  ASSERT_NE(popup, nullptr);
  const platform_test::WindowInfo fullScreen = CurrentWindow();
  // The window covers the desktop, whatever its size, while ShowFullScreenPopup has checked that
  // the client area is still 640 by 480.
  EXPECT_EQ(fullScreen.windowWidth, desktop.w);
  EXPECT_EQ(fullScreen.windowHeight, desktop.h);
  const std::string info = XWindowInfoById(XWindowId(popup));
  EXPECT_TRUE(Contains(info, "Width: " + std::to_string(desktop.w))) << info;
  EXPECT_TRUE(Contains(info, "Height: " + std::to_string(desktop.h))) << info;
  SDL_DisplayMode current{};
  ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &current), 0);
  EXPECT_EQ(current.w, desktop.w) << "the display keeps its mode";
  EXPECT_EQ(current.h, desktop.h);
  EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
}

TEST_F(WindowTest, AcceptedModeMakesTheNextPopupFullScreenUntilTheDesktopModeIsRestored) {
  // The same request is made twice, first with refusal forced and then with acceptance, so the
  // answer depends on the hook and not on the machine's display.
  platform_test::ForceDisplayModeResult(false);
  DEVMODEA mode = GameDisplayMode();
  EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_FAILED);

  platform_test::ForceDisplayModeResult(true);
  ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  HWND popup = ShowFullScreenPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Contains(XWindowInfoById(XWindowId(popup)), "Absolute upper-left X:  0"));
  DestroyWindow(popup);

  ChangeDisplaySettingsA(nullptr, 0);
  // The style is the same as the full-screen popup's; only the restored desktop mode makes the
  // difference.
  ASSERT_NE(CreateTestWindow(WS_POPUP), nullptr);
  EXPECT_FALSE(CurrentWindow().fullScreen);
}

TEST_F(WindowTest, ClassProcedureReceivesDispatchedMessagesUntilTheClassIsGone) {
  HWND window = CreateTestWindow();
  ASSERT_NE(window, nullptr);
  WNDCLASSEXA duplicate{};
  duplicate.lpfnWndProc = RecordingWindowProc;
  duplicate.lpszClassName = "testclass";  // class names compare without case
  // Registering a name already in the table returns 0; CreateTestWindow has registered it as
  // "TestClass".
  EXPECT_EQ(RegisterClassExA(&duplicate), 0);

  // Numbers from WM_USER up are left to programs, so the system does not send this one by itself.
  const MSG message{window, WM_USER + 7, 1, 2, 0, {0, 0}};
  DispatchMessageA(&message);
  // Exactly one entry also shows that creating the window did not call the procedure. It is an
  // ASSERT because the lines below index the list.
  ASSERT_EQ(DispatchedMessages().size(), 1u);
  EXPECT_EQ(DispatchedMessages()[0].message, WM_USER + 7u);
  EXPECT_EQ(DispatchedMessages()[0].hwnd, window);

  // Windows refuses to unregister a class that still has a window, so the window goes first.
  DestroyWindow(window);
  EXPECT_TRUE(UnregisterClassA(CLASS_NAME, nullptr));
  // The second attempt finds no class of that name any more, and creating a window from it fails
  // as well.
  EXPECT_FALSE(UnregisterClassA(CLASS_NAME, nullptr));
  EXPECT_EQ(CreateWindowExA(0, CLASS_NAME, WindowTitle(), WINDOWED_STYLE, 0, 0, CLIENT_WIDTH, CLIENT_HEIGHT, nullptr,
                            nullptr, nullptr, nullptr),
            nullptr);
}

// Runs the game's creation sequence and names the first step that failed ("" when all succeeded).
std::string FirstFailingStep() {
  // The steps are written out rather than taken from CreateTestWindow, whose null result would not
  // tell which of them failed. Each needs the result of the one before, so the first failure ends
  // the sequence.
  WNDCLASSEXA windowClass{};
  windowClass.lpfnWndProc = RecordingWindowProc;
  windowClass.lpszClassName = CLASS_NAME;
  if (RegisterClassExA(&windowClass) == 0) return "RegisterClass";
  HWND window = CreateWindowExA(0, CLASS_NAME, WindowTitle(), WINDOWED_STYLE, CW_USEDEFAULT, CW_USEDEFAULT,
                                CLIENT_WIDTH, CLIENT_HEIGHT, nullptr, nullptr, nullptr, nullptr);
  if (window == nullptr) return "CreateWindow";
  HDC deviceContext = GetDC(window);
  if (deviceContext == nullptr) return "GetDC";
  const PIXELFORMATDESCRIPTOR format = GamePixelFormat();
  const int formatId = ChoosePixelFormat(deviceContext, &format);
  if (formatId == 0) return "ChoosePixelFormat";
  if (!SetPixelFormat(deviceContext, formatId, &format)) return "SetPixelFormat";
  HGLRC context = wglCreateContext(deviceContext);
  if (context == nullptr) return "CreateContext";
  if (!wglMakeCurrent(deviceContext, context)) return "MakeCurrent";
  return "";
}

TEST_F(WindowTest, EachFailurePointFailsItsOwnCallUntilCleared) {
  const std::pair<FailPoint, std::string> points[] = {
      {FailPoint::RegisterClass, "RegisterClass"},   {FailPoint::CreateWindow, "CreateWindow"},
      {FailPoint::GetDC, "GetDC"},                   {FailPoint::ChoosePixelFormat, "ChoosePixelFormat"},
      {FailPoint::SetPixelFormat, "SetPixelFormat"}, {FailPoint::CreateContext, "CreateContext"},
      {FailPoint::MakeCurrent, "MakeCurrent"},
  };
  for (const auto& [point, step] : points) {
    // A fresh layer for each point: the class registered in the round before would otherwise make
    // RegisterClassExA return 0 and hide the step under test.
    platform_test::ResetPlatform();
    platform_test::SetFailure(point, true);
    // The name must match exactly, so a point that made an earlier or a later call fail would be
    // noticed.
    EXPECT_EQ(FirstFailingStep(), step);
    platform_test::ResetPlatform();
    platform_test::SetFailure(point, true);
    // Switched on and off again, so the run below tests the clearing itself; an empty name means
    // that all seven steps succeeded.
    platform_test::SetFailure(point, false);
    EXPECT_EQ(FirstFailingStep(), "") << step;
  }
}

}  // namespace
}  // namespace platform_testing
