// The two computer opponents play a whole match from a fixed seed and a fixed run of frame lengths; how it ends is
// pinned, so a change to any rule, to the controller or to the order of random draws shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

#include "app/random.h"
#include "app/scene_manager.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/match_fixture.h"
#include "profiles/profile_store.h"
#include "ui/results_scene.h"

namespace {

// Uneven frames, with now and then a long one, as a busy machine gives them.
uint32_t FrameLength(int32_t frame) {
  if (frame % 97 == 0) return 45;
  return frame % 3 == 0 ? 17 : 16;
}

struct Ending {
  int32_t cellSize;
  int32_t frames;
  int32_t wins[2];
  int32_t x[2];
  int32_t y[2];
  int32_t hp[2];
  int32_t energy[2];
  uint64_t checksum;
};

class ComputerMatchReplay : public harness::GlSceneTest {
 protected:
  // The two built-in opponents, red and blue, first to two wins, as the versus screen would start them.
  void StartComputerMatch(int32_t cellSize) {
    LoadProfiles();
    gProfileStore.players[0] = gProfileStore.profiles[0];
    gProfileStore.players[1] = gProfileStore.profiles[1];
    gProfileStore.playerSlot[0] = 0;
    gProfileStore.playerSlot[1] = 1;
    gMatch.cellSize = cellSize;
    gMatch.winsNeeded = 2;
    gMatch.destructibleForts = true;
    SeedRandom(20261230);
    SwitchScene(SCENE_MATCH);
  }

  // Frames until the results screen takes over; the frame count, or -1 if the match never ends. The frames are not
  // drawn: the views' draws are pinned by their own tests, and a window is here only for the results screen.
  int32_t PlayToTheEnd() {
    constexpr int32_t FRAME_LIMIT = 400000;
    for (int32_t frame = 0; frame < FRAME_LIMIT; ++frame) {
      harness::Frame(FrameLength(frame));
      if (gSceneManager.current == SCENE_RESULTS) return frame + 1;
    }
    return -1;
  }
};

TEST_F(ComputerMatchReplay, AWholeMatchEndsAsPinned) {
  const Ending pinned[] = {
      {10, 42391, {2, 0}, {80, 119}, {69, 131}, {1000, 1000}, {10000, 10000}, 0xc2bca9a7d2ef250aull},
      {5, 12457, {2, 0}, {225, 116}, {231, 266}, {1000, 1000}, {10000, 10000}, 0xaa48904fcbffd807ull},
      {2, 20926, {2, 0}, {543, 366}, {773, 397}, {1000, 1000}, {10000, 10000}, 0xd30e74ca5904ee47ull},
      {1, 14979, {2, 0}, {782, 1477}, {1432, 686}, {1000, 1000}, {10000, 10000}, 0xa6eff09f65134e77ull},
  };
  for (const Ending& expected : pinned) {
    SCOPED_TRACE(expected.cellSize);
    StartComputerMatch(expected.cellSize);
    const int32_t frames = PlayToTheEnd();
    const Tank* tanks = gMatch.tanks;
    EXPECT_EQ(frames, expected.frames);
    for (int32_t player = 0; player < 2; ++player) {
      SCOPED_TRACE(player);
      EXPECT_EQ(gMatch.wins[player], expected.wins[player]);
      EXPECT_EQ(tanks[player].x, expected.x[player]);
      EXPECT_EQ(tanks[player].y, expected.y[player]);
      EXPECT_EQ(tanks[player].hp, expected.hp[player]);
      EXPECT_EQ(tanks[player].energy, expected.energy[player]);
    }
    EXPECT_EQ(match_fixture::MatchChecksum(), expected.checksum) << std::hex << match_fixture::MatchChecksum();
    const int32_t winner = gMatch.wins[0] == 2 ? 0 : 1;
    EXPECT_STREQ(gResultsScene.winner.nickname, gProfileStore.profiles[winner].nickname);
  }
}

}  // namespace
