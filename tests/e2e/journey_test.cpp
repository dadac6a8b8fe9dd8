// The built game played as a person plays it: real X pointer and keys, pictures of its window, and its sound through
// SDL's disk audio driver. Each step checks a few pixels that only the expected screen has.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "harness/click_targets.h"
#include "harness/harness.h"
#include "harness/real_game.h"
#include "platform/win32.h"
#include "profiles/profile.h"

namespace {

namespace fs = std::filesystem;
using harness::RealGame;
using harness::Rgb;
using harness::Screenshot;
namespace main_menu = harness::main_menu;
namespace settings = harness::settings;
namespace versus = harness::versus;
namespace results = harness::results;
constexpr int AUDIBLE = 1000;  // a sample this loud is sound, not silence

// A screen is known by colours at a few points that no other screen has there.
struct Probe {
  int x, y;
  Rgb colour;
};
using Signature = std::vector<Probe>;

const Signature MAIN_MENU = {{60, 100, {232, 158, 68}}, {560, 285, {40, 42, 36}}};
const Signature CREDITS = {{60, 100, {15, 17, 13}}, {150, 200, {19, 21, 16}}, {560, 285, {40, 42, 36}}};
const Signature SETTINGS = {{60, 100, {232, 158, 68}}, {500, 200, {19, 21, 16}}, {560, 285, {22, 24, 19}}};
const Signature SETTINGS_TAB = {{150, 200, {19, 21, 16}}, {300, 250, {21, 23, 18}}, {500, 200, {19, 21, 16}}};
const Signature VERSUS = {{50, 230, {22, 24, 20}}, {300, 230, {35, 24, 14}}};
const Signature MATCH = {{320, 10, {50, 51, 38}}, {100, 350, {65, 71, 43}}};
// The map's rock frame on the backdrop; rock is a grey from 75 to 94.
const Signature RESULTS = {{10, 10, {24, 18, 12}}, {30, 30, {85, 85, 85}}};
const Signature RANKING = {{10, 10, {24, 18, 12}}, {130, 30, {120, 124, 97}}, {300, 112, {18, 20, 16}}};

bool Shows(const Screenshot& shot, const Signature& signature) {
  for (const Probe& probe : signature) {
    if (!shot.Near(probe.x, probe.y, probe.colour)) return false;
  }
  return true;
}

// [left, right) x [top, bottom) of the window's picture.
struct Area {
  int left, top, right, bottom;
};
// The versus screen's two rings turn for as long as it shows.
const std::vector<Area> VERSUS_RINGS = {{100, 220, 240, 266}, {420, 222, 560, 268}};

// Pixels that differ between the two pictures outside the areas that are never still.
int Moved(const Screenshot& shot, const Screenshot& other, const std::vector<Area>& turning) {
  int moved = shot.DifferingPixels(other, 0, 0, 640, 480);
  for (const Area& area : turning) moved -= shot.DifferingPixels(other, area.left, area.top, area.right, area.bottom);
  return moved;
}

// A screen's widgets slide in when it opens and take clicks only once they are in place: the screen is ready when two
// pictures in a row are the same. The last picture.
Screenshot AwaitStill(RealGame& game, const std::string& name, const std::vector<Area>& turning = {}) {
  Screenshot previous = game.Shoot(name);
  bool still = false;
  game.ShootWhen(name, [&](const Screenshot& shot) {
    still = Moved(shot, previous, turning) == 0;
    previous = shot;
    return still;
  });
  EXPECT_TRUE(still) << "the screen never holds still: " << previous.File();
  return previous;
}

// Clicks once the screen is still and waits until the click shows. The pointer is there first, so that the click is
// all that changes the picture.
void ClickAndAwaitChange(RealGame& game, harness::Point at, const std::string& name) {
  game.MoveMouse(at);
  const Screenshot before = AwaitStill(game, name);
  game.Click(at);
  const Screenshot after = game.ShootWhen(name, [&](const Screenshot& shot) { return Moved(shot, before, {}) > 0; });
  EXPECT_GT(Moved(after, before, {}), 0) << "the click at " << at.x << ", " << at.y << " shows nothing";
}

// Clicks an option's value until what is drawn beside it changes: on a busy machine a frame can miss a click, and
// the options step through their values, so a lost click would leave the wrong one. Each click's change is waited
// for before the next click: a click that came late, clicked again, would turn a switch back.
void ClickUntilChanged(RealGame& game, int x, int y) {
  constexpr int ATTEMPTS = 4;
  const auto changed = [&](const Screenshot& shot, const Screenshot& before) {
    return shot.DifferingPixels(before, 140, y - 14, 360, y + 6) > 20;
  };
  game.MoveMouse(330, 300);  // the pointer, which the game draws, out of the compared rows
  const Screenshot before = AwaitStill(game, "option_before");
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    game.Click(x, y);
    game.MoveMouse(330, 300);
    const Screenshot after = game.ShootWhen("option_after", [&](const Screenshot& shot) { return changed(shot, before); });
    if (changed(after, before)) return;
  }
  ADD_FAILURE() << "the option at " << x << ", " << y << " does not change";
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game on the sandbox's data and profile file, started from /, with its home folder inside the sandbox.
std::unique_ptr<RealGame> StartGame(const harness::Sandbox& sandbox, std::vector<std::string> arguments,
                                    bool asUnprivilegedUser = false) {
  const fs::path home = sandbox.Root() / "home";
  fs::create_directories(home);
  // One game pixel to one screen pixel, whatever the display's size, so the probes' positions hold.
  arguments.insert(arguments.begin(), {"--data", (sandbox.Root() / "Data").string(), "--scale", "1"});
  harness::LaunchOptions options;
  options.arguments = arguments;
  options.asUnprivilegedUser = asUnprivilegedUser;
  return std::make_unique<RealGame>(home, options);
}

class JourneyTest : public testing::Test {
 protected:
  std::unique_ptr<RealGame> Start(std::vector<std::string> arguments) { return StartGame(sandbox_, arguments); }
  // Started in a window, the main menu showing.
  std::unique_ptr<RealGame> StartInWindow() {
    auto game = Start({"--window"});
    EXPECT_TRUE(game->WaitForWindow()) << game->StandardError();
    EXPECT_TRUE(AwaitScreen(*game, "menu_start", MAIN_MENU));
    return game;
  }
  // The picture once it shows the screen, kept under `name`; a failure names the file to look at.
  testing::AssertionResult AwaitScreen(RealGame& game, const std::string& name, const Signature& signature) {
    const Screenshot shot = game.ShootWhen(name, [&](const Screenshot& s) { return Shows(s, signature); });
    if (Shows(shot, signature)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not the expected screen: " << shot.File();
  }
  void Quit(RealGame& game) {
    game.Click(main_menu::QUIT);
    EXPECT_EQ(game.WaitForExit(), 0) << game.StandardError();
  }
  harness::Sandbox sandbox_;
};

TEST_F(JourneyTest, TheQuestionTheCreditsAndEveryOptionThenKoniec) {
  auto game = Start({});
  ASSERT_TRUE(game->AnswerBox("Start FullScreen?", "Return")) << "no start-up question";  // Yes: a window
  ASSERT_TRUE(game->WaitForWindow()) << game->StandardError();
  ASSERT_TRUE(AwaitScreen(*game, "journey_menu", MAIN_MENU));
  EXPECT_TRUE(harness::WaitUntil([&] { return game->LoudestSample(0, game->AudioBytes()) > AUDIBLE; },
                                 std::chrono::milliseconds(100)))
      << "the title music plays in the menu";
  AwaitStill(*game, "journey_menu");

  game->Click(main_menu::CREDITS);
  EXPECT_TRUE(AwaitScreen(*game, "journey_credits", CREDITS));
  AwaitStill(*game, "journey_credits");
  game->Click(main_menu::CREDITS_PANEL);
  EXPECT_TRUE(AwaitScreen(*game, "journey_credits_closed", MAIN_MENU));
  AwaitStill(*game, "journey_credits_closed");

  game->Click(main_menu::SETTINGS);
  EXPECT_TRUE(AwaitScreen(*game, "journey_settings", SETTINGS));
  AwaitStill(*game, "journey_settings");
  // Each option's value is drawn beside its name; a click changes what is drawn there.
  struct Option {
    harness::Point tab, value;
    const char* name;
  };
  const Option options[] = {{settings::SOUND_TAB, settings::SOUND_SWITCH, "sound"},
                            {settings::SOUND_TAB, settings::MUSIC_SWITCH, "music"},
                            {settings::GAME_TAB, settings::DETAIL_OPTION, "detail"},
                            {settings::GAME_TAB, settings::WINS_OPTION, "wins"},
                            {settings::GAME_TAB, settings::FORTS_OPTION, "forts"}};
  int shownTab = 0;
  for (const Option& option : options) {
    if (option.tab.y != shownTab) {
      // Every tab shows the tab signature, so the change is what tells that the new one opens.
      ClickAndAwaitChange(*game, option.tab, std::string("journey_tab_") + option.name);
      shownTab = option.tab.y;
      EXPECT_TRUE(AwaitScreen(*game, std::string("journey_tab_") + option.name, SETTINGS_TAB));
      AwaitStill(*game, std::string("journey_tab_") + option.name);
    }
    SCOPED_TRACE(option.name);
    ClickUntilChanged(*game, option.value.x, option.value.y);
  }
  game->Click(settings::OK_BUTTON);
  EXPECT_TRUE(AwaitScreen(*game, "journey_menu_again", MAIN_MENU));
  AwaitStill(*game, "journey_menu_again");
  Quit(*game);
  EXPECT_EQ(ReadBytes(sandbox_.ProfilePath()).size(), 0u);
}

// The profile made here plays UI Robocop to one win: it drives out of its fort, digs and fires with held keys, then
// fires its energy away, which loses the round and the match.
TEST_F(JourneyTest, ANewProfileWithCapturedKeysPlaysUiRobocopToTheRanking) {
  auto game = StartInWindow();
  AwaitStill(*game, "profile_menu");
  game->Click(main_menu::SETTINGS);
  EXPECT_TRUE(AwaitScreen(*game, "profile_settings", SETTINGS));
  AwaitStill(*game, "profile_settings");
  game->Click(settings::GAME_TAB);
  EXPECT_TRUE(AwaitScreen(*game, "profile_game_tab", SETTINGS_TAB));
  AwaitStill(*game, "profile_game_tab");
  for (int click = 0; click < 8; ++click) ClickUntilChanged(*game, 265, 125);  // wins 3 -> ... -> 10 -> 1
  ClickAndAwaitChange(*game, settings::PROFILES_TAB, "profiles_tab");
  ClickAndAwaitChange(*game, settings::NEW_LABEL, "profile_new");
  AwaitStill(*game, "profile_new");
  game->Click(settings::NAME_FIELD);
  game->Type("jano");
  game->Press("Return");
  const char* keys[KEY_SLOT_COUNT] = {"w", "s", "a", "d", "space"};
  for (int slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
    game->Click(settings::KeyField(slot + 1));
    game->Press(keys[slot]);
  }
  for (int step = 0; step < 3; ++step) game->Click(settings::PICKER_LEFT_ARROW);
  game->MoveMouse(settings::NAME_FIELD);
  AwaitStill(*game, "profile_form");
  ClickAndAwaitChange(*game, settings::CHANGE_BUTTON, "profile_list");  // "Uloz profil"
  AwaitStill(*game, "profile_list");
  game->Click(settings::OK_BUTTON);
  EXPECT_TRUE(AwaitScreen(*game, "profile_back_in_menu", MAIN_MENU));
  AwaitStill(*game, "profile_back_in_menu");

  game->Click(main_menu::NEW_GAME);
  EXPECT_TRUE(AwaitScreen(*game, "versus_start", VERSUS));
  AwaitStill(*game, "versus_start", VERSUS_RINGS);
  game->Click(versus::RED_RIGHT_ARROW);
  game->Click(versus::RED_RIGHT_ARROW);  // red: jano
  game->Click(versus::BLUE_RIGHT_ARROW);  // blue: UI Robocop
  AwaitStill(*game, "versus_jano_robocop", VERSUS_RINGS);
  game->Click(versus::PLAY);
  ASSERT_TRUE(AwaitScreen(*game, "match_start", MATCH));
  RealGame::Sleep(500);
  const size_t matchAudio = game->AudioBytes();
  const Screenshot start = game->Shoot("match_before_driving");
  game->Hold("w", 1500);  // out through the fort's gate
  game->Hold("d", 1500);  // digging
  game->HoldTogether({"w", "space"}, 800);
  const Screenshot driven = game->Shoot("match_driven");
  // The view follows the red tank, so the earth it dug through and its shots change the red view.
  EXPECT_GT(driven.DifferingPixels(start, 20, 20, 300, 300), 2000);
  EXPECT_GT(game->LoudestSample(matchAudio, game->AudioBytes()), AUDIBLE) << "the match sounds";

  constexpr int SHOTS = 400;  // far more than the energy pays for
  Screenshot shot = driven;
  for (int fired = 0; fired < SHOTS && Shows(shot, MATCH); ++fired) {
    game->HoldTogether({fired % 2 == 0 ? "w" : "d", "space"}, 100);  // away from the fort, which would recharge it
    if (fired % 10 == 9) shot = game->Shoot("match_firing");
  }
  ASSERT_FALSE(Shows(shot, MATCH)) << "the match did not end: " << shot.File();
  EXPECT_TRUE(AwaitScreen(*game, "results", RESULTS));
  AwaitStill(*game, "results");
  game->Click(results::OK_BUTTON);  // the ranking
  EXPECT_TRUE(AwaitScreen(*game, "ranking", RANKING));
  game->Press("Escape");
  EXPECT_TRUE(AwaitScreen(*game, "ranking_left", MAIN_MENU));
  AwaitStill(*game, "ranking_left");
  Quit(*game);

  const std::vector<uint8_t> file = ReadBytes(sandbox_.ProfilePath());
  ASSERT_EQ(file.size(), sizeof(Profile));
  Profile saved;
  std::memcpy(&saved, file.data(), sizeof saved);
  EXPECT_STREQ(saved.nickname, "jano");
  EXPECT_EQ(std::vector<int32_t>(saved.keys, saved.keys + KEY_SLOT_COUNT),
            (std::vector<int32_t>{'W', 'S', 'A', 'D', VK_SPACE}));
  EXPECT_EQ(saved.avatar, 5);
  EXPECT_EQ(saved.gamesPlayed, 1);
  EXPECT_EQ(saved.gamesWon, 0);
  EXPECT_EQ(saved.isComputer, 0);
}

// Both seats to the computer opponents: both tanks set out on their own, and Escape leaves the match.
TEST_F(JourneyTest, TheTwoComputerOpponentsPlayEachOtherUntilEscape) {
  auto game = StartInWindow();
  AwaitStill(*game, "computers_menu");
  game->Click(main_menu::NEW_GAME);
  EXPECT_TRUE(AwaitScreen(*game, "computers_versus", VERSUS));
  AwaitStill(*game, "computers_versus", VERSUS_RINGS);
  game->Click(versus::BLUE_RIGHT_ARROW);  // UI Predator against UI Robocop
  AwaitStill(*game, "computers_chosen", VERSUS_RINGS);
  game->Click(versus::PLAY);
  ASSERT_TRUE(AwaitScreen(*game, "computers_match", MATCH));
  const Screenshot start = game->Shoot("computers_match_start");
  // Each view follows its own tank, so a view changes as its tank moves.
  const Screenshot later = game->ShootWhen("computers_match_later", [&](const Screenshot& shot) {
    return shot.DifferingPixels(start, 20, 20, 300, 300) > 2000 && shot.DifferingPixels(start, 340, 20, 620, 300) > 2000;
  });
  EXPECT_GT(later.DifferingPixels(start, 20, 20, 300, 300), 2000) << "red moves";
  EXPECT_GT(later.DifferingPixels(start, 340, 20, 620, 300), 2000) << "blue moves";
  game->Press("Escape");
  EXPECT_TRUE(AwaitScreen(*game, "computers_left", MAIN_MENU));
  AwaitStill(*game, "computers_left");
  Quit(*game);
}

}  // namespace

namespace {

TEST(BadStartTest, ADamagedPictureStopsTheStartWithItsBoxAndTouchesNoProfile) {
  const harness::Sandbox sandbox(harness::SandboxOptions().WithoutImage("Star.tga"));
  std::ofstream(sandbox.Root() / "Data" / "Image" / "Star.tga", std::ios::binary) << "not a picture";
  auto game = StartGame(sandbox, {"--window"});
  EXPECT_TRUE(game->AnswerBox("Error", "Return")) << "no box for the damaged picture; " << game->StandardError();
  EXPECT_EQ(game->WaitForExit(), 255);  // WinMain's -1
  EXPECT_FALSE(game->WaitForWindow()) << "no game window after a failed start";
  EXPECT_EQ(ReadBytes(sandbox.ProfilePath()).size(), 0u);
}

// The player's file stays whole when the folder it lives in refuses the new one.
TEST(BadStartTest, AReadOnlyProfileFolderAtKoniecShowsTheSaveFailureAndKeepsTheOldFile) {
  const harness::Sandbox sandbox;
  const fs::path folder = sandbox.Root() / "profiles";
  fs::create_directories(folder);
  Profile record{};
  ResetProfile(record);
  CopyProfileText(record.nickname, NICKNAME_FIELD, "stary");
  std::ofstream(folder / "profiles.dat", std::ios::binary).write(reinterpret_cast<const char*>(&record), sizeof record);
  const std::vector<uint8_t> before = ReadBytes(folder / "profiles.dat");
  fs::permissions(sandbox.Root(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  auto game = StartGame(sandbox, {"--window", "--profiles", (folder / "profiles.dat").string()}, true);
  ASSERT_TRUE(game->WaitForWindow()) << game->StandardError();
  game->ShootWhen("read_only_menu", [](const Screenshot& shot) { return Shows(shot, MAIN_MENU); });
  AwaitStill(*game, "read_only_menu");
  game->Click(main_menu::QUIT);
  EXPECT_TRUE(game->AnswerBox("Chyba", "Return")) << "no box for the failed save";
  EXPECT_EQ(game->WaitForExit(), 0) << game->StandardError();
  EXPECT_EQ(ReadBytes(folder / "profiles.dat"), before);
  fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
