// A network match as two people start it from the menus, each game in its own test host of scripts/net-lab.sh, where
// the joiner's broadcast reaches the host and nothing else. The lab's hosts have no route out, as on a network
// without a router, so only the broadcast to the network's own address finds it. The host hosts from the network
// menu, the joiner picks it from the list of games found on the network (it types nothing), each picks its own
// profile in its lobby, and the two play to the results. Both profiles are computer opponents kept in each game's own
// profile file, so the players play themselves and each file shows whom its game recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "harness/click_targets.h"
#include "harness/harness.h"
#include "harness/real_game.h"
#include "net_lab/lab_side.h"
#include "profiles/profile.h"

namespace {

using harness::Bytes;
using harness::RealGame;
using harness::Screenshot;
using net_lab::Lab;
using net_lab::Side;

constexpr int MATCH_END_WAITS = 6;  // of the harness's few minutes: a whole match on a machine loaded far past its cores
constexpr int RED_SLOT = 0, BLUE_SLOT = 1;  // the host's and the joiner's profile among the file's records
const char* const NAMES[2] = {"Lab Red", "Lab Blue"};

struct Area {
  int left, top, right, bottom;
};
constexpr Area HOST_LIST = {60, 185, 360, 240};  // the first rows of "Games on this network"
constexpr Area JOIN_BUTTON = {430, 290, 640, 340};
constexpr Area PLAY_BUTTON = {430, 340, 640, 390};
constexpr Area BUTTON_COLUMN = {430, 190, 640, 460};
constexpr Area PICKERS = {60, 90, 580, 250};
// Clearly more than the pointer covers: a row of small text, a caption's colour, a whole button.
constexpr int ROW_PIXELS = 150, CAPTION_PIXELS = 100, BUTTON_PIXELS = 1500;

int Differing(const Screenshot& shot, const Screenshot& other, Area area) {
  return shot.DifferingPixels(other, area.left, area.top, area.right, area.bottom);
}

Screenshot Settled(RealGame& game, const std::string& name, Area area = BUTTON_COLUMN) {
  return game.ShootWhenStill(name, area.left, area.top, area.right, area.bottom);
}

// Waits for a picture in which more than `pixels` of the area differ from the same area of `before`.
Screenshot Changed(RealGame& game, const std::string& name, const Screenshot& before, Area area, int pixels) {
  return game.ShootWhen(name, [&](const Screenshot& shot) { return Differing(shot, before, area) > pixels; });
}

// Two computer opponents as the profile editor keeps records. Their pictures are the built-in two's, which make the
// red one seek the other out (two that only dig may take half an hour to meet).
Bytes TwoComputerProfiles() {
  Bytes file;
  for (int slot = 0; slot < 2; ++slot) {
    Profile profile{};
    ResetProfile(profile);
    CopyProfileText(profile.nickname, NICKNAME_FIELD, NAMES[slot]);
    profile.avatar = slot;
    profile.isComputer = 1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&profile);
    file.insert(file.end(), bytes, bytes + sizeof profile);
  }
  return file;
}

std::vector<Profile> Records(const std::optional<Bytes>& file) {
  std::vector<Profile> records;
  if (!file) return records;
  for (size_t at = 0; at + sizeof(Profile) <= file->size(); at += sizeof(Profile)) {
    Profile profile;
    std::memcpy(&profile, file->data() + at, sizeof profile);
    records.push_back(profile);
  }
  return records;
}

bool SawLine(RealGame& game, const std::string& text, int waits = 1) {
  for (int wait = 0; wait < waits; ++wait) {
    harness::WaitUntil([&] { return game.StandardError().find(text) != std::string::npos || !game.Running(); },
                       std::chrono::milliseconds(250));
  }
  return game.StandardError().find(text) != std::string::npos;
}

// Clicks a picker's arrow and waits until the picker shows the next profile (the pointer lights the arrow first, so
// that the light does not pass for the change).
void Step(RealGame& game, harness::Point arrow, const std::string& name) {
  game.MoveMouse(arrow);
  const Screenshot before = Settled(game, name, PICKERS);
  game.Click(arrow);
  Changed(game, name, before, PICKERS, ROW_PIXELS);
}

TEST(NetLabMenuTest, TheJoinerPicksTheHostFromItsListAndBothPlayAWholeMatchFromTheMenus) {
  if (Lab("NETLAB_HOST_NS").empty()) GTEST_SKIP() << "not inside scripts/net-lab.sh";
  ASSERT_FALSE(harness::PrivateDisplay().empty()) << "no private X display";
  // The host's settings hold for both: the joiner, left at three wins and high detail, must play the host's match.
  Side host("menu_host", Lab("NETLAB_HOST_NS"), {"--language", "en", "--wins", "1", "--detail", "low"},
            TwoComputerProfiles());
  ASSERT_TRUE(host.Game().WaitForWindow()) << host.Game().StandardError();
  Side joiner("menu_join", Lab("NETLAB_JOIN_NS"), {"--language", "en"}, TwoComputerProfiles());
  ASSERT_TRUE(joiner.Game().WaitForWindow()) << joiner.Game().StandardError();

  RealGame& hostGame = host.Raised();
  Settled(hostGame, "menu_host_main");
  hostGame.Click(harness::main_menu::NETWORK);
  const Screenshot nothingFound = Settled(hostGame, "menu_host_network");
  hostGame.Click(harness::net_menu::HOST);
  // Only the backdrop where the lobby's Play button will stand, as on the joiner's screen while it connects.
  const Screenshot waiting = Settled(hostGame, "menu_host_waiting");

  RealGame& joinGame = joiner.Raised();
  Settled(joinGame, "menu_join_main");
  joinGame.Click(harness::main_menu::NETWORK);
  const Screenshot found = Changed(joinGame, "menu_join_found", nothingFound, HOST_LIST, ROW_PIXELS);
  ASSERT_GT(Differing(found, nothingFound, HOST_LIST), ROW_PIXELS) << "the host never showed in " << found.File();
  // Join stays grey until the row's click fills in the address.
  joinGame.Click(harness::net_menu::HostRow(0));
  const Screenshot picked = Changed(joinGame, "menu_join_picked", found, JOIN_BUTTON, CAPTION_PIXELS);
  ASSERT_GT(Differing(picked, found, JOIN_BUTTON), CAPTION_PIXELS) << "picking the host left Join grey: " << picked.File();
  joinGame.Click(harness::net_menu::JOIN);

  Changed(joinGame, "menu_join_lobby", waiting, PLAY_BUTTON, BUTTON_PIXELS);
  Settled(joinGame, "menu_join_lobby");
  Step(joinGame, harness::versus::BLUE_LEFT_ARROW, "menu_join_pick");  // from the first profile back to the last
  host.Raised();
  Changed(hostGame, "menu_host_lobby", waiting, PLAY_BUTTON, BUTTON_PIXELS);
  Settled(hostGame, "menu_host_lobby");
  Step(hostGame, harness::versus::RED_RIGHT_ARROW, "menu_host_pick");
  Step(hostGame, harness::versus::RED_RIGHT_ARROW, "menu_host_pick");
  hostGame.Click(harness::net_lobby::PLAY);
  joiner.Raised().Click(harness::net_lobby::PLAY);

  ASSERT_TRUE(SawLine(hostGame, "net: started")) << hostGame.StandardError();
  ASSERT_TRUE(SawLine(joinGame, "net: started")) << joinGame.StandardError();
  ASSERT_TRUE(SawLine(hostGame, "net: over", MATCH_END_WAITS))
      << hostGame.StandardError() << joinGame.StandardError() << host.Raised().Shoot("menu_host_no_end").File();
  ASSERT_TRUE(SawLine(joinGame, "net: over")) << joinGame.StandardError() << joiner.Raised().Shoot("menu_join_no_end").File();
  EXPECT_TRUE(host.Await("menu_results", net_lab::RESULTS));
  EXPECT_TRUE(joiner.Await("menu_results", net_lab::RESULTS));
  const std::string end = net_lab::MatchEnd(hostGame.StandardError());
  EXPECT_EQ(net_lab::MatchEnd(joinGame.StandardError()), end) << joinGame.StandardError();
  const bool redWon = end.find("winner=red") != std::string::npos;

  // F5 quits and saves the profiles.
  for (Side* side : {&host, &joiner}) {
    side->Raised().Press("F5");
    EXPECT_EQ(side->Game().WaitForExit(), 0) << side->Game().StandardError();
  }
  // Each file counts the match for its own player only; the other machine's player, shown but not stored, is the
  // same record there, untouched.
  struct Expected {
    const Side& side;
    int playedSlot;
    bool won;
  };
  for (const Expected& expected : {Expected{host, RED_SLOT, redWon}, Expected{joiner, BLUE_SLOT, !redWon}}) {
    const std::vector<Profile> records = Records(expected.side.Files().ReadProfileFile());
    ASSERT_EQ(records.size(), 2u) << expected.side.Files().ProfilePath();
    for (int slot = 0; slot < 2; ++slot) {
      const bool own = slot == expected.playedSlot;
      EXPECT_STREQ(records[slot].nickname, NAMES[slot]);
      EXPECT_EQ(records[slot].gamesPlayed, own ? 1 : 0) << NAMES[slot] << " in " << expected.side.Files().ProfilePath();
      EXPECT_EQ(records[slot].gamesWon, own && expected.won ? 1 : 0) << NAMES[slot];
    }
  }
}

}  // namespace
