// A scripted stretch of play on one keyboard, replayed from a fixed seed: end positions, points and map are pinned.
#include <gtest/gtest.h>

#include <string>

#include "match/match.h"
#include "match/match_flow.h"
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
                         testing::Values(Pinned{1, 0xf5153120d7427094ull}, Pinned{2, 0x1c2edf24494d0ebfull},
                                         Pinned{5, 0xc28564e9ae984e7aull}, Pinned{10, 0x5834a4bce8c52784ull}),
                         [](const testing::TestParamInfo<Pinned>& info) {
                           return "CellSize" + std::to_string(info.param.cellSize);
                         });

}  // namespace
