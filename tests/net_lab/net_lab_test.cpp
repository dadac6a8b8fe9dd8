// Two real games in the two test hosts of scripts/net-lab.sh, host and joiner, each seat a computer opponent (the
// first profile of an empty profile file), on one private X display. Run by scripts/ci/55-net-lab.sh as root inside
// the lab; the link's round trip, jitter and loss are the script's choice.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "harness/click_targets.h"
#include "harness/harness.h"
#include "harness/real_game.h"
#include "net_lab/lab_side.h"

namespace {

using harness::RealGame;
using net_lab::Lab;
using net_lab::MatchEnd;
using net_lab::Shows;
using net_lab::Side;

constexpr char BOX_CAPTION[] = "Sie\xC5\xA5";  // the network's message boxes, as xwininfo reads their title
constexpr int MATCH_END_WAITS = 3;  // a round of the two computer opponents, with room to spare
constexpr auto PARTITION = std::chrono::seconds(10);

int Partition(const std::string& how) {
  return std::system((std::string("bash ") + DURNAVEL_SOURCE_DIR + "/scripts/net-lab.sh partition " + how).c_str());
}

class NetLabTest : public testing::Test {
 protected:
  void SetUp() override {
    if (Lab("NETLAB_HOST_NS").empty()) GTEST_SKIP() << "not inside scripts/net-lab.sh";
    ASSERT_FALSE(harness::PrivateDisplay().empty()) << "no private X display";
    host_ = std::make_unique<Side>("host", Lab("NETLAB_HOST_NS"), std::vector<std::string>{"--wins", "1", "--detail", "low", "--host"});
    ASSERT_TRUE(host_->Game().WaitForWindow()) << host_->Game().StandardError();
    join_ = std::make_unique<Side>("join", Lab("NETLAB_JOIN_NS"),
                                   std::vector<std::string>{"--wins", "1", "--detail", "low", "--join", Lab("NETLAB_HOST_ADDR")});
    ASSERT_TRUE(join_->Game().WaitForWindow()) << join_->Game().StandardError();
  }

  // Each side says "Play !!" with the profile the lobby shows first, until its match is drawn (a click can fall
  // while the buttons still slide in, or before the two games have greeted each other).
  void StartMatch() {
    constexpr int ATTEMPTS = 30, PAUSE_MS = 1000;
    bool started[2] = {false, false};
    Side* sides[2] = {host_.get(), join_.get()};
    for (int attempt = 0; attempt < ATTEMPTS && !(started[0] && started[1]); ++attempt) {
      for (int s = 0; s < 2; ++s) {
        if (started[s]) continue;
        sides[s]->Raised().Click(harness::versus::PLAY);
        started[s] = Shows(sides[s]->Raised().Shoot("net_lab_start_" + std::to_string(s)), net_lab::MATCH);
      }
      RealGame::Sleep(PAUSE_MS);
    }
    ASSERT_TRUE(started[0]) << host_->Game().StandardError();
    ASSERT_TRUE(started[1]) << join_->Game().StandardError();
  }

  std::unique_ptr<Side> host_, join_;
};

// A whole match across the slow and lossy link: both reach the results at the same step with the same checksum and
// winner (a desync or a lost connection writes no such line).
TEST_F(NetLabTest, AWholeMatchEndsAlikeOnBothSides) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  ASSERT_TRUE(host_->Await("results", net_lab::RESULTS, MATCH_END_WAITS));
  ASSERT_TRUE(join_->Await("results", net_lab::RESULTS));
  const std::string hostEnd = MatchEnd(host_->Game().StandardError());
  EXPECT_NE(hostEnd.find("winner="), std::string::npos) << host_->Game().StandardError();
  EXPECT_EQ(MatchEnd(join_->Game().StandardError()), hostEnd) << join_->Game().StandardError();
}

// Ten seconds of silence in the middle of a match: both sides give up with a box, go back to the main menu, and
// their profile files are as they were.
TEST_F(NetLabTest, APartitionEndsTheMatchOnBothSidesAndKeepsTheProfiles) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  RealGame::Sleep(3000);
  const auto hostProfiles = host_->Files().ReadProfileFile();
  const auto joinProfiles = join_->Files().ReadProfileFile();
  ASSERT_EQ(Partition("on"), 0);
  const auto cut = std::chrono::steady_clock::now();
  Side* sides[2] = {host_.get(), join_.get()};
  for (Side* side : sides) {
    EXPECT_FALSE(side->Game().WaitForWindowNamed(BOX_CAPTION).empty()) << side->Game().StandardError();
  }
  std::this_thread::sleep_until(cut + PARTITION);
  ASSERT_EQ(Partition("off"), 0);
  for (Side* side : sides) {
    EXPECT_TRUE(side->Game().AnswerBox(BOX_CAPTION, "Return"));
    EXPECT_TRUE(side->Await("menu_after_partition", net_lab::MAIN_MENU));
  }
  EXPECT_EQ(host_->Files().ReadProfileFile(), hostProfiles);
  EXPECT_EQ(join_->Files().ReadProfileFile(), joinProfiles);
}

}  // namespace
