// Process start-up, the outer loop that builds one window per display mode, the message pump and the frame.
#include "app/shell.h"

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "net/net_session.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "text/language.h"

namespace {
void ReportStartFailure(Text text) {
  GameMessageBox(nullptr, Tr(text), Tr(Text::BoxStartErrorCaption), MB_ICONWARNING);
}

bool AskForWindowMode() {
  const int answer =
      GameMessageBox(nullptr, Tr(Text::BoxWindowModeQuestion), Tr(Text::BoxWindowModeCaption),
                     MB_ICONQUESTION | MB_YESNO);
  return answer == IDYES;
}

void RunFrame() {
  BeginFrame(GameTickCount());
  UpdateScene();
  EndFrameUpdate();
  RenderScene();
  SwapBuffers(gGlWindow.deviceContext);
}

// Runs until WM_QUIT reaches the game window: a quit or a display toggle.
void RunMessageLoop() {
  MSG message;
  for (;;) {
    if (PeekMessageA(&message, gGlWindow.window, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    } else if (gGlWindow.active) {
      // A network session reads the link while it waits, so that the lobby's round trips are the link's own.
      WaitForNextFrame(gFrameClock.frameStart, NetSessionActive() ? ServeNetBetweenFrames : nullptr);
      RunFrame();
    } else {
      WaitMessage();  // minimised: the frame clock stands still until a message arrives
    }
  }
}

// One window in one display mode, from creation to teardown. A window that cannot be made ends the outer loop.
void RunOneWindow() {
  switch (OpenGameWindow()) {
    case WindowOpening::NO_WINDOW:
      ReportStartFailure(Text::BoxWindowFailed);
      gGlWindow.keepRunning = false;
      return;
    case WindowOpening::NO_GL:
      ReportStartFailure(Text::BoxGlFailed);
      RequestQuit();
      break;
    case WindowOpening::OPENED:
      RunMessageLoop();
      break;
  }
  CloseGameWindow();
}
}  // namespace

void DescribeGameWindow(HINSTANCE instance) {
  gGlWindow.className = WINDOW_CLASS_NAME;
  gGlWindow.title = WINDOW_TITLE;
  gGlWindow.instance = instance;
  gGlWindow.width = gDisplaySettings.width;
  gGlWindow.height = gDisplaySettings.height;
  gGlWindow.colourBits = gDisplaySettings.colourBits;
}

void ChooseFullScreen(bool fullScreen) {
  gGlWindow.fullScreen = fullScreen;
  gGlWindow.wantFullScreen = fullScreen;
}

WindowOpening OpenGameWindow() {
  gGlWindow.fullScreen = gGlWindow.wantFullScreen;
  if (!CreateGLWin()) return WindowOpening::NO_WINDOW;
  if (!GLInit()) return WindowOpening::NO_GL;
  ShowWindow(gGlWindow.window, SW_SHOW);
  gGlWindow.active = true;
  return WindowOpening::OPENED;
}

void CloseGameWindow() {
  ReleaseGlResources();
  DestroyGLWin();
}

void RequestQuit() {
  // To the window, not the thread: the pump only takes the game window's messages.
  PostMessageA(gGlWindow.window, WM_QUIT, 0, 0);
  gGlWindow.keepRunning = false;
}

void RequestDisplayToggle() { PostMessageA(gGlWindow.window, WM_TOGGLE_DISPLAY, 0, 0); }

void PresentFrame() { SwapBuffers(gGlWindow.deviceContext); }

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  if (!LoadResources()) {
    ReportStartFailure(Text::BoxStartFailed);
    return EXIT_START_FAILED;
  }
  DescribeGameWindow(instance);
  ChooseFullScreen(!AskForWindowMode());
  if (!RegisterWindowClass()) {
    ReportStartFailure(Text::BoxWindowClassFailed);
    ReleaseResources();
    return EXIT_START_FAILED;
  }
  SeedRandom(GameTickCount());
  gGlWindow.keepRunning = true;
  do {
    RunOneWindow();
  } while (gGlWindow.keepRunning);
  UnregisterClassA(gGlWindow.className, gGlWindow.instance);
  ReleaseResources();
  return EXIT_NORMAL;
}
