// The versus screen: stepping the pickers, the "Play !!" rule and hand-over, the other buttons and the rings.
#include <gtest/gtest.h>

#include "harness/harness.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "platform/test_hooks.h"
#include "profiles/profile_store.h"
#include "ui/ring_animation.h"
#include "ui/versus_scene.h"

using namespace harness;

namespace {

// Checks the versus screen and the ring animation by calling them directly: a test sends pointer
// input, calls Update once per frame, then reads the scene's fields and the global stores. SetUp
// builds the profiles, enters the scene and drops the sounds of that entry, so counted effects
// come from the test's own steps. The buttons slide in after Enter, so tests that press them call
// SlideButtonsIn first. Scene, profiles and input are globals, which is why cases that click start
// over before the next one. The ring tests use a local ring and only the frame clock.
class VersusTest : public testing::Test {
 protected:
  void SetUp() override { StartWithUserProfiles(3); }

  // Setting the count back to the built-in profiles drops whatever loading found, so the added
  // profiles start right behind them. ForgetEffects must stay last, or sounds of Enter would be
  // counted. Tests may call this again in mid-test for a fresh start.
  void StartWithUserProfiles(int32_t userProfiles) {
    ResetGlobals();
    LoadProfiles();
    gProfileStore.count = BUILTIN_PROFILES;
    AddUserProfiles(userProfiles);
    SetFrameDelta(20);
    gSceneManager.current = SCENE_VERSUS;
    versus().Enter();
    ForgetEffects();
  }

  // The name may equal that of the versus namespace because lookup before "::" ignores functions.
  static VersusScene& versus() { return gVersusScene; }

  static void Frame() { versus().Update(); }

  // Takes two frames: the first sees the button down, the second sees it up, so the next Click is
  // a new press.
  static void Click(Point at) {
    PressLeft(at);
    Frame();
    ReleaseLeft(at);
    Frame();
  }

  // The first long frame carries the slides to their end or past it, and the second runs with the
  // buttons at rest. The usual 20 ms delta is then put back for the test.
  static void SlideButtonsIn() {
    SetFrameDelta(1000);
    Frame();
    Frame();
    SetFrameDelta(20);
  }
};

TEST_F(VersusTest, EntryShowsTheFirstBuiltInProfileOnBothSidesAndGreysPlay) {
  // A slot other than 0 is set by hand so that the second Enter has something to reset.
  versus().redPicker.current = 3;
  versus().Enter();
  EXPECT_EQ(versus().redPicker.current, 0);
  EXPECT_EQ(versus().bluePicker.current, 0);
  Frame();
  EXPECT_FALSE(versus().playButton.enabled);
  // SetUp forgot the sounds of its own entry, so these three come from the second Enter and its
  // first frame.
  EXPECT_EQ(CountEffect(SFX_SWISH_IN), 3);
}

TEST_F(VersusTest, PickersWrapAroundTheProfilesInUse) {
  struct Case {
    int32_t userProfiles;
    int32_t from;
    Point arrow;
    int32_t to;
  };
  // Three user profiles and two built-in ones fill slots 0 to 4, so left from 0 gives 4 and right
  // from 4 gives 0. Without user profiles only slots 0 and 1 remain, and left from 0 gives 1.
  const Case cases[] = {
      {3, 0, versus::RED_LEFT_ARROW, 4}, {3, 4, versus::RED_RIGHT_ARROW, 0}, {3, 2, versus::RED_RIGHT_ARROW, 3},
      {3, 2, versus::RED_LEFT_ARROW, 1}, {0, 0, versus::RED_LEFT_ARROW, 1},  {0, 1, versus::RED_RIGHT_ARROW, 0},
  };
  for (const Case& c : cases) {
    StartWithUserProfiles(c.userProfiles);
    versus().redPicker.current = c.from;
    Click(c.arrow);
    EXPECT_EQ(versus().redPicker.current, c.to) << c.userProfiles << " profiles, from " << c.from;
    EXPECT_EQ(versus().bluePicker.current, 0);
    EXPECT_EQ(CountEffect(SFX_SWISH_LOCK), 1);
  }
}

TEST_F(VersusTest, HoldingOverAnArrowStepsOnce) {
  PressLeft(versus::BLUE_RIGHT_ARROW);
  // Ten frames with the button down still give one step, from 0 to 1; only the second press
  // reaches 2.
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_EQ(versus().bluePicker.current, 1);
  ReleaseLeft(versus::BLUE_RIGHT_ARROW);
  Frame();
  PressLeft(versus::BLUE_RIGHT_ARROW);
  Frame();
  EXPECT_EQ(versus().bluePicker.current, 2);
  EXPECT_EQ(CountEffect(SFX_SWISH_LOCK), 2);
}

TEST_F(VersusTest, ArrowZonesAndHover) {
  struct Case {
    int32_t x, y;
    bool left, right, picker;
  };
  // The left arrow covers x 60 to 110 and the right one x 210 to 260, both y 145 to 170 with the
  // edges inside. The other points lie one unit outside: 111, 144 and 171 miss the arrows but stay
  // on the picker, while 261 leaves the picker too.
  const Case cases[] = {
      {60, 145, true, false, true},    {110, 170, true, false, true}, {111, 160, false, false, true},
      {210, 145, false, true, true},   {260, 170, false, true, true}, {150, 144, false, false, true},
      {60, 171, false, false, true},   {261, 160, false, false, false},
  };
  for (const Case& c : cases) {
    MoveMouse({c.x, c.y});
    Frame();
    const ProfilePicker& red = versus().redPicker;
    EXPECT_EQ(red.leftHover != 0, c.left) << c.x << "," << c.y;
    EXPECT_EQ(red.rightHover != 0, c.right) << c.x << "," << c.y;
    EXPECT_EQ(red.hover != 0, c.picker) << c.x << "," << c.y;
  }
  EXPECT_EQ(CountEffect(SFX_MOUSE_OVER), 0) << "pickers greet the pointer silently";
}

TEST_F(VersusTest, PlayIsOfferedOnlyForTwoDifferentProfiles) {
  // With the buttons at rest, the refused press at the end can only be due to the greyed button,
  // not to a slide.
  SlideButtonsIn();
  EXPECT_FALSE(versus().playButton.enabled);
  // Press and release are sent apart here to look between the two frames: in the first the rule
  // still sees slots 0 and 0, then red moves to 1, and the second frame sees 1 and 0.
  PressLeft(versus::RED_RIGHT_ARROW);
  Frame();
  EXPECT_FALSE(versus().playButton.enabled) << "the pickers move after the rule is evaluated";
  ReleaseLeft(versus::RED_RIGHT_ARROW);
  Frame();
  EXPECT_TRUE(versus().playButton.enabled);
  Click(versus::BLUE_RIGHT_ARROW);
  Frame();
  EXPECT_FALSE(versus().playButton.enabled) << "both sides on slot 1";
  PressLeft(versus::PLAY);
  Frame();
  EXPECT_EQ(gSceneManager.current, SCENE_VERSUS);
}

TEST_F(VersusTest, PlayHandsTheChosenProfilesToTheMatch) {
  SlideButtonsIn();
  versus().redPicker.current = 3;
  versus().bluePicker.current = 1;
  // Slots set by hand count only once a frame has evaluated the rule; without this one the press
  // would meet a greyed button.
  Frame();
  // Copied before the press, so the comparison is with the profiles as they stood when Play was
  // clicked.
  Profile expectedRed = gProfileStore.profiles[3];
  Profile expectedBlue = gProfileStore.profiles[1];
  PressLeft(versus::PLAY);
  Frame();
  EXPECT_EQ(std::memcmp(&gProfileStore.players[0], &expectedRed, sizeof(Profile)), 0);
  EXPECT_EQ(std::memcmp(&gProfileStore.players[1], &expectedBlue, sizeof(Profile)), 0);
  EXPECT_EQ(gProfileStore.playerSlot[0], 3);
  EXPECT_EQ(gProfileStore.playerSlot[1], 1);
  EXPECT_EQ(gSceneManager.current, SCENE_MATCH);
}

TEST_F(VersusTest, CancelAndProfilSetLeaveTheScreen) {
  struct Case {
    Point button;
    int32_t scene;
  };
  const Case cases[] = {{versus::CANCEL, SCENE_MAIN_MENU}, {versus::PROFILES_BUTTON, SCENE_SETTINGS}};
  for (const Case& c : cases) {
    // The previous case left the screen with the button still held, so the scene and the input
    // start over.
    SetUp();
    SlideButtonsIn();
    PressLeft(c.button);
    Frame();
    EXPECT_EQ(gSceneManager.current, c.scene) << c.scene;
  }
}

// The settings screen's "OK" comes back through SCENE_BACK, which enters the versus screen afresh.
TEST_F(VersusTest, ProfileCreatedInTheEditorIsOfferedOnReturn) {
  SlideButtonsIn();
  PressLeft(versus::PROFILES_BUTTON);
  Frame();
  ASSERT_EQ(gSceneManager.current, SCENE_SETTINGS);
  const int32_t keys[KEY_SLOT_COUNT] = {87, 83, 65, 68, 81};
  const char* const keyNames[KEY_SLOT_COUNT] = {"W", "S", "A", "D", "Q"};
  // Stands in for the editor's save: the profile is appended behind slots 0 to 4, in slot 5.
  CreateProfile("Novy hrac", keys, keyNames, 5);
  versus().redPicker.current = 4;
  SwitchScene(SCENE_BACK);
  ASSERT_EQ(gSceneManager.current, SCENE_VERSUS);
  EXPECT_EQ(versus().redPicker.current, 0);
  // The press on the profiles button is still down from before the scene change; it has to end
  // before Click can make a new one.
  ReleaseLeft(versus::RED_LEFT_ARROW);
  // Left from slot 0 wraps to the last slot, which is the new profile only if the picker counts
  // the profiles anew.
  Click(versus::RED_LEFT_ARROW);
  EXPECT_STREQ(gProfileStore.profiles[versus().redPicker.current].nickname, "Novy hrac");
}

// Each ring frame shows from the first draw after more than 80 ms until the next such draw.
TEST(RingAnimation, PlaysForthAndBackHoldingTheEnds) {
  struct Case {
    uint32_t frameDelta;
    int drawsPerFrame;
  };
  // A step needs more than 80 ms: 81 passes in one draw, 41 in two (82), but 40 needs three, since
  // 80 is not enough. The time then starts again from 0; if the extra 40 ms were carried over, the
  // next step would come after two draws.
  const Case cases[] = {{81, 1}, {41, 2}, {40, 3}};
  for (const Case& c : cases) {
    ResetGlobals();
    SetFrameDelta(c.frameDelta);
    RingAnimation ring;
    InitRing(ring, 100, 220);
    std::vector<int32_t> shown;
    for (int draw = 0; draw < 16 * c.drawsPerFrame; ++draw) {
      TickRing(ring);
      AdvanceRingFrame(ring);
      if ((draw + 1) % c.drawsPerFrame == 0) shown.push_back(ring.frame);
    }
    // The ring has frames 0 to 6. Turning round uses up a step without changing the frame, so 6
    // and 0 each show twice in a row.
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2}))
        << "frameDelta " << c.frameDelta;
  }
}

TEST(RingAnimation, ResetRewindsButKeepsThePlace) {
  RingAnimation ring;
  InitRing(ring, 420, 222);
  // Frame, direction and time all get non-zero values, so a field left out of the reset would
  // show.
  ring.frame = 5;
  ring.reverse = 1;
  ring.elapsed = 70;
  ResetRing(ring);
  EXPECT_EQ(ring.frame, 0);
  EXPECT_EQ(ring.reverse, 0);
  EXPECT_EQ(ring.elapsed, 0);
  EXPECT_EQ(ring.x, 420);
  EXPECT_EQ(ring.y, 222);
}

}  // namespace
