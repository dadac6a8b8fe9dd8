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

namespace {

namespace fs = std::filesystem;
using harness::RealGame;
using harness::Rgb;
using harness::Screenshot;

constexpr char BOX_CAPTION[] = "Sie\xC5\xA5";  // the network's message boxes, as xwininfo reads their title
constexpr int MATCH_END_WAITS = 3;  // a round of the two computer opponents, with room to spare
constexpr auto PARTITION = std::chrono::seconds(10);

struct Probe {
  int x, y;
  Rgb colour;
};
const std::vector<Probe> MATCH = {{320, 10, {50, 51, 38}}, {100, 350, {65, 71, 43}}};
const std::vector<Probe> RESULTS = {{10, 10, {24, 18, 12}}, {30, 30, {85, 85, 85}}};
const std::vector<Probe> MAIN_MENU = {{60, 100, {232, 158, 68}}, {560, 285, {40, 42, 36}}};

bool Shows(const Screenshot& shot, const std::vector<Probe>& probes) {
  for (const Probe& probe : probes) {
    if (!shot.Near(probe.x, probe.y, probe.colour)) return false;
  }
  return true;
}

std::string Lab(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

int Partition(const std::string& how) {
  return std::system((std::string("bash ") + DURNAVEL_SOURCE_DIR + "/scripts/net-lab.sh partition " + how).c_str());
}

// One side: its own sandbox (data, an empty profile file) and its game, started inside its namespace.
class Side {
 public:
  Side(const std::string& name, const std::string& ns, std::vector<std::string> network)
      : name_(name) {
    const fs::path home = sandbox_.Root() / "home";
    fs::create_directories(home);
    std::vector<std::string> arguments = {"--data",   (sandbox_.Root() / "Data").string(), "--scale", "1", "--window",
                                          "--wins", "1",  "--detail", "low"};
    arguments.insert(arguments.end(), network.begin(), network.end());
    game_ = std::make_unique<RealGame>(home, harness::LaunchOptions{arguments, "/", false, {"ip", "netns", "exec", ns}, ""});
  }
  RealGame& Game() { return *game_; }
  const harness::Sandbox& Files() const { return sandbox_; }

  // The two windows lie on top of each other: the side being clicked or shot is raised first.
  RealGame& Raised() {
    game_->Raise();
    return *game_;
  }
  // Each wait is the harness's bound of a few minutes; a whole match may take several.
  testing::AssertionResult Await(const std::string& what, const std::vector<Probe>& probes, int waits = 1) {
    const auto shows = [&](const Screenshot& s) { return Shows(s, probes); };
    last_ = {};
    for (int wait = 0; wait < waits && !shows(last_); ++wait) {
      last_ = Raised().ShootWhen("net_lab_" + name_ + "_" + what, shows);
    }
    if (shows(last_)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << name_ << " never showed " << what << ": " << last_.File() << "\n"
                                       << game_->StandardError();
  }
  const Screenshot& Last() const { return last_; }

 private:
  harness::Sandbox sandbox_;
  std::string name_;
  std::unique_ptr<RealGame> game_;
  Screenshot last_;
};

class NetLabTest : public testing::Test {
 protected:
  void SetUp() override {
    if (Lab("NETLAB_HOST_NS").empty()) GTEST_SKIP() << "not inside scripts/net-lab.sh";
    ASSERT_FALSE(harness::PrivateDisplay().empty()) << "no private X display";
    host_ = std::make_unique<Side>("host", Lab("NETLAB_HOST_NS"), std::vector<std::string>{"--host"});
    ASSERT_TRUE(host_->Game().WaitForWindow()) << host_->Game().StandardError();
    join_ = std::make_unique<Side>("join", Lab("NETLAB_JOIN_NS"),
                                   std::vector<std::string>{"--join", Lab("NETLAB_HOST_ADDR")});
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
        started[s] = Shows(sides[s]->Raised().Shoot("net_lab_start_" + std::to_string(s)), MATCH);
      }
      RealGame::Sleep(PAUSE_MS);
    }
    ASSERT_TRUE(started[0]) << host_->Game().StandardError();
    ASSERT_TRUE(started[1]) << join_->Game().StandardError();
  }

  std::unique_ptr<Side> host_, join_;
};

// The game's line at a match's end, from its standard error, without what only one side counts: "step=S
// checksum=C winner=W".
std::string MatchEnd(const std::string& standardError) {
  const size_t line = standardError.find("net: over ");
  if (line == std::string::npos) return "";
  const size_t end = standardError.find(" waited=", line);
  return standardError.substr(line + 10, end == std::string::npos ? std::string::npos : end - line - 10);
}

// A whole match across the slow and lossy link: both reach the results at the same step with the same checksum and
// winner (a desync or a lost connection writes no such line).
TEST_F(NetLabTest, AWholeMatchEndsAlikeOnBothSides) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  ASSERT_TRUE(host_->Await("results", RESULTS, MATCH_END_WAITS));
  ASSERT_TRUE(join_->Await("results", RESULTS));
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
    EXPECT_TRUE(side->Await("menu_after_partition", MAIN_MENU));
  }
  EXPECT_EQ(host_->Files().ReadProfileFile(), hostProfiles);
  EXPECT_EQ(join_->Files().ReadProfileFile(), joinProfiles);
}

}  // namespace
