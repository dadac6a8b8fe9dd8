// Forts: the carved shape and its gates, where forts are placed, the recharge rules and wall damage.
#include <gtest/gtest.h>

#include <cstdlib>

#include "match/match.h"
#include "match_fixture.h"

using namespace match_fixture;

namespace {

// Checks the forts' geometry, placement, ownership, recharge and wall damage on the global match.
// Each test builds a match with StartMatch and then calls the fort functions directly instead of
// running whole frames, setting the frame clock by hand where time matters. Fort-local cell (0, 0)
// is the corner half a fort left of and above the centre, so the carving tests can scan a fort
// wherever it was placed.
uint8_t KindInFort(const Fort& fort, int32_t i, int32_t j) {
  return gMatch.cells[fort.x - fort.size / 2 + i][fort.y - fort.size / 2 + j].kind;
}

TEST(FortTest, ThirtyTwoCellFortHasTwoCellWallsAndTwelveCellGates) {
  StartMatch(5);
  for (const Fort& fort : gMatch.forts) {
    SCOPED_TRACE(fort.team);
    ASSERT_EQ(fort.size, 32);
    const uint8_t wall = fort.team == 0 ? CELL_FORT_RED : CELL_FORT_BLUE;
    int32_t wrong = 0;
    for (int32_t i = 0; i < 32; ++i) {
      for (int32_t j = 0; j < 32; ++j) {
        const bool sideWall = i <= 1 || i >= 30;
        // Columns 10 to 21 stay open in the top two and bottom two rows, which makes the
        // twelve-cell gate.
        const bool endWall = (j <= 1 || j >= 30) && (i <= 9 || i >= 22);
        wrong += KindInFort(fort, i, j) != ((sideWall || endWall) ? wall : static_cast<uint8_t>(CELL_OPEN));
      }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(fort.topGate.x, fort.x);
    // The gate points lie a full fort size from the centre, well outside the wall and not in the
    // opening itself.
    EXPECT_EQ(fort.topGate.y, fort.y - 32);
    EXPECT_EQ(fort.bottomGate.x, fort.x);
    EXPECT_EQ(fort.bottomGate.y, fort.y + 32);
  }
}

TEST(FortTest, GatesAreSixtyUnitsWideAtEveryCellSize) {
  const struct {
    int32_t cellSize, gateCells;
  } cases[] = {{1, 60}, {2, 30}, {5, 12}, {10, 6}};
  // Cell size times gate cells is 60 in each case, for example 5 * 12, so the gate keeps its width
  // while the grid gets finer or coarser.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cellSize);
    StartMatch(c.cellSize);
    const Fort& fort = gMatch.forts[0];
    int32_t topOpen = 0;
    int32_t bottomOpen = 0;
    for (int32_t i = 0; i < fort.size; ++i) {
      topOpen += KindInFort(fort, i, 0) == CELL_OPEN;
      bottomOpen += KindInFort(fort, i, fort.size - 1) == CELL_OPEN;
    }
    EXPECT_EQ(topOpen, c.gateCells);
    EXPECT_EQ(bottomOpen, c.gateCells);
  }
}

TEST(FortTest, FortsKeepClearOfTheEdgesAndOfEachOther) {
  StartMatch(5);
  for (uint32_t start = 0; start < 3000; start += 7) {
    // A different frame start is set before each pair of placements, 7 * 7919 = 55433 apart.
    gFrameClock.frameStart = start * 7919u;
    PlaceFort(gMatch.forts[0], gMatch.tanks[0], nullptr);
    // The second fort is given the first one to keep away from, so the order matters; the first
    // has none yet and gets null.
    PlaceFort(gMatch.forts[1], gMatch.tanks[1], &gMatch.forts[0]);
    for (const Fort& fort : gMatch.forts) {
      ASSERT_GE(fort.x, 84);
      ASSERT_LE(fort.x, 331);
      ASSERT_GE(fort.y, 92);
      ASSERT_LE(fort.y, 387);
    }
    // A fort is 32 cells across here, so a larger gap on both axes means the two share neither a
    // column nor a row.
    ASSERT_GT(std::abs(gMatch.forts[0].x - gMatch.forts[1].x), 32);
    ASSERT_GT(std::abs(gMatch.forts[0].y - gMatch.forts[1].y), 32);
  }
}

TEST(FortTest, PlacingBindsTheOwnerAndRespawnPutsItAtTheCentre) {
  StartMatch(5);
  for (int32_t team = 0; team < 2; ++team) {
    Fort& fort = gMatch.forts[team];
    Tank& tank = gMatch.tanks[team];
    EXPECT_EQ(fort.tank, &tank);
    EXPECT_EQ(tank.fort, &fort);
    EXPECT_EQ(tank.team, team);
    // Everything is moved off its full value first, so the respawn has something to restore. The
    // negative fort points show that they are set to 10000, not added to.
    tank.x += 5;
    tank.hp = 10;
    fort.hp = -40;
    RespawnAtFort(fort);
    EXPECT_EQ(tank.x, fort.x);
    EXPECT_EQ(tank.y, fort.y);
    EXPECT_EQ(tank.hp, 1000);
    EXPECT_EQ(fort.hp, 10000);
  }
}

TEST(FortTest, InsideMeansStrictlyWithinHalfAFortOfTheCentre) {
  StartMatch(5);
  const Fort& fort = gMatch.forts[0];
  const int32_t half = fort.size / 2;
  // Half is 16 here: offsets of 15 are inside, while exactly 16 is outside on either side.
  EXPECT_TRUE(PointInFort(fort, fort.x + half - 1, fort.y - half + 1));
  EXPECT_FALSE(PointInFort(fort, fort.x + half, fort.y));
  EXPECT_FALSE(PointInFort(fort, fort.x, fort.y - half));
  gMatch.tanks[0].x = fort.x - half;
  EXPECT_FALSE(TankInFort(fort));
}

// One row holds the state before a single recharge step and the values expected after it.
struct RechargeCase {
  const char* what;
  bool ownerHome, ownerExploding, enemyInside, enemyExploding;
  int32_t ownerEnergy, ownerHp, enemyEnergy;
  int32_t expectOwnerEnergy, expectOwnerHp, expectEnemyEnergy;
};

TEST(FortTest, RechargeRules) {
  // A step gives an owner at home 50 energy and 5 points, capped: 9960 + 50 stops at 10000 and 997
  // + 5 at 1000. An intruder gains 10 energy and no points.
  const RechargeCase cases[] = {
      {"owner at home", true, false, false, false, 5000, 500, 5000, 5050, 505, 5000},
      {"owner tops up", true, false, false, false, 9960, 997, 5000, 10000, 1000, 5000},
      {"owner away", false, false, false, false, 5000, 500, 5000, 5000, 500, 5000},
      {"owner exploding", true, true, false, false, 5000, 500, 5000, 5000, 500, 5000},
      {"intruder", false, false, true, false, 5000, 500, 5000, 5000, 500, 5010},
      {"intruder exploding", false, false, true, true, 5000, 500, 5000, 5000, 500, 5000},
  };
  for (const RechargeCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartMatch(5);
    Fort& fort = gMatch.forts[0];
    Tank& owner = gMatch.tanks[0];
    Tank& enemy = gMatch.tanks[1];
    // Away means one fort size to the right, twice the distance at which inside ends.
    PlaceTank(owner, c.ownerHome ? fort.x : fort.x + fort.size, fort.y);
    PlaceTank(enemy, c.enemyInside ? fort.x + 3 : gMatch.forts[1].x, c.enemyInside ? fort.y - 3 : gMatch.forts[1].y);
    owner.exploding = c.ownerExploding;
    enemy.exploding = c.enemyExploding;
    owner.energy = c.ownerEnergy;
    owner.hp = c.ownerHp;
    enemy.energy = c.enemyEnergy;
    enemy.hp = 500;
    // A timer of 50 and a frame of 50 make exactly one recharge fall due, after which the timer is
    // back at 50.
    fort.rechargeTimer = 50;
    gFrameClock.frameDelta = 50;
    UpdateFort(fort, enemy);
    EXPECT_EQ(owner.energy, c.expectOwnerEnergy);
    EXPECT_EQ(owner.hp, c.expectOwnerHp);
    EXPECT_EQ(enemy.energy, c.expectEnemyEnergy);
    EXPECT_EQ(enemy.hp, 500);
    EXPECT_EQ(fort.rechargeTimer, 50);
  }
}

TEST(FortTest, RechargeComesEvery50MsAtMostOncePerFrame) {
  StartMatch(5);
  Fort& fort = gMatch.forts[0];
  Tank& owner = gMatch.tanks[0];
  owner.energy = 0;
  fort.rechargeTimer = 50;
  // Three frames of 16 use up 48 of the 50, and the fourth triggers the recharge. The frame of 500
  // pays only once and its overshoot is dropped: the next 49 are not enough, and 1 more completes
  // a fresh 50.
  const struct {
    uint32_t delta;
    int32_t energyAfter;
  } frames[] = {{16, 0}, {16, 0}, {16, 0}, {16, 50}, {16, 50}, {500, 100}, {49, 100}, {1, 150}};
  for (const auto& frame : frames) {
    gFrameClock.frameDelta = frame.delta;
    UpdateFort(fort, gMatch.tanks[1]);
    EXPECT_EQ(owner.energy, frame.energyAfter);
  }
}

TEST(FortTest, WallHitsCountOnlyWhenFortsAreDestructible) {
  StartMatch(5);
  Fort& fort = gMatch.forts[1];
  DamageFort(fort, 50);
  EXPECT_EQ(fort.hp, 9950);
  // The flag is read at each hit, so it takes effect in a running match. StartMatch turns it on
  // again.
  gMatch.destructibleForts = false;
  DamageFort(fort, 50);
  EXPECT_EQ(fort.hp, 9950);
}

}  // namespace
