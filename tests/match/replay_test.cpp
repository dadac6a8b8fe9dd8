// A scripted stretch of play on one keyboard, replayed from a fixed seed: end positions, points and map are pinned.
#include <gtest/gtest.h>

#include <string>

#include "match/match.h"
#include "match_fixture.h"

using namespace match_fixture;

namespace {

void PlayFrame(uint32_t delta) {
  AdvanceClock(delta);
  UpdateMatch();
}

void SetKeys(const int32_t keys[KEY_SLOT_COUNT], bool up, bool down, bool left, bool right, bool fire) {
  const bool down_[KEY_SLOT_COUNT] = {up, down, left, right, fire};
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
    if (down_[slot]) {
      PressKey(keys[slot]);
    } else {
      ReleaseKey(keys[slot]);
    }
  }
}

// Red leaves its fort upwards firing, then turns left; blue heads down tapping fire, then right and up.
void PlayScript() {
  for (int32_t frame = 0; frame < 300; ++frame) {
    const bool firstHalf = frame < 150;
    SetKeys(RED_KEYS, firstHalf, false, !firstHalf, false, true);
    SetKeys(BLUE_KEYS, !firstHalf, firstHalf, false, !firstHalf, frame % 6 < 3);
    PlayFrame(frame % 3 == 0 ? 17 : 16);
  }
}

struct Pinned {
  int32_t cellSize;
  uint64_t checksum;
};

class Replay : public testing::TestWithParam<Pinned> {};

TEST_P(Replay, ScriptedPlayEndsInThePinnedState) {
  StartMatch(GetParam().cellSize, 16, 424242);
  PlayScript();
  EXPECT_LT(gMatch.tanks[0].energy, 10000);
  EXPECT_NE(gMatch.tanks[0].y, gMatch.forts[0].y);
  EXPECT_EQ(gMatch.wins[0] + gMatch.wins[1], 0) << "the script plays within one round";
  EXPECT_EQ(MatchChecksum(), GetParam().checksum) << std::hex << MatchChecksum();
}

INSTANTIATE_TEST_SUITE_P(CellSizes, Replay,
                         testing::Values(Pinned{1, 0x325f2bd69b2aee5dull}, Pinned{2, 0x2a67560ee6b234d1ull},
                                         Pinned{5, 0x704dd1cef8758223ull}, Pinned{10, 0x177d6c4ca2ccbb5dull}),
                         [](const testing::TestParamInfo<Pinned>& info) {
                           return "CellSize" + std::to_string(info.param.cellSize);
                         });

}  // namespace
