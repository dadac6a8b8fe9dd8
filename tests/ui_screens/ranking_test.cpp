// The results screen's ranking, its scroll bound and its way back, without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_manager.h"
#include "harness/harness.h"
#include "profiles/profile_store.h"
#include "ui/results_scene.h"

using namespace harness;

namespace {

class RankingTest : public testing::Test {
 protected:
  // The tests write straight into the shared gProfileStore, gSceneManager and gResultsScene, so
  // these are reset on both sides of each test.
  void SetUp() override { harness::ResetGlobals(); }
  void TearDown() override { harness::ResetGlobals(); }

  // Slots 0 to n-1 with these nicknames and wins.
  static void FillStore(const std::vector<std::pair<std::string, int32_t>>& profiles) {
    for (size_t slot = 0; slot < profiles.size(); ++slot) {
      Profile& profile = gProfileStore.profiles[slot];
      CopyProfileText(profile.nickname, NICKNAME_FIELD, profiles[slot].first.c_str());
      profile.gamesWon = profiles[slot].second;
    }
    // Slots past the count keep their old contents: the two-profile case runs after the
    // five-profile one, and RankedNames stops at rank 1.
    gProfileStore.count = static_cast<int32_t>(profiles.size());
  }

  static std::vector<std::string> RankedNames() {
    std::vector<std::string> names;
    for (int32_t rank = 0; rank < gProfileStore.count; ++rank) names.push_back(gResultsScene.ranking[rank].nickname);
    return names;
  }

  // The ranking view as the map view's "OK" leaves it.
  static void ShowRanking() {
    gSceneManager.current = SCENE_RESULTS;
    gResultsScene.showSnapshot = 0;
    gResultsScene.scroll = 0;
    ShowWidget(gResultsScene.okButton, true, true, false);
  }
};

// Equal wins need not keep slot order. Swapping whenever a later entry has strictly more wins
// gives the expected lists: A B C D E turns into B A C D E, then B D C A E, so C ends up ahead of
// A.
TEST_F(RankingTest, MostWinsFirstWithTiesInTheOrderTheExchangesLeave) {
  struct Case {
    std::vector<std::pair<std::string, int32_t>> store;
    std::vector<std::string> ranked;
  };
  const Case cases[] = {
      {{{"s0", 0}, {"s1", 1}, {"s2", 1}, {"s3", 2}}, {"s3", "s2", "s1", "s0"}},
      {{{"A", 2}, {"B", 5}, {"C", 2}, {"D", 5}, {"E", 2}}, {"B", "D", "C", "A", "E"}},
      {{{"UI Predator", 0}, {"UI Robocop", 0}}, {"UI Predator", "UI Robocop"}},
  };
  for (const Case& c : cases) {
    FillStore(c.store);
    gResultsScene.RankProfiles();
    EXPECT_EQ(RankedNames(), c.ranked);
  }
}

TEST_F(RankingTest, ArrowsScrollTheListOnlyPastSevenProfiles) {
  struct Case {
    int32_t profiles;
    int32_t maxScroll;
  };
  // Ten profiles are three past seven and scroll to 60, which is 20 for each extra one.
  for (const Case& c : {Case{7, 0}, Case{10, 60}}) {
    SCOPED_TRACE(c.profiles);
    gProfileStore.count = c.profiles;
    ShowRanking();
    // A hundred frames would overshoot 60, so the scroll must stop at its bound. The 25 frames
    // upwards then expect one unit a frame: 60 - 25 = 35, or 0 for the short list.
    HoldLeft(results::RANKING_DOWN_ARROW, 100);
    EXPECT_EQ(gResultsScene.scroll, c.maxScroll);
    HoldLeft(results::RANKING_UP_ARROW, 25);
    EXPECT_EQ(gResultsScene.scroll, std::max(0, c.maxScroll - 25));
  }
}

TEST_F(RankingTest, OkAndEscapeLeaveTheRankingForTheMainMenu) {
  ShowRanking();
  Click(results::OK_BUTTON);
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);

  // The click above has already left for the main menu, so the view is set up again before Escape
  // is tried.
  ShowRanking();
  harness::Key(VK_ESCAPE, true);
  Frames(1);
  harness::Key(VK_ESCAPE, false);
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);
}

}  // namespace
