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
      .ExpectPicture("main_menu_new_game_hovered", 0x67f585200936bc40ull)
      .Click(main_menu::CREDITS)
      .Frames(6)
      .ExpectPicture("credits_sliding_in", 0x75f9cef1d25a5246ull)
      .Wait(800)
      .ExpectPicture("credits", 0x9e9656ffcd5350a3ull)
      .Click(main_menu::CREDITS_PANEL)
      .Wait(800)
      .Click(main_menu::SETTINGS)
      .Frames(6)
      .ExpectPicture("settings_sliding_in", 0xeb58fba429b9e818ull)
      .Wait(800)
      .ExpectPicture("settings_sound", 0x1afa6cacd0fe9791ull)
      .Click(settings::PROFILES_TAB)
      .Wait(800)
      .ExpectPicture("settings_profiles", 0x5d9aa50a4a2c85f2ull)
      .Click(settings::NEW_LABEL)
      .MoveMouse(settings::NAME_FIELD)  // the key fields slide in only while the pointer is over the form
      .Frames(6)
      .ExpectPicture("profile_form_sliding_in", 0xc875030e5eeb9a99ull)
      .Wait(800)
      .ExpectPicture("profile_form", 0xdbbfc986d4044638ull)
      .Click(settings::OK_BUTTON)  // "Zrusit"
      .Wait(800)
      .Click(settings::GAME_TAB)
      .Wait(800)
      .ExpectPicture("settings_game", 0x6babad1278531b82ull)
      .Click(settings::OK_BUTTON)
      .Frames(6)
      .ExpectPicture("main_menu_sliding_in", 0x100a8e80503ce08cull)
      .Wait(800)
      .Click(main_menu::NEW_GAME)
      .Frames(6)
      .ExpectPicture("versus_sliding_in", 0xaeadd9da0f978a8cull)
      .Wait(800)
      .Click(versus::BLUE_RIGHT_ARROW)
      .Frames(2)
      .ExpectPicture("versus_arrow_hovered", 0x626211e911d5842cull)
      .MoveMouse(versus::PLAY)
      .Wait(200)
      .ExpectPicture("versus", 0x41a611d65ae74fedull)
      .Click(versus::PLAY)
      .Wait(500)
      .ExpectPicture("match", 0x20a6a4698f1cb6a3ull)
      .Do(
          [] {
            gMatch.winsNeeded = 1;
            gMatch.tanks[1].hp = 0;
          },
          "blue's tank is shot down in the deciding round")
      // Paused after the first frame of the round's end and resumed: still three frames of play, as without it.
      .Press('P')
      .ExpectPicture("match_paused", 0x6e90ce700160fc6bull)
      .Press('P')
      .Frames(1)
      .ExpectPicture("match_explosion", 0x6d2407d7150d31full)
      .Wait(3000)
      .ExpectPicture("results_map", 0x96aecc3ad7a2a58eull)
      .Click(results::OK_BUTTON)
      .Wait(800)
      .ExpectPicture("results_ranking", 0x13de201451c9df97ull);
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
      .ExpectPicture("settings_sound_tab", 0x67eb06278e47d7b8ull);
  EXPECT_EQ(game.Run(), 0);
}

// The pictures with words speak the language chosen in the settings from that moment on, both ways, as they do when
// the game starts in it.
TEST(ScreenPictures, ThePicturesWithWordsFollowTheLanguage) {
  Game game;
  const auto switchLanguage = [&game] {
    game.Click(main_menu::SETTINGS)
        .Wait(800)
        .Click(settings::GAME_TAB)
        .Wait(800)
        .Click(settings::LANGUAGE_OPTION)
        .Click(settings::OK_BUTTON)
        .MoveMouse(10, 470)
        .Wait(800);
  };
  game.AnswerBox(IDYES).MoveMouse(10, 470).Wait(800).ExpectPicture("main_menu_en", 0x6c8686c451cf8f9ull);
  switchLanguage();
  game.ExpectPicture("main_menu_sk", 0xa1cecf13e7b999b8ull);
  switchLanguage();
  game.ExpectPicture("main_menu_en", 0x6c8686c451cf8f9ull)
      .Click(main_menu::NEW_GAME)
      .Wait(800)
      .Click(versus::BLUE_RIGHT_ARROW)
      .Click(versus::PLAY)
      .Wait(500)
      .Do(
          [] {
            gMatch.winsNeeded = 1;
            gMatch.tanks[1].hp = 0;
          },
          "blue's tank is shot down in the deciding round")
      .Wait(3000)
      .Click(results::OK_BUTTON)
      .MoveMouse(10, 470)
      .Wait(800)
      .ExpectPicture("results_ranking_en", 0x35d5bf79e0b6508ull);
  platform_test::SetSystemLanguage("en");
  EXPECT_EQ(game.Run(), 0);
}

}  // namespace
