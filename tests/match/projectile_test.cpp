// Shots: distance per tick, the tick itself, hits by team, craters, walls, the limits and the sprite's spin.
#include <gtest/gtest.h>

#include <cstdlib>

#include "match/match.h"
#include "match_fixture.h"

using namespace match_fixture;

namespace {

// Drives the shot update through the global match, one simulated frame at a time. Tests lay out
// cells and tanks on the open field of the base fixture, launch shots into the flying queue and
// call Tick, which advances the clock and then runs the projectile update. Results are read back
// from that queue, from the two per-tank view queues and from tank, fort and cell state. The match
// is one shared object, so loops over several set-ups call Open again before each case.
class ProjectileTest : public OpenField {
 protected:
  static void Tick(uint32_t delta) {
    AdvanceClock(delta);
    UpdateProjectiles();
  }

  // Reads the sole shot by popping it and pushing it back, which leaves the queue as it was only
  // while it holds one shot; with more, the front shot would move to the back.
  static Projectile Only() {
    EXPECT_EQ(gMatch.projectiles.flying.Count(), 1);
    const Projectile shot = gMatch.projectiles.flying.Pop();
    gMatch.projectiles.flying.Push(shot);
    return shot;
  }

  static std::vector<Projectile> Drain(ProjectileQueue& queue) {
    std::vector<Projectile> shots;
    while (queue.Count() > 0) shots.push_back(queue.Pop());
    return shots;
  }
};

TEST_F(ProjectileTest, CellsPerTickComeFromTheFrameLength) {
  // The table fits 0.8 units per ms, divided by the cell size and rounded down: 16 ms at size 5
  // gives 12.8 / 5 = 2.56, so 2, and 100 ms at size 10 gives 80 / 10 = 8.
  const struct {
    int32_t cellSize;
    uint32_t delta;
    int32_t cells;
  } cases[] = {{5, 16, 2}, {5, 10, 1}, {5, 40, 6}, {1, 16, 12}, {2, 10, 4}, {10, 16, 1}, {10, 100, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cellSize << " / " << c.delta);
    Open(c.cellSize);
    LaunchProjectile(x0 - 50 / c.cellSize, y0, DIR_UP, 0);
    Tick(c.delta);
    EXPECT_EQ(Only().y, y0 - c.cells);
  }
}

TEST_F(ProjectileTest, FiveMsFramesTickEverySecondFrameOneCellEach) {
  LaunchProjectile(x0 - 20, y0, DIR_DOWN_RIGHT, 0);
  const int32_t moved[] = {0, 1, 1, 2, 2, 3};
  for (const int32_t cells : moved) {
    Tick(5);
    EXPECT_EQ(Only().x, x0 - 20 + cells);
    EXPECT_EQ(Only().y, y0 + cells);
  }
}

TEST_F(ProjectileTest, EveryDirectionMovesItsWay) {
  const struct {
    int32_t direction, dx, dy;
  } moves[] = {{DIR_UP, 0, -1},       {DIR_DOWN, 0, 1},       {DIR_RIGHT, 1, 0},      {DIR_LEFT, -1, 0},
               {DIR_UP_RIGHT, 1, -1}, {DIR_UP_LEFT, -1, -1}, {DIR_DOWN_RIGHT, 1, 1}, {DIR_DOWN_LEFT, -1, 1}};
  for (const auto& move : moves) {
    Open(5);
    LaunchProjectile(x0, y0 - 20, move.direction, 0);
    Tick(16);
    EXPECT_EQ(Only().x, x0 + 2 * move.dx);
    EXPECT_EQ(Only().y, y0 - 20 + 2 * move.dy);
  }
}

TEST_F(ProjectileTest, ShotsPassTheirOwnSideAndHitTheOther) {
  Tank& red = gMatch.tanks[0];
  Tank& blue = gMatch.tanks[1];
  PlaceTank(blue, x0 + 20, y0);
  // Launching does not raise the shooter's count, so it is set by hand; the hit must bring it back
  // to 0.
  red.shotsInFlight = 1;
  LaunchProjectile(x0 - 10, y0, DIR_RIGHT, 0);
  // Blue's left edge is at x0 + 16, 26 cells from the start, so 13 ticks of 2 cells reach it after
  // crossing red's footprint. The frame limit ends the loop if no hit happens.
  for (int32_t frame = 0; frame < 20 && gMatch.projectiles.flying.Count() > 0; ++frame) Tick(16);
  EXPECT_EQ(gMatch.projectiles.flying.Count(), 0);
  EXPECT_EQ(red.hp, 1000);
  EXPECT_EQ(blue.hp, 950);
  EXPECT_EQ(red.shotsInFlight, 0);
  // A destroyed tank lets shots through.
  blue.exploding = true;
  LaunchProjectile(x0 - 10, y0, DIR_RIGHT, 0);
  for (int32_t frame = 0; frame < 20; ++frame) Tick(16);
  EXPECT_EQ(blue.hp, 950);
  EXPECT_EQ(Only().x, x0 - 10 + 40);
}

TEST_F(ProjectileTest, WallsAndRockStopShotsAndWallsDamageTheirFort) {
  const struct {
    const char* what;
    uint8_t kind;
    int32_t team;
    int32_t redFortHp, blueFortHp;
  } targets[] = {{"rock", CELL_ROCK, 0, 10000, 10000},
                 {"own red wall", CELL_FORT_RED, 0, 9950, 10000},
                 {"blue wall", CELL_FORT_BLUE, 0, 10000, 9950},
                 {"red wall by blue", CELL_FORT_RED, 1, 9950, 10000}};
  for (const auto& target : targets) {
    SCOPED_TRACE(target.what);
    Open(5);
    SetKind(x0 - 10, y0 - 25, target.kind);
    LaunchProjectile(x0 - 10, y0 - 20, DIR_UP, target.team);
    // The target is 5 cells up and a tick covers 2, so the third tick would go from y0 - 24 to y0
    // - 26. The hit shows that the cells in between are tested too, not just the one where a tick
    // ends.
    for (int32_t frame = 0; frame < 5; ++frame) Tick(16);
    EXPECT_EQ(gMatch.projectiles.flying.Count(), 0);
    EXPECT_EQ(gMatch.forts[0].hp, target.redFortHp);
    EXPECT_EQ(gMatch.forts[1].hp, target.blueFortHp);
    EXPECT_EQ(gMatch.cells[x0 - 10][y0 - 25].kind, target.kind);
  }
}

TEST_F(ProjectileTest, CratersOpenOnlyEarthNearTheStruckCell) {
  for (const int32_t cellSize : {1, 2, 5, 10}) {
    SCOPED_TRACE(cellSize);
    Open(cellSize);
    const int32_t reach = 6 * gMatch.step + 1;
    const int32_t sx = x0 - 2 * reach;
    const int32_t sy = y0 - 2 * reach;
    // Earth with rock and wall cells strewn through it around the cell the shot will strike.
    for (int32_t x = sx - reach - 2; x <= sx + reach + 2; ++x) {
      for (int32_t y = sy - reach - 2; y <= sy + reach + 2; ++y) {
        const int32_t pattern = (x * 7 + y * 3) % 5;
        SetKind(x, y, pattern == 0 ? CELL_ROCK : pattern == 1 ? CELL_FORT_BLUE : CELL_DIRT);
      }
    }
    // The pattern may have put rock or wall on the struck cell itself, which would make this a
    // different kind of hit.
    SetKind(sx, sy, CELL_DIRT);
    const int32_t rock = CountKindEverywhere(CELL_ROCK);
    const int32_t walls = CountKindEverywhere(CELL_FORT_BLUE);
    const int32_t open = CountKindEverywhere(CELL_OPEN);
    const int32_t dirt = CountKindEverywhere(CELL_DIRT);
    LaunchProjectile(sx, sy + 1, DIR_UP, 0);
    Tick(16);
    EXPECT_EQ(gMatch.projectiles.flying.Count(), 0);
    EXPECT_EQ(CountKindEverywhere(CELL_ROCK), rock);
    EXPECT_EQ(CountKindEverywhere(CELL_FORT_BLUE), walls);
    const int32_t opened = CountKindEverywhere(CELL_OPEN) - open;
    EXPECT_GT(opened, 0);
    EXPECT_EQ(dirt - CountKindEverywhere(CELL_DIRT), opened);
    // The patterned ground extends 2 cells past the reach, so this window held no open cell before
    // the shot. Equal counts here and over the whole map mean that nothing outside the window was
    // opened.
    EXPECT_EQ(CountKind(sx - reach, sy - reach, sx + reach + 1, sy + reach + 1, CELL_OPEN), opened);
  }
}

// Every shot still flying must be drawn, where it is, by each view whose box holds it, also after a tick cut short.
void ExpectEveryFlyingShotInItsViews() {
  ProjectileSystem& shots = gMatch.projectiles;
  for (int32_t i = 0; i < shots.flying.Count(); ++i) {
    const Projectile& shot = shots.flying.At(i);
    for (int32_t view = 0; view < 2; ++view) {
      const Tank& tank = gMatch.tanks[view];
      const bool inBox =
          std::abs(shot.x - tank.x) <= gMatch.viewCols / 2 && std::abs(shot.y - tank.y) <= gMatch.viewRows / 2;
      int32_t copies = 0;
      for (int32_t j = 0; j < shots.inView[view].Count(); ++j) {
        const Projectile& copy = shots.inView[view].At(j);
        // Copies are matched by position alone, so two shots on one cell would count as two
        // copies; callers must keep their shots on separate cells.
        copies += copy.x == shot.x && copy.y == shot.y;
      }
      EXPECT_EQ(copies, inBox ? 1 : 0) << "shot at " << shot.x << "," << shot.y << " in view " << view;
    }
  }
}

TEST_F(ProjectileTest, OnlyOneShotEndsPerTickAndTheOnesBehindItWaitInView) {
  PlaceTank(gMatch.tanks[1], x0 + 10, y0);  // blue's view holds the two right-hand shots, not the left one
  SetKind(x0 - 10, y0 - 21, CELL_ROCK);
  SetKind(x0 - 5, y0 - 21, CELL_ROCK);
  LaunchProjectile(x0 - 20, y0 - 20, DIR_UP, 1);  // flies on
  LaunchProjectile(x0 - 10, y0 - 20, DIR_UP, 1);  // ends at once
  LaunchProjectile(x0 - 5, y0 - 20, DIR_UP, 1);  // would end at once
  gMatch.tanks[1].shotsInFlight = 3;
  ProjectileSystem& shots = gMatch.projectiles;
  // The queue is worked from the front: the left shot moves and goes to the back, the middle one
  // ends and cuts the tick short, so the right one is left unmoved at the front.
  Tick(16);
  ASSERT_EQ(shots.flying.Count(), 2);
  EXPECT_EQ(gMatch.tanks[1].shotsInFlight, 2);
  EXPECT_EQ(shots.flying.At(0).x, x0 - 5);
  EXPECT_EQ(shots.flying.At(0).y, y0 - 20);  // not moved
  EXPECT_EQ(shots.flying.At(1).x, x0 - 20);
  EXPECT_EQ(shots.flying.At(1).y, y0 - 22);
  EXPECT_EQ(shots.inView[0].Count(), 2);
  EXPECT_EQ(shots.inView[1].Count(), 1);
  ExpectEveryFlyingShotInItsViews();
  Tick(16);
  ASSERT_EQ(shots.flying.Count(), 1);
  EXPECT_EQ(Only().y, y0 - 22);  // the survivor waited behind the shot that ended
  ExpectEveryFlyingShotInItsViews();
  Tick(16);
  EXPECT_EQ(Only().y, y0 - 24);
  ExpectEveryFlyingShotInItsViews();
}

TEST_F(ProjectileTest, ViewCopiesHoldTheShotsWithinHalfAViewOfEachTank) {
  const int32_t halfCols = gMatch.viewCols / 2;
  const int32_t halfRows = gMatch.viewRows / 2;
  const int32_t blueX = gMatch.tanks[1].x;
  // The tick moves every shot 2 cells down first.
  LaunchProjectile(x0 + halfCols, y0 + halfRows - 2, DIR_DOWN, 0);      // red's corner, included
  LaunchProjectile(x0 - halfCols - 1, y0 - 2, DIR_DOWN, 0);             // just left of red's view
  LaunchProjectile(blueX - halfCols, y0 - halfRows - 2, DIR_DOWN, 0);   // blue's corner
  LaunchProjectile(blueX, y0 + halfRows - 1, DIR_DOWN, 0);              // just below blue's view
  Tick(16);
  ProjectileSystem& shots = gMatch.projectiles;
  std::vector<Projectile> red = Drain(shots.inView[0]);
  std::vector<Projectile> blue = Drain(shots.inView[1]);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_EQ(red[0].x, x0 + halfCols);
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_EQ(blue[0].x, blueX - halfCols);
  // Between ticks the copies stay as they are.
  for (const Projectile& shot : red) shots.inView[0].Push(shot);
  Tick(5);
  // A rebuild would drop this shot, since it sits on the last row of red's view and a further move
  // down takes it out.
  EXPECT_EQ(shots.inView[0].Count(), 1);
}

TEST_F(ProjectileTest, NoTickWhileNothingFlies) {
  gMatch.projectiles.tickTimer = 3;
  Tick(16);
  EXPECT_EQ(gMatch.projectiles.tickTimer, 3);
}

TEST_F(ProjectileTest, FortyShotsAtMostAndCountsNeverBelowZero) {
  for (int32_t shot = 0; shot < 41; ++shot) LaunchProjectile(x0 - 60, y0 - 20, DIR_UP, shot % 2);
  EXPECT_EQ(gMatch.projectiles.flying.Count(), 40);
  // Each side has 20 shots to end but a count of only 1 or 0, so the endings soon meet a count
  // already at zero.
  gMatch.tanks[0].shotsInFlight = 1;
  gMatch.tanks[1].shotsInFlight = 0;
  SetKind(x0 - 60, y0 - 21, CELL_ROCK);
  // The rock ends a shot on its first cell, but one shot ends per tick, so 40 shots need all 40
  // ticks.
  for (int32_t tick = 0; tick < 40; ++tick) Tick(16);
  EXPECT_EQ(gMatch.projectiles.flying.Count(), 0);
  EXPECT_EQ(gMatch.tanks[0].shotsInFlight, 0);
  EXPECT_EQ(gMatch.tanks[1].shotsInFlight, 0);
}

TEST(ShotSprite, SpinWrapsToZeroAfter719Sprites) {
  gShotSpin = 1.0f;
  // Each sprite adds 0.5, so 718 of them take 1.0 to 360.0, which still stands; only the next
  // step, to 360.5, wraps to zero.
  for (int32_t sprite = 0; sprite < 718; ++sprite) DrawProjectile();
  EXPECT_FLOAT_EQ(gShotSpin, 360.0f);
  DrawProjectile();
  EXPECT_FLOAT_EQ(gShotSpin, 0.0f);
  DrawProjectile();
  EXPECT_FLOAT_EQ(gShotSpin, 0.5f);
  gShotSpin = 1.0f;
}

}  // namespace
