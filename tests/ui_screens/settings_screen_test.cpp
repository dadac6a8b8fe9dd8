// The settings screen driven through the window procedure: tabs, option cycles, the sound switches and the way back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "match/match.h"
#include "platform/test_hooks.h"
#include "settings_fixture.h"
#include "ui/settings_scene.h"
#include "ui/versus_scene.h"

using namespace screens;

namespace {

// Presses the settings screen's controls with simulated mouse input and checks three things: the
// values in gMatch and gSoundPlayer, the widgets' captions and flags, and the commands in the
// platform's sound log. Most tests call EnterSettings and then OpenTab first, because an option
// ignores clicks while its panel is still sliding. For sounds, CommandsOfPress returns the part of
// the log one press added and Sent looks for an exact command in it. The table tests run SetUp
// again for each case, since their expected values count from the start values.
class SettingsTest : public SettingsScreenTest {
 protected:
  // The sound commands sent while one press is held for a frame.
  static std::vector<std::string> CommandsOfPress(Point at) {
    // The log keeps earlier commands, so its length now marks where this press begins. An index is
    // kept, not an iterator, because growth of the vector could invalidate one.
    const size_t before = platform_test::SoundLog().size();
    MoveMouse(at);
    harness::Mouse(WM_LBUTTONDOWN, at.x, at.y);
    Frames(1);
    const std::vector<std::string>& log = platform_test::SoundLog();
    // Copied before the button is released, so whatever the release or its frame sends stays out
    // of the result.
    std::vector<std::string> sent(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
    harness::Mouse(WM_LBUTTONUP, at.x, at.y);
    Frames(1);
    return sent;
  }

  // The whole command must be equal, so a wanted volume of 100 would not be met by one of 1000.
  static bool Sent(const std::vector<std::string>& commands, const std::string& wanted) {
    for (const std::string& command : commands) {
      if (command == wanted) return true;
    }
    return false;
  }
};

TEST_F(SettingsTest, OptionLabelsCycleThroughTheirValuesWithMatchingCaptions) {
  struct Step {
    int32_t value;
    const char* caption;
  };
  // The widget is held by reference and the value read through a function, so each click is
  // checked against the live state and not a copy made when the table was built.
  struct Case {
    const char* what;
    Point label;
    const ClickLabel& shown;
    std::function<int32_t()> value;
    std::vector<Step> clicks;
  };
  // Each row runs past its wrap. Detail starts at cell size 5 and goes 2, 1, 10, 5, twice round;
  // the wins climb from 4 to 10 and go on with 1 and 2.
  const Case cases[] = {
      {"map detail",
       DETAIL_OPTION,
       gSettingsScene.detailLabel,
       [] { return gMatch.cellSize; },
       {{2, "Slusne"}, {1, "Vysoke"}, {10, "Nizke"}, {5, "Stredne"},
        {2, "Slusne"}, {1, "Vysoke"}, {10, "Nizke"}, {5, "Stredne"}}},
      {"wins needed",
       WINS_OPTION,
       gSettingsScene.winsLabel,
       [] { return gMatch.winsNeeded; },
       {{4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}, {10, "10"}, {1, "1"}, {2, "2"}}},
      {"destructible forts",
       FORTS_OPTION,
       gSettingsScene.fortsLabel,
       [] { return gMatch.destructibleForts ? 1 : 0; },
       {{0, "Nie"}, {1, "Ano"}, {0, "Nie"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the second case would start in the settings screen the first one left, with its
    // values changed.
    SetUp();
    EnterSettings();
    OpenTab(GAME_TAB);
    for (const Step& step : c.clicks) {
      Click(c.label);
      EXPECT_EQ(c.value(), step.value);
      EXPECT_STREQ(c.shown.caption, step.caption);
    }
  }
}

TEST_F(SettingsTest, OptionsReactOnlyOnceTheirPanelIsInPlaceAndSurviveAVisit) {
  EnterSettings();
  // A plain click without settling, so the next click lands while the panel is moving and must
  // leave the cell size at 5.
  Click(GAME_TAB);
  Click(DETAIL_OPTION);
  EXPECT_EQ(gMatch.cellSize, 5) << "the panel is still sliding in";
  SettleSlides();
  // One click on each option moves detail from 5 to 2, wins to 4 and forts to off, the values the
  // second visit looks for.
  Click(DETAIL_OPTION);
  Click(WINS_OPTION);
  Click(FORTS_OPTION);
  Click(OK_BUTTON);
  ASSERT_EQ(gSceneManager.current, SCENE_MAIN_MENU);

  // Entered directly and not settled, so the visit's first state can be seen before the slides
  // end.
  SwitchScene(SCENE_SETTINGS);
  EXPECT_FALSE(gSettingsScene.gamePanel.visible) << "every visit opens with no tab";
  EXPECT_FALSE(gSettingsScene.profilesTab.visible) << "the tabs wait for the menu panel";
  EXPECT_TRUE(gSettingsScene.okButton.visible && gSettingsScene.menuPanel.visible);
  SettleSlides();
  EXPECT_TRUE(gSettingsScene.profilesTab.visible && gSettingsScene.profilesTab.enabled);
  OpenTab(GAME_TAB);
  EXPECT_EQ(gMatch.cellSize, 2);
  EXPECT_EQ(gMatch.winsNeeded, 4);
  EXPECT_FALSE(gMatch.destructibleForts);
  EXPECT_STREQ(gSettingsScene.detailLabel.caption, "Slusne");
  EXPECT_STREQ(gSettingsScene.winsLabel.caption, "4");
  EXPECT_STREQ(gSettingsScene.fortsLabel.caption, "Nie");
}

TEST_F(SettingsTest, MusicSwitchStopsAndStartsTheTitleMusicInTheClickFrame) {
  EnterSettings();
  OpenTab(SOUND_TAB);
  // The music must be running first, or the zero expected after switching it off would prove
  // nothing.
  ASSERT_GT(gSoundPlayer.titleElapsed, 0u) << "the title music plays";

  const std::vector<std::string> off = CommandsOfPress(MUSIC_SWITCH);
  EXPECT_TRUE(Sent(off, "mci:stop Data/Sound/title.wav"));
  EXPECT_FALSE(gSoundPlayer.musicOn);
  EXPECT_STREQ(gSettingsScene.musicToggle.caption, "Vypnuta");
  SettleSlides();
  EXPECT_EQ(gSoundPlayer.titleElapsed, 0u) << "and stays off";

  const std::vector<std::string> on = CommandsOfPress(MUSIC_SWITCH);
  EXPECT_TRUE(Sent(on, "mci:play Data/Sound/title.wav"));
  EXPECT_TRUE(gSoundPlayer.musicOn);
  EXPECT_STREQ(gSettingsScene.musicToggle.caption, "Zapnuta");
}

TEST_F(SettingsTest, VolumesStepToTenThenToSilenceAndReachTheirOwnFilesAtOnce) {
  // The other file belongs to the other volume, which catches a label that changes both.
  struct Case {
    const char* what;
    Point label;
    const ClickLabel& shown;
    const int32_t& step;
    const char* ownFile;
    const char* otherFile;
  };
  const Case cases[] = {
      {"effects", EFFECTS_VOLUME_OPTION, gSettingsScene.effectsVolumeLabel, gSoundPlayer.effectsVolume,
       "Data/Sound/shot/blastcan.wav", "Data/Sound/title.wav"},
      {"music", MUSIC_VOLUME_OPTION, gSettingsScene.musicVolumeLabel, gSoundPlayer.musicVolume, "Data/Sound/pozadie.wav",
       "Data/Sound/mouseover.wav"},
  };
  // 2 dB a step, the top step at the files' own level.
  const std::pair<const char*, int> steps[] = {{"8", 631}, {"9", 794}, {"10", 1000}, {"0", 0}, {"1", 126}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    EnterSettings();
    OpenTab(SOUND_TAB);
    EXPECT_STREQ(c.shown.caption, "7");
    // From 7, five clicks pass the top and silence. Step 8 is 4 dB under full level, 1000 *
    // 10^(-4/20) = 631, and step 1 is 18 dB under, 126; step 0 is plain silence, off that curve.
    for (const auto& [caption, volume] : steps) {
      const std::vector<std::string> sent = CommandsOfPress(c.label);
      EXPECT_STREQ(c.shown.caption, caption);
      EXPECT_EQ(c.step, std::stoi(caption));
      const std::string setaudio = " volume to " + std::to_string(volume);
      EXPECT_TRUE(Sent(sent, std::string("mci:setaudio ") + c.ownFile + setaudio)) << caption;
      EXPECT_FALSE(Sent(sent, std::string("mci:setaudio ") + c.otherFile + setaudio)) << caption;
    }
  }
}

TEST_F(SettingsTest, SoundSwitchSilencesLaterClicksAndTurnsBackOnSilently) {
  const std::string mouseDown = "playsound:Data/Sound/mousedown.wav";
  EnterSettings();
  OpenTab(SOUND_TAB);
  EXPECT_TRUE(Sent(CommandsOfPress(SOUND_SWITCH), mouseDown)) << "the click that turns effects off still sounds";
  EXPECT_FALSE(gSoundPlayer.soundOn);
  EXPECT_STREQ(gSettingsScene.soundToggle.caption, "Vypnute");
  // Pressed for its click sound alone; that it also switches the music does not matter here.
  EXPECT_FALSE(Sent(CommandsOfPress(MUSIC_SWITCH), mouseDown));
  EXPECT_FALSE(Sent(CommandsOfPress(SOUND_SWITCH), mouseDown)) << "its sound is asked for before the flag is set";
  EXPECT_TRUE(gSoundPlayer.soundOn);
  EXPECT_STREQ(gSettingsScene.soundToggle.caption, "Zapnute");
}

TEST_F(SettingsTest, TabsAreExclusive) {
  EnterSettings();
  struct Case {
    Point tab;
    bool list, sound, game;
  };
  // The game tab comes twice in a row: pressing the open tab again must keep it open, not close
  // it.
  for (const Case& c : {Case{SOUND_TAB, false, true, false}, Case{PROFILES_TAB, true, false, false},
                        Case{GAME_TAB, false, false, true}, Case{GAME_TAB, false, false, true}}) {
    OpenTab(c.tab);
    EXPECT_EQ(gSettingsScene.profileList.visible, c.list);
    EXPECT_EQ(gSettingsScene.changeButton.visible, c.list) << "\"Zmenit\" goes with the list";
    EXPECT_EQ(gSettingsScene.soundPanel.visible, c.sound);
    EXPECT_EQ(gSettingsScene.soundToggle.visible, c.sound);
    EXPECT_EQ(gSettingsScene.gamePanel.visible, c.game);
    EXPECT_EQ(gSettingsScene.detailLabel.visible, c.game);
  }
}

TEST_F(SettingsTest, OkReturnsToTheSceneItWasOpenedFrom) {
  EnterSettings();
  Click(OK_BUTTON);
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);

  SwitchScene(SCENE_VERSUS);
  SettleSlides();
  Click(versus::PROFILES_BUTTON);
  ASSERT_EQ(gSceneManager.current, SCENE_SETTINGS);
  // Checked before settling: coming from the versus screen, the list opens by itself with no click
  // on a tab.
  EXPECT_TRUE(gSettingsScene.profileList.visible && gSettingsScene.profileList.slide > 0) << "the list slides in";
  EXPECT_TRUE(gSettingsScene.changeButton.visible);
  SettleSlides();
  EXPECT_EQ(CurrentEditorState(), EditorState::Browse);
  Click(OK_BUTTON);
  EXPECT_EQ(gSceneManager.current, SCENE_VERSUS);
}

}  // namespace
