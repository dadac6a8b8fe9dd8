// The global hot keys as every frame's update sees them: latched toggles, and F5 that asks to quit while held.
#include <gtest/gtest.h>

#include "app/gl_window.h"
#include "app/input_state.h"
#include "app/scene_manager.h"
#include "harness/harness.h"

namespace {

// Key messages only change the input state, and the hot keys act on it in the frame's update, so
// the tests run a frame between a key change and the check of its effect.
class HotKeys : public harness::HeadlessTest {};

TEST_F(HotKeys, OverlayTogglesActOncePerPress) {
  struct Case {
    int key;
    bool* flag;
  };
  // Two separate presses bring each flag back to false, the value it has to start from.
  for (const Case& c : {Case{VK_F2, &gSceneManager.showFps}, Case{VK_F3, &gSceneManager.showMouseCoords}}) {
    SCOPED_TRACE(c.key);
    harness::Key(c.key, true);
    harness::Frame();
    harness::Frame();
    harness::Key(c.key, true);  // auto-repeat
    harness::Frame();
    EXPECT_TRUE(*c.flag) << "held: toggled once";
    harness::Key(c.key, false);
    harness::Frame();
    harness::Key(c.key, true);
    harness::Frame();
    EXPECT_FALSE(*c.flag) << "pressed again: toggled back";
    harness::Key(c.key, false);
  }
}

TEST_F(HotKeys, HeldF5AsksToQuitEveryFrameWithoutLatching) {
  harness::Key(VK_F5, true);
  for (int frame = 0; frame < 3; ++frame) {
    // Set again before each frame, because the false left by the first one would otherwise satisfy
    // the later checks.
    gGlWindow.keepRunning = true;
    harness::Frame();
    EXPECT_FALSE(gGlWindow.keepRunning) << "frame " << frame;
  }
  EXPECT_FALSE(gInputState.keyLatch[VK_F5]);
}

TEST_F(HotKeys, F1LatchesLikeTheOverlayKeys) {
  harness::Key(VK_F1, true);
  harness::Frame();
  // The key is still held here; its release is what clears the latch.
  EXPECT_TRUE(gInputState.keyLatch[VK_F1]);
}

}  // namespace
