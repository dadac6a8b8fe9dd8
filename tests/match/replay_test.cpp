// A scripted stretch of play on one keyboard, replayed from a fixed seed: end positions, points and map are pinned.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match_fixture.h"

using namespace match_fixture;

namespace {

// The game's own order within a frame: shots, red, blue, then each fort's recharge.
void PlayFrame(uint32_t delta) {
  AdvanceClock(delta);
  UpdateProjectiles();
  UpdateTank(gMatch.tanks[0]);
  UpdateTank(gMatch.tanks[1]);
  UpdateFort(gMatch.forts[0], gMatch.tanks[1]);
  UpdateFort(gMatch.forts[1], gMatch.tanks[0]);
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

TEST(Replay, ScriptedPlayEndsInThePinnedState) {
  const struct {
    int32_t cellSize;
    uint64_t checksum;
  } pinned[] = {
      {1, 0x325f2bd69b2aee5dull},
      {2, 0x2a67560ee6b234d1ull},
      {5, 0x704dd1cef8758223ull},
      {10, 0x177d6c4ca2ccbb5dull},
  };
  for (const auto& expected : pinned) {
    SCOPED_TRACE(expected.cellSize);
    StartMatch(expected.cellSize, 16, 424242);
    gMatch.projectiles.tickTimer = 10;
    for (Fort& fort : gMatch.forts) fort.rechargeTimer = 50;
    PlayScript();
    EXPECT_LT(gMatch.tanks[0].energy, 10000);
    EXPECT_NE(gMatch.tanks[0].y, gMatch.forts[0].y);
    EXPECT_EQ(MatchChecksum(), expected.checksum) << std::hex << MatchChecksum();
  }
}

}  // namespace
