// A window with its GL context, the images and GLInit, without WinMain: scene tests drive the frames themselves.
#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "harness.h"

namespace harness {

bool OpenWindowedGame(bool& windowMade) { return OpenGame(false, windowMade); }

bool OpenGame(bool fullScreen, bool& windowMade) {
  windowMade = false;
  platform_test::ScriptMessageBoxes({});  // a box the start-up shows is logged, not put on the display
  if (!LoadResources()) return false;
  DescribeGameWindow(nullptr);
  ChooseFullScreen(fullScreen);
  if (!RegisterWindowClass()) return false;
  const WindowOpening opening = OpenGameWindow();
  windowMade = opening != WindowOpening::NO_WINDOW;
  return opening == WindowOpening::OPENED;
}

void GlSceneTest::SetUp() {
  sandbox_.emplace(Options());
  ASSERT_TRUE(OpenWindowedGame(windowUp_)) << "the game's window, with images under " << DURNAVEL_DATA_DIR;
}

void GlSceneTest::TearDown() {
  if (windowUp_) {
    CloseGameWindow();
    windowUp_ = false;
  }
  UnregisterClassA(gGlWindow.className, gGlWindow.instance);
  ResetGlobals();
  sandbox_.reset();
}

void GlSceneTest::Frame(uint32_t deltaMs) {
  harness::Frame(deltaMs);
  RenderScene();
}

void GlSceneTest::Frames(int count, uint32_t deltaMs) {
  for (int i = 0; i < count; ++i) Frame(deltaMs);
}

void GlSceneTest::Render() { RenderScene(); }

}  // namespace harness
