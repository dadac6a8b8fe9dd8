// Each screen of a scripted run, in motion and at rest, compared with a pinned hash of its pixels: a widget drawn in
// the wrong place, sliding the wrong way or in the wrong colour changes the picture. A changed picture is saved under
// <build>/screenshots/ for review; pin its new hash once it is seen to be right.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "match/match.h"

namespace {

using namespace harness;

TEST(ScreenPictures, EachScreenLooksAsPinned) {
  Game game;
  game.AnswerBox(IDYES)
      .MoveMouse(main_menu::NEW_GAME)
      .Wait(600)
      .ExpectPicture("main_menu_new_game_hovered", 0x83caaf9c4bfe90c1ull)
      .Click(main_menu::CREDITS)
      .Frames(6)
      .ExpectPicture("credits_sliding_in", 0x2829af7baf106d92ull)
      .Wait(800)
      .ExpectPicture("credits", 0xc94a74c5cdb48fc1ull)
      .Click(main_menu::CREDITS_PANEL)
      .Wait(800)
      .Click(main_menu::SETTINGS)
      .Frames(6)
      .ExpectPicture("settings_sliding_in", 0x7ba152e0051fdb8aull)
      .Wait(800)
      .ExpectPicture("settings_sound", 0xc2c39507b326d1d5ull)
      .Click(settings::PROFILES_TAB)
      .Wait(800)
      .ExpectPicture("settings_profiles", 0x4571a3bedd8e7b63ull)
      .Click(settings::NEW_LABEL)
      .MoveMouse(settings::NAME_FIELD)  // the key fields slide in only while the pointer is over the form
      .Frames(6)
      .ExpectPicture("profile_form_sliding_in", 0xa86a3abd6725a5d7ull)
      .Wait(800)
      .ExpectPicture("profile_form", 0x9d1fc67b478ea674ull)
      .Click(settings::OK_BUTTON)  // "Zrusit"
      .Wait(800)
      .Click(settings::GAME_TAB)
      .Wait(800)
      .ExpectPicture("settings_game", 0xf1e24a156ce3cb60ull)
      .Click(settings::OK_BUTTON)
      .Frames(6)
      .ExpectPicture("main_menu_sliding_in", 0xdecd86128ad2846cull)
      .Wait(800)
      .Click(main_menu::NEW_GAME)
      .Frames(6)
      .ExpectPicture("versus_sliding_in", 0x37c4eeeb26b7c356ull)
      .Wait(800)
      .Click(versus::BLUE_RIGHT_ARROW)
      .Frames(2)
      .ExpectPicture("versus_arrow_hovered", 0x6da41b1990bc63eeull)
      .MoveMouse(versus::PLAY)
      .Wait(200)
      .ExpectPicture("versus", 0x18fac6b25531bf97ull)
      .Click(versus::PLAY)
      .Wait(500)
      .ExpectPicture("match", 0xc0cb714cab5b332full)
      .Do(
          [] {
            gMatch.winsNeeded = 1;
            gMatch.tanks[1].hp = 0;
          },
          "blue's tank is shot down in the deciding round")
      // Paused after the first frame of the round's end and resumed: still three frames of play, as without it.
      .Press('P')
      .ExpectPicture("match_paused", 0x4de22920c8d2d3afull)
      .Press('P')
      .Frames(1)
      .ExpectPicture("match_explosion", 0x9724bf02e71fd9c7ull)
      .Wait(3000)
      .ExpectPicture("results_map", 0x96aa39bea3b5d25bull)
      .Click(results::OK_BUTTON)
      .Wait(800)
      .ExpectPicture("results_ranking", 0xd27589cc4a6b1de3ull);
  EXPECT_EQ(game.Run(), 0);
}

// Apart from the run above, so that its screens keep their times.
TEST(ScreenPictures, TheSoundTabShowsTheSwitchesAndBothVolumes) {
  Game game;
  game.AnswerBox(IDYES)
      .Wait(600)
      .Click(main_menu::SETTINGS)
      .Wait(800)
      .Click(settings::SOUND_TAB)
      .Wait(800)
      .Click(settings::MUSIC_VOLUME_OPTION)
      .MoveMouse(320, 300)
      .Frames(1)
      .ExpectPicture("settings_sound_tab", 0x765ff2adc2435d43ull);
  EXPECT_EQ(game.Run(), 0);
}

}  // namespace
