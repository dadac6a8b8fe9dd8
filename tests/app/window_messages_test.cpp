// The window procedure's own rows: sizing, closing and the display toggle, seen through the window record.
#include <gtest/gtest.h>

#include "app/gl_window.h"
#include "harness/harness.h"

namespace {

class WindowMessages : public harness::HeadlessTest {};

TEST_F(WindowMessages, SizingStartsAndStopsTheFrames) {
  struct Case {
    WPARAM kind;
    bool activeBefore;
    bool activeAfter;
  };
  const Case cases[] = {
      {SIZE_MINIMIZED, true, false},
      {SIZE_RESTORED, false, true},
      {SIZE_MAXIMIZED, false, true},
      {3, false, false},  // SIZE_MAXSHOW and the like change nothing
  };
  for (const Case& c : cases) {
    gGlWindow.active = c.activeBefore;
    EXPECT_EQ(WndProc(nullptr, WM_SIZE, c.kind, MAKELPARAM(640, 480)), 0);
    EXPECT_EQ(gGlWindow.active, c.activeAfter) << "size kind " << c.kind;
  }
}

TEST_F(WindowMessages, CloseAsksToQuitAndTheToggleOnlyFlipsTheWantedMode) {
  gGlWindow.keepRunning = true;
  WndProc(nullptr, WM_TOGGLE_DISPLAY, 0, 0);
  EXPECT_TRUE(gGlWindow.wantFullScreen);
  EXPECT_TRUE(gGlWindow.keepRunning);
  WndProc(nullptr, WM_TOGGLE_DISPLAY, 0, 0);
  EXPECT_FALSE(gGlWindow.wantFullScreen);
  EXPECT_EQ(WndProc(nullptr, WM_CLOSE, 0, 0), 0);
  EXPECT_FALSE(gGlWindow.keepRunning);
}

}  // namespace
