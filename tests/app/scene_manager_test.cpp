// Forward switches, the way back from a scene, and what the manager runs at each frame.
#include "app/scene_manager.h"

#include <gtest/gtest.h>

#include "harness/harness.h"

namespace {

class Scenes : public harness::HeadlessTest {};

TEST_F(Scenes, SwitchesRecordThePreviousSceneAndBackReturnsToIt) {
  struct Step {
    int32_t request;
    int32_t current;
    int32_t previous;
  };
  const Step road[] = {
      {SCENE_MAIN_MENU, SCENE_MAIN_MENU, SCENE_NONE},
      {SCENE_VERSUS, SCENE_VERSUS, SCENE_MAIN_MENU},
      {SCENE_SETTINGS, SCENE_SETTINGS, SCENE_VERSUS},
      {SCENE_BACK, SCENE_VERSUS, SCENE_VERSUS},  // back leaves previous alone...
      {SCENE_BACK, SCENE_VERSUS, SCENE_VERSUS},  // ...so a second back stays where it is
      {SCENE_MAIN_MENU, SCENE_MAIN_MENU, SCENE_VERSUS},
      {SCENE_MAIN_MENU, SCENE_MAIN_MENU, SCENE_MAIN_MENU},
  };
  for (const Step& step : road) {
    SCOPED_TRACE(step.request);
    EXPECT_TRUE(SwitchScene(step.request));
    EXPECT_EQ(gSceneManager.current, step.current);
    EXPECT_EQ(gSceneManager.previous, step.previous);
  }
}

TEST_F(Scenes, BackBeforeAnyForwardSwitchLandsOnNoScene) {
  SwitchScene(SCENE_BACK);
  EXPECT_EQ(gSceneManager.current, SCENE_NONE);
  harness::Frame();  // no scene: the frame runs the hot keys only
}

TEST_F(Scenes, UpdateRunsTheHotKeysBeforeTheScene) {
  harness::Key(VK_F3, true);
  harness::Frame();
  EXPECT_TRUE(gSceneManager.showMouseCoords);
}

}  // namespace
