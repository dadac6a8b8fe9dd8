// The versus screen's mark for two human profiles that share a key, and that such a match can still be started.
#include <gtest/gtest.h>

#include "app/scene_manager.h"
#include "gfx/colour.h"
#include "harness/harness.h"
#include "match/match.h"
#include "profiles/profile_store.h"
#include "ui/versus_scene.h"

using namespace harness;

namespace {

constexpr int32_t ARROWS[KEY_SLOT_COUNT] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RCONTROL};
constexpr int32_t WASD[KEY_SLOT_COUNT] = {'W', 'S', 'A', 'D', VK_LCONTROL};
constexpr Rgb MARK_COLOUR = {250, 188, 44};

class SameKeysMarkTest : public GlSceneTest {
 protected:
  // Slot 2 with the arrows and slot 3 with W, S, A, D, then each key a case gives.
  static void PickProfiles(int32_t red, int32_t blue) {
    SwitchScene(SCENE_VERSUS);
    gVersusScene.redPicker.current = red;
    gVersusScene.bluePicker.current = blue;
  }

  static void AddPlayer(const char* nickname, const int32_t keys[KEY_SLOT_COUNT]) {
    const char* const names[KEY_SLOT_COUNT] = {"", "", "", "", ""};
    CreateProfile(nickname, keys, names, 2);
  }

  // Some pixel of the mark's colour where the mark is written.
  static bool MarkShown() {
    for (int32_t y = 330; y < 345; ++y) {
      for (int32_t x = 440; x < 640; ++x) {
        if (Near(PixelAt(x, y), MARK_COLOUR, 20)) return true;
      }
    }
    return false;
  }
};

TEST_F(SameKeysMarkTest, MarksTwoHumanProfilesThatShareAKey) {
  struct Case {
    const char* what;
    int32_t blueFire;  // the fire key of slot 3
    int32_t red;
    int32_t blue;
    bool marked;
  };
  const Case cases[] = {
      {"arrows against W, S, A, D", VK_LCONTROL, 2, 3, false},
      {"both fire with Right Ctrl", VK_RCONTROL, 2, 3, true},
      {"either Ctrl against Right Ctrl", VK_CONTROL, 2, 3, true},
      {"Up as fire against the arrows", VK_UP, 3, 2, true},
      {"the computer has no keys", VK_RCONTROL, 0, 2, false},
      {"one profile on both sides", VK_LCONTROL, 2, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gProfileStore.count = BUILTIN_PROFILES;
    AddPlayer("sipky", ARROWS);
    AddPlayer("wasd", WASD);
    gProfileStore.profiles[3].keys[KEY_FIRE] = c.blueFire;
    PickProfiles(c.red, c.blue);
    Frames(60);
    EXPECT_EQ(gVersusScene.PicksShareAKey(), c.marked);
    EXPECT_EQ(MarkShown(), c.marked);
  }
}

TEST_F(SameKeysMarkTest, AMarkedMatchStillStarts) {
  AddPlayer("sipky", ARROWS);
  AddPlayer("tiez sipky", ARROWS);
  PickProfiles(2, 3);
  Frames(60);
  EXPECT_TRUE(MarkShown());
  SaveScreenshot("versus_same_keys");
  Click(versus::PLAY);
  EXPECT_EQ(gSceneManager.current, SCENE_MATCH);
  EXPECT_EQ(gProfileStore.playerSlot[RED_PLAYER], 2);
  EXPECT_EQ(gProfileStore.playerSlot[BLUE_PLAYER], 3);
}

}  // namespace
