// Two virtual pads in the running game: each bound to a profile in the editor by pressing its controls, each driving
// its tank in a match, and a pad unplugged with a control held letting its key go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/input_state.h"
#include "app/scene_manager.h"
#include "harness/harness.h"
#include "harness/own_display.h"
#include "match/match.h"
#include "platform/test_hooks.h"
#include "profiles/profile_store.h"

namespace desktop_testing {
namespace {

using platform_test::PadControl;
using namespace harness;

// The pads' codes for up, down, left, right and fire (A), in the profile's key order.
constexpr int PAD_KEYS[2][KEY_SLOT_COUNT] = {{0x88, 0x89, 0x8A, 0x8B, 0x8C}, {0x97, 0x98, 0x99, 0x9A, 0x9B}};
// The order must stay in step with PAD_KEYS: the control at index i is pressed for key field i,
// and the profile is then expected to hold PAD_KEYS[pad][i].
constexpr PadControl BOUND_CONTROLS[KEY_SLOT_COUNT] = {PadControl::Up, PadControl::Down, PadControl::Left,
                                                       PadControl::Right, PadControl::A};

const Profile* FindProfile(const char* nickname) {
  // The search starts after the built-in profiles, so one of those with the same nickname is never
  // returned. The result points into the store itself and is looked up afresh for each check.
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count; ++slot) {
    if (std::strcmp(gProfileStore.profiles[slot].nickname, nickname) == 0) return &gProfileStore.profiles[slot];
  }
  return nullptr;
}

// Checks the five key codes and also the name kept for the fire key, so a profile with the right
// codes but the other pad's label fails.
bool BoundToPad(const char* nickname, int pad) {
  const Profile* profile = FindProfile(nickname);
  return profile != nullptr && std::equal(profile->keys, profile->keys + KEY_SLOT_COUNT, PAD_KEYS[pad]) &&
         std::strcmp(profile->keyNames[KEY_FIRE], pad == 0 ? "Pad1 A" : "Pad2 A") == 0;
}

// A new profile whose five keys are set by pressing the pad's controls while each key field waits.
void MakePadProfile(harness::Game& game, const char* nickname, int pad) {
  game.Click(settings::NEW_LABEL)
      .MoveMouse(settings::NAME_FIELD)
      .Wait(800)
      .Click(settings::NAME_FIELD)
      .Type(nickname)
      .Press(VK_RETURN);
  for (int32_t field = 0; field < KEY_SLOT_COUNT; ++field) {
    const PadControl control = BOUND_CONTROLS[field];
    // The lambdas copy pad and control, so each step keeps its own values after the loop moves on.
    // The control is released, with a frame to notice it, before the next field is clicked;
    // otherwise that field would start waiting with a control still held.
    game.Click(settings::KeyField(field + 1))
        .Do([=] { platform_test::SetPadControl(pad, control, true); }, "press the pad's control")
        .Frames(1)
        .Do([=] { platform_test::SetPadControl(pad, control, false); }, "release it")
        .Frames(1);
  }
  game.MoveMouse(settings::NAME_FIELD)
      .Wait(600)
      .Screenshot(std::string("pad_profile_") + nickname)
      .Click(settings::CHANGE_BUTTON)  // "Uloz profil"
      .Wait(600);
}

TEST(PadMatch, TwoPadsBoundInTheEditorDriveTheTwoTanksAndUnpluggingOneLetsItsKeyGo) {
  harness::OwnDisplay display(1024, 768);
  ASSERT_TRUE(display.Running()) << display.Problem();
  harness::Game game;
  // The order of plugging matters: the first pad is expected to produce the codes in PAD_KEYS[0]
  // and the second those in PAD_KEYS[1].
  const int pads[2] = {platform_test::PlugPad(), platform_test::PlugPad()};
  ASSERT_GE(pads[0], 0);
  ASSERT_GE(pads[1], 0);
  // Shared by record, which overwrites it, and moved, which compares against the latest record.
  // The second record therefore sets a new baseline, and the final check sees only movement made
  // after the unplugging. The steps hold references to these locals, so they must outlive
  // game.Run().
  int32_t start[2][2] = {};
  const auto record = [&start] {
    for (int tank = 0; tank < 2; ++tank) {
      start[tank][0] = gMatch.tanks[tank].x;
      start[tank][1] = gMatch.tanks[tank].y;
    }
  };
  const auto moved = [&start](int tank) {
    return gMatch.tanks[tank].x != start[tank][0] || gMatch.tanks[tank].y != start[tank][1];
  };

  game.AnswerBox(IDYES).Wait(600).Click(main_menu::SETTINGS).Wait(700).Click(settings::PROFILES_TAB).Wait(800);
  // The order of creation matters too: the arrow clicks later pick slot 2 for red and slot 3 for
  // blue, and the test then drives red with pads[0] and blue with pads[1].
  MakePadProfile(game, "jano", pads[0]);
  MakePadProfile(game, "fero", pads[1]);
  // Red is driven by the D-pad and blue by the stick, although both profiles were bound with the
  // D-pad, so this also shows that pushing the stick up acts as the same key as D-pad up. Red's
  // control is never released by the script: only the unplugging can let its key go. Blue's stick
  // stays pushed to the end, proving that the other pad is unaffected. The pause before the second
  // record keeps any last movement of red's tank out of the final comparison.
  game.Expect([] { return BoundToPad("jano", 0) && BoundToPad("fero", 1); }, "both profiles hold their pad's keys")
      .Click(settings::OK_BUTTON)
      .Wait(600)
      .Click(main_menu::NEW_GAME)
      .Wait(700)
      .Click(versus::RED_RIGHT_ARROW)
      .Click(versus::RED_RIGHT_ARROW)  // red: slot 2
      .Click(versus::BLUE_RIGHT_ARROW)
      .Click(versus::BLUE_RIGHT_ARROW)
      .Click(versus::BLUE_RIGHT_ARROW)  // blue: slot 3
      .Click(versus::PLAY)
      .Wait(500)
      .Expect([] { return gSceneManager.current == SCENE_MATCH; }, "the match runs")
      .Do(record, "note where the tanks stand")
      .Do([&] { platform_test::SetPadControl(pads[0], PadControl::Up, true); }, "red holds the D-pad up")
      .Do([&] { platform_test::MovePadStick(pads[1], 0, -32768); }, "blue pushes the stick up")
      .Wait(1500)
      .Expect([&] { return moved(0) && moved(1); }, "both tanks moved")
      .Screenshot("pad_match")
      .Do([&] { platform_test::UnplugPad(pads[0]); }, "unplug red's pad with up held")
      .Frames(1)
      .Expect([] { return !KeyIsDown(PAD_KEYS[0][KEY_UP]); }, "red's up key is released")
      .Expect([] { return KeyIsDown(PAD_KEYS[1][KEY_UP]); }, "blue's stick still holds up")
      .Wait(300)
      .Do(record, "note where the tanks stand")
      .Wait(1000)
      .Expect([&] { return !moved(0) && moved(1); }, "only blue's tank moves on");
  EXPECT_EQ(game.Run(), 0);
}

}  // namespace
}  // namespace desktop_testing
