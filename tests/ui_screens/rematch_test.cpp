// "Odveta" on the results screen: the same two players on the same sides, with the same settings, on a new map.
#include <gtest/gtest.h>

#include <cstring>

#include "app/scene_manager.h"
#include "harness/harness.h"
#include "match/match.h"
#include "profiles/profile_store.h"
#include "ui/results_scene.h"

using namespace harness;

namespace {

// SetUp adds blue first and red second, and the slots follow that order. Swapping the two
// AddUserProfile calls would swap the players.
constexpr int32_t RED_SLOT = 3;
constexpr int32_t BLUE_SLOT = 2;

class RematchTest : public GlSceneTest {
 protected:
  void SetUp() override {
    GlSceneTest::SetUp();
    AddUserProfile("Blue one");
    AddUserProfile("Red one");
    // Written to the slot before ChoosePlayer. ExpectPlayer compares whole records, so this key
    // must be in red's copy too.
    gProfileStore.profiles[RED_SLOT].keys[KEY_FIRE] = VK_SPACE;
    gMatch.cellSize = 10;
    // One win decides the match, so a single round in RedWins is enough to reach the results.
    gMatch.winsNeeded = 1;
    gMatch.destructibleForts = false;
    ChoosePlayer(BLUE_PLAYER, BLUE_SLOT);
    ChoosePlayer(RED_PLAYER, RED_SLOT);
    SwitchScene(SCENE_MATCH);
  }

  // Blue goes down and red takes the deciding round.
  static void RedWins() {
    gMatch.tanks[BLUE_PLAYER].hp = 0;
    // At most 400 frames of 16 ms, 6.4 s of play, and it stops as soon as the scene changes. A
    // failed ASSERT here only returns from this helper; the calling test goes on.
    for (int32_t frame = 0; frame < 400 && gSceneManager.current == SCENE_MATCH; ++frame) harness::Frame(16);
    ASSERT_EQ(gSceneManager.current, SCENE_RESULTS);
  }

  static void ExpectPlayer(int32_t player, int32_t slot, int32_t played, int32_t won) {
    SCOPED_TRACE(player);
    const Profile& copy = gProfileStore.players[player];
    EXPECT_EQ(gProfileStore.playerSlot[player], slot);
    EXPECT_EQ(std::memcmp(&copy, &gProfileStore.profiles[slot], sizeof copy), 0) << "a fresh copy of its slot";
    EXPECT_EQ(copy.gamesPlayed, played);
    EXPECT_EQ(copy.gamesWon, won);
    // The tank has to point at the player's copy, not at the slot it was taken from.
    EXPECT_EQ(gMatch.tanks[player].profile, &copy);
  }
};

TEST_F(RematchTest, StartsTheSamePlayersOnTheirSidesWithTheSameSettingsFromEitherView) {
  const bool fromRanking[] = {false, true};
  // Both views share one SetUp: the second pass plays the very match that the first pass's rematch
  // started. The rematch started last is never finished, so the totals stay at two games.
  for (const bool ranking : fromRanking) {
    SCOPED_TRACE(ranking ? "ranking view" : "map view");
    RedWins();
    SettleSlides();
    if (ranking) Click(results::OK_BUTTON);
    ASSERT_EQ(gResultsScene.showSnapshot, ranking ? 0 : 1);
    Click(results::REMATCH_BUTTON);
    ASSERT_EQ(gSceneManager.current, SCENE_MATCH);
    EXPECT_EQ(gMatch.wins[RED_PLAYER], 0);
    EXPECT_EQ(gMatch.wins[BLUE_PLAYER], 0);
    EXPECT_EQ(gMatch.cellSize, 10);
    EXPECT_EQ(gMatch.winsNeeded, 1);
    EXPECT_FALSE(gMatch.destructibleForts);
  }
  // Two matches played, both won by red, each counted once.
  ExpectPlayer(RED_PLAYER, RED_SLOT, 2, 2);
  ExpectPlayer(BLUE_PLAYER, BLUE_SLOT, 2, 0);
}

TEST_F(RematchTest, OkStillTurnsToTheRankingAndThenLeaves) {
  RedWins();
  SettleSlides();
  Click(results::OK_BUTTON);
  EXPECT_EQ(gSceneManager.current, SCENE_RESULTS);
  EXPECT_EQ(gResultsScene.showSnapshot, 0);
  Click(results::OK_BUTTON);
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);
}

TEST_F(RematchTest, IsNotOfferedAfterANetworkMatch) {
  // Set by hand so that SwitchScene leaves a network match for the results, without one being
  // played.
  gSceneManager.current = SCENE_NET_MATCH;
  SwitchScene(SCENE_RESULTS);
  SettleSlides();
  EXPECT_FALSE(gResultsScene.rematchButton.visible);
  // A click where the button would be must do nothing either.
  Click(results::REMATCH_BUTTON);
  EXPECT_EQ(gSceneManager.current, SCENE_RESULTS);
}

}  // namespace
