// The two computer opponents play a whole match from a fixed start and a fixed run of frame lengths; how it ends is
// pinned, so a change to any rule, to the controller or to the order of random draws shows here. Every match ends on
// a respawn, so the tanks' points are pinned at the blow that decides the match, where they still differ.
#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <ostream>
#include <string>

#include "app/frame_clock.h"
#include "app/scene_manager.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/match_fixture.h"
#include "profiles/profile_store.h"

namespace {

// Uneven frames, with now and then a long one, as a busy machine gives them.
uint32_t FrameLength(int32_t frame) {
  if (frame % 97 == 0) return 45;
  return frame % 3 == 0 ? 17 : 16;
}

struct TankState {
  int32_t x;
  int32_t y;
  int32_t hp;
  int32_t energy;
  bool operator==(const TankState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TankState& tank) {
  return out << "{" << tank.x << ", " << tank.y << ", " << tank.hp << ", " << tank.energy << "}";
}

TankState StateOf(const Tank& tank) { return {tank.x, tank.y, tank.hp, tank.energy}; }

struct Ending {
  int32_t cellSize;
  uint32_t startTick;     // the tick the match starts at, which seeds its map
  int32_t frames;         // until the results screen takes over
  int32_t decidingFrame;  // the frame the last tank of the match went down in
  TankState atDecidingBlow[2];
  int32_t wins[2];
  uint64_t checksum;  // of the map, the tanks and the forts at the end
};

std::ostream& operator<<(std::ostream& out, const Ending& ending) { return out << "cell size " << ending.cellSize; }

// What a played match gave.
struct Played {
  int32_t frames = -1;  // -1: the match never ended
  int32_t decidingFrame = -1;
  TankState atDecidingBlow[2] = {};
};

class ComputerMatchReplay : public harness::GlSceneTest, public testing::WithParamInterface<Ending> {
 protected:
  // The two built-in opponents, red and blue, first to two wins, as the versus screen would start them.
  static void StartComputerMatch(int32_t cellSize, uint32_t startTick) {
    LoadProfiles();
    gProfileStore.players[0] = gProfileStore.profiles[0];
    gProfileStore.players[1] = gProfileStore.profiles[1];
    gProfileStore.playerSlot[0] = 0;
    gProfileStore.playerSlot[1] = 1;
    gMatch.cellSize = cellSize;
    gMatch.winsNeeded = 2;
    gMatch.destructibleForts = true;
    // As the versus screen's "Play !!" does it: inside the frame that opens at that tick.
    BeginFrame(startTick);
    SwitchScene(SCENE_MATCH);
    EndFrameUpdate();
  }

  // Frames until the results screen takes over. The frames are not drawn: the views' draws are pinned by their own
  // tests, and a window is here only for the results screen.
  static Played PlayToTheEnd() {
    constexpr int32_t FRAME_LIMIT = 400000;
    Played played;
    for (int32_t frame = 0; frame < FRAME_LIMIT; ++frame) {
      const bool downBefore = gMatch.tanks[0].exploding || gMatch.tanks[1].exploding;
      harness::Frame(FrameLength(frame));
      if (!downBefore && (gMatch.tanks[0].exploding || gMatch.tanks[1].exploding)) {
        played.decidingFrame = frame + 1;
        for (int32_t player = 0; player < 2; ++player) played.atDecidingBlow[player] = StateOf(gMatch.tanks[player]);
      }
      if (gSceneManager.current == SCENE_RESULTS) {
        played.frames = frame + 1;
        return played;
      }
    }
    return played;
  }
};

TEST_P(ComputerMatchReplay, AWholeMatchEndsAsPinned) {
  const Ending& expected = GetParam();
  StartComputerMatch(expected.cellSize, expected.startTick);
  const Played played = PlayToTheEnd();
  EXPECT_EQ(played.frames, expected.frames);
  EXPECT_EQ(played.decidingFrame, expected.decidingFrame);
  for (int32_t player = 0; player < 2; ++player) {
    SCOPED_TRACE(player);
    EXPECT_EQ(played.atDecidingBlow[player], expected.atDecidingBlow[player]);
    EXPECT_EQ(gMatch.wins[player], expected.wins[player]);
  }
  EXPECT_EQ(match_fixture::MatchChecksum(), expected.checksum) << std::hex << match_fixture::MatchChecksum();
  const int32_t winner = gMatch.wins[0] == 2 ? 0 : 1;
  EXPECT_STREQ(gMatch.result.winner.nickname, gProfileStore.profiles[winner].nickname);
}

// One start for every cell size. At cell size 10 it used to end in a stand-off: the two tanks half a tank apart, one
// above the other, neither firing, and no round decided in 400 000 frames.
INSTANTIATE_TEST_SUITE_P(
    CellSizes, ComputerMatchReplay,
    testing::Values(
        Ending{10, 2000, 61021, 60945, {{149, 43, 150, 7312}, {148, 39, 0, 7654}}, {2, 0}, 0x6bdf65fbfb01297aull},
        Ending{5, 2000, 22548, 22399, {{299, 229, 1000, 4757}, {303, 221, 0, 7730}}, {2, 0}, 0xb42f371d8490a495ull},
        Ending{2, 2000, 19623, 19474, {{421, 684, 650, 8093}, {427, 664, 0, 1373}}, {2, 0}, 0x76d6d47f5ca5a0d6ull},
        Ending{1, 2000, 3331, 3182, {{1282, 1497, 1000, 5523}, {1302, 1407, -30, 10000}}, {2, 0},
               0xe4c5c1aed1667284ull}),
    [](const testing::TestParamInfo<Ending>& info) { return "CellSize" + std::to_string(info.param.cellSize); });

}  // namespace
