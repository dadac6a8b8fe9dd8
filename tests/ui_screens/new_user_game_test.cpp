// A new user in the running game: two profiles made in the editor, the options set, a match between them to its end,
// the finished map and the ranking, and the profiles found again with their statistics after a restart.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "harness/harness.h"
#include "match/match.h"
#include "profiles/profile_store.h"
#include "ui/results_scene.h"
#include "ui/settings_scene.h"

namespace {

// Plays a whole session through the running game and then starts a second one on the saved profile
// file. The chained calls on Game write a script of clicks, keys, waits and checks, which Run then
// plays; the conditions are lambdas because they must be evaluated at that later moment. The steps
// build on each other: profiles, options, match, results and quit, so a changed wait or click
// shifts everything after it. Only the bytes of the profile file pass from the first game to the
// second.
struct Player {
  const char* nickname;
  int keys[KEY_SLOT_COUNT];
  int pictureSteps;  // clicks on the picker's left arrow
};

// Keys stand in the order of the form's key fields, with fire last. A new form starts at picture
// 2, so three left clicks give the picture 5 that the last check expects.
constexpr Player RED = {"jano", {'W', 'S', 'A', 'D', VK_SPACE}, 3};
constexpr Player BLUE = {"fero", {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_CONTROL}, 5};

using namespace harness;

bool InScene(int32_t scene) { return gSceneManager.current == scene; }

// Skips the built-in profiles and returns the first match or null. The pointer leads into the
// global table, so it is looked up afresh in each condition.
const Profile* FindProfile(const char* nickname) {
  for (int32_t slot = BUILTIN_PROFILES; slot < gProfileStore.count; ++slot) {
    if (std::strcmp(gProfileStore.profiles[slot].nickname, nickname) == 0) return &gProfileStore.profiles[slot];
  }
  return nullptr;
}

// A missing profile counts as a failed check instead of being read through a null pointer.
bool HasStatistics(const char* nickname, int32_t played, int32_t won) {
  const Profile* profile = FindProfile(nickname);
  return profile != nullptr && profile->gamesPlayed == played && profile->gamesWon == won;
}

void CreateProfile(harness::Game& game, const Player& player, const std::string& screenshot) {
  // The wait gives the form time to slide in before the nickname field is clicked; Return then
  // commits the name, without which the form offers no save.
  game.Click(settings::NEW_LABEL)
      .MoveMouse(settings::NAME_FIELD)
      .Wait(800)
      .Click(settings::NAME_FIELD)
      .Type(player.nickname)
      .Press(VK_RETURN);
  for (int32_t field = 0; field < KEY_SLOT_COUNT; ++field) {
    // The click makes the field wait for a key and the next press binds it. Fields count from 1,
    // the array from 0.
    game.Click(settings::KeyField(field + 1)).Press(player.keys[field]);
  }
  for (int step = 0; step < player.pictureSteps; ++step) game.Click(settings::PICKER_LEFT_ARROW);
  // Moves the pointer off the picture picker and waits, so that the save button has ended its
  // slide before it is checked and clicked. It sits where "change" is in the list view.
  game.MoveMouse(settings::NAME_FIELD)
      .Wait(600)
      .Screenshot(screenshot)
      .Expect([] { return gSettingsScene.saveProfileButton.visible && gSettingsScene.saveProfileButton.enabled; },
              "the filled form offers \"Uloz profil\"")
      .Click(settings::CHANGE_BUTTON)  // "Uloz profil"
      .Wait(600);
}

TEST(NewUserGame, TwoProfilesPlayAMatchAndKeepTheirStatisticsAcrossARestart) {
  // Declared outside the block because the first game ends with the block, before the second one
  // is built.
  std::optional<std::vector<uint8_t>> savedProfiles;
  {
    harness::Game game;
    game.AnswerBox(IDYES).Wait(600).Click(main_menu::SETTINGS).Wait(700).Screenshot("settings_entered");
    game.Click(settings::PROFILES_TAB).Wait(800).Screenshot("settings_profiles_empty");
    CreateProfile(game, RED, "profile_form_red");
    CreateProfile(game, BLUE, "profile_form_blue");
    // Four profiles are the two built-in ones and the two just made.
    game.Expect([] { return gProfileStore.count == 4 && FindProfile("fero") != nullptr; }, "both profiles are listed")
        .Screenshot("settings_profiles_two");

    game.Click(settings::GAME_TAB).Wait(800);
    for (int click = 0; click < 3; ++click) game.Click(settings::DETAIL_OPTION);  // detail 5 -> 2 -> 1 -> 10
    // Seven clicks raise the wins from 3 to 10 and the eighth wraps to 1, so a single round
    // decides the match.
    for (int click = 0; click < 8; ++click) game.Click(settings::WINS_OPTION);    // wins 3 -> ... -> 10 -> 1
    game.Screenshot("settings_game_options")
        .Click(settings::SOUND_TAB)
        .Wait(800)
        .Click(settings::MUSIC_SWITCH)  // off
        .Screenshot("settings_sound")
        .Expect([] { return gMatch.cellSize == 10 && gMatch.winsNeeded == 1 && !gSoundPlayer.musicOn; },
                "the options are set")
        .Click(settings::OK_BUTTON)
        .Wait(600)
        .Expect([] { return InScene(SCENE_MAIN_MENU); }, "back in the main menu");

    game.Click(main_menu::NEW_GAME).Wait(700);
    // Both sides start at slot 0. Slots 0 and 1 are built in, so two steps reach "jano" and three
    // reach "fero".
    game.Click(versus::RED_RIGHT_ARROW).Click(versus::RED_RIGHT_ARROW);  // red: slot 2
    game.Click(versus::BLUE_RIGHT_ARROW)
        .Click(versus::BLUE_RIGHT_ARROW)
        .Click(versus::BLUE_RIGHT_ARROW);  // blue: slot 3
    // The frames before the click let Play notice that the two sides now differ. Later, setting
    // the hp of blue's tank to 0 ends the only round, and the long wait covers the way to the
    // results.
    game.MoveMouse(versus::PLAY)
        .Frames(3)
        .Screenshot("versus_two_users")
        .Click(versus::PLAY)
        .Frames(3)
        .Expect([] { return InScene(SCENE_MATCH) && gMatch.winsNeeded == 1 && gMatch.mapCols == 208; },
                "the match is built from the options")
        .Expect([] { return std::strcmp(gProfileStore.players[0].nickname, "jano") == 0; }, "red plays jano")
        .Wait(500)
        .Screenshot("match_running")
        .Do([] { gMatch.tanks[1].hp = 0; }, "blue's tank is shot down")
        .Wait(3000)
        .Expect([] { return InScene(SCENE_RESULTS) && gResultsScene.showSnapshot; }, "the finished map is shown")
        .Wait(600)
        .Screenshot("results_finished_map")
        .Click(results::OK_BUTTON)
        .Frames(2)
        .Expect([] { return !gResultsScene.showSnapshot; }, "the ranking follows")
        .Expect([] { return std::strcmp(gMatch.result.winner.nickname, "jano") == 0; }, "jano won")
        .Expect([] { return std::strcmp(gResultsScene.ranking[0].nickname, "jano") == 0; }, "and leads the ranking")
        .Expect([] { return HasStatistics("jano", 1, 1) && HasStatistics("fero", 1, 0); }, "the new statistics")
        .Screenshot("results_ranking")
        .Click(results::OK_BUTTON)
        .Wait(600)
        .Expect([] { return InScene(SCENE_MAIN_MENU); }, "back in the main menu")
        .MoveMouse(main_menu::QUIT)
        .MouseDown(main_menu::QUIT);  // "Koniec" saves the profiles and ends the program in that frame
    EXPECT_EQ(game.Run(), 0);
    // Read only after Run has returned, since quitting writes the file in the game's last frame.
    savedProfiles = game.Files().ReadProfileFile();
  }
  ASSERT_TRUE(savedProfiles.has_value());
  // Two records for four profiles: the built-in ones are not written to the file.
  ASSERT_EQ(savedProfiles->size(), 2 * sizeof(Profile));

  harness::Game again;
  // Has to be in place before Run, so that the second game finds the file when it starts.
  again.Files().WriteProfileFile(*savedProfiles);
  again.AnswerBox(IDYES)
      .Frames(2)
      .Expect([] { return gProfileStore.count == 4; }, "both profiles are back")
      .Expect([] { return HasStatistics("jano", 1, 1) && HasStatistics("fero", 1, 0); }, "with their statistics")
      // The captured Ctrl keeps its side.
      .Expect([] { return FindProfile("fero")->keys[KEY_FIRE] == VK_LCONTROL && FindProfile("jano")->avatar == 5; },
              "and their keys and pictures");
  EXPECT_EQ(again.Run(), 0);
}

}  // namespace
