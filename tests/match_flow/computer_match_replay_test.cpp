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
#include "harness/frame_lengths.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/match_fixture.h"
#include "profiles/profile_store.h"

namespace {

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
      harness::Frame(harness::PatternFrameLength(frame));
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

std::string RowName(const testing::TestParamInfo<Ending>& info) {
  return "CellSize" + std::to_string(info.param.cellSize) + "Start" + std::to_string(info.param.startTick);
}

// Matches in which the computer opponents' own rules decide every round: they play exactly as before the stand-off
// guard, which never acts in them.
INSTANTIATE_TEST_SUITE_P(
    DecidedByTheRules, ComputerMatchReplay,
    testing::Values(
        Ending{10, 16000, 3096, 2945, {{113, 160, 1000, 7011}, {117, 162, 0, 9653}}, {2, 0}, 0x6f5edd3a757286f4ull},
        Ending{5, 6000, 6430, 6281, {{181, 132, 1000, 5851}, {185, 114, -20, 10000}}, {2, 0}, 0x8561312681eb976full},
        Ending{2, 7000, 4345, 4194, {{790, 649, 650, 4786}, {810, 658, 0, 7361}}, {2, 0}, 0xe47ed3aff1f2d986ull},
        Ending{1, 2000, 3331, 3182, {{1282, 1497, 1000, 5523}, {1302, 1407, -30, 10000}}, {2, 0},
               0xe4c5c1aed1667284ull}),
    RowName);

// Matches the stand-off mends and the guard end. Without them, at cell size 10 from tick 2000 the tanks went 16 game
// minutes without a hit, at 5 from 2000 they stood side by side for four and a half minutes until the stuck tank ran
// out of energy, at 2 from 2000 they went four minutes without a hit. The other starts did not end in 400 000 frames:
// the two tanks stood side by side, one half a tank off its line of fire and the other pushing to get home, again and
// again, or for good where a tank stood inside a fort and never ran out of energy.
INSTANTIATE_TEST_SUITE_P(
    EndedByTheGuard, ComputerMatchReplay,
    testing::Values(
        Ending{10, 2000, 13533, 13384, {{116, 100, 650, 4516}, {112, 99, 0, 6340}}, {2, 0}, 0xdbad8770d95dacb6ull},
        Ending{10, 29000, 14291, 14142, {{81, 148, 1000, 6490}, {83, 144, 0, 4266}}, {2, 0}, 0x8a978c7a6e8b1690ull},
        Ending{10, 42000, 10538, 10387, {{30, 104, 0, 9310}, {26, 102, 950, 6622}}, {1, 2}, 0xeb0888992b06280cull},
        Ending{5, 2000, 7073, 6922, {{299, 194, 1000, 4592}, {303, 186, 0, 7473}}, {2, 0}, 0xf34a379af0357825ull},
        Ending{2, 2000, 9489, 9338, {{371, 779, 650, 7144}, {351, 785, 0, 8272}}, {2, 0}, 0xc947c0fd5507f61cull},
        Ending{2, 38000, 12775, 12624, {{332, 554, 1000, 7923}, {342, 574, 0, 3510}}, {2, 1}, 0x6f4e0b8c2144109full},
        Ending{2, 52000, 17013, 16864, {{473, 815, 650, 6857}, {453, 813, 0, 8865}}, {2, 0}, 0xa4e75482f0a1c8a2ull},
        Ending{1, 13000, 21687, 21536, {{531, 1876, 650, 6491}, {541, 1836, 0, 5716}}, {2, 0}, 0x12f82f1a663fcc3cull}),
    RowName);

}  // namespace
