// A window with its GL context, the images and GLInit, without WinMain: scene tests drive the frames themselves.
#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "gfx/bitmap_font.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"
#include "harness.h"

namespace harness {

bool OpenWindowedGame(bool& windowMade) { return OpenGame(false, windowMade); }

bool OpenGame(bool fullScreen, bool& windowMade) {
  gGlWindow.className = WINDOW_CLASS_NAME;
  gGlWindow.title = WINDOW_TITLE;
  gGlWindow.width = DISPLAY_MODE_WIDTH;
  gGlWindow.height = DISPLAY_MODE_HEIGHT;
  gGlWindow.colourBits = DISPLAY_MODE_COLOUR_BITS;
  gGlWindow.fullScreen = fullScreen;
  gGlWindow.wantFullScreen = fullScreen;
  windowMade = false;
  if (!LoadImageBank() || !RegisterWindowClass() || !CreateGLWin()) return false;
  windowMade = true;
  if (!GLInit()) return false;
  ShowWindow(gGlWindow.window, SW_SHOW);
  gGlWindow.active = true;
  return true;
}

void GlSceneTest::SetUp() {
  ResetGlobals();
  sandbox_.emplace(Options());
  ASSERT_TRUE(OpenWindowedGame(windowUp_)) << "the game's window, with images under " << DURNAVEL_DATA_DIR;
}

void GlSceneTest::TearDown() {
  if (windowUp_) {
    ReleaseGlResources();
    DestroyGLWin();
    UnregisterClassA(gGlWindow.className, gGlWindow.instance);
    windowUp_ = false;
  }
  DeleteShapeLists();
  DeleteFont();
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
