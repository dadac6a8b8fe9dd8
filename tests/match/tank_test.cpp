// Tanks: pace and costs of moves, the wedge, digging, what blocks, the muzzle, held and tapped fire, hits and gains.
#include <gtest/gtest.h>

#include "match/match.h"
#include "match/tank_motion.h"
#include "match_fixture.h"

using namespace match_fixture;

namespace {

// Exercises a tank's update on the open field: keys are pressed, the clock is advanced by a chosen
// frame length, and position, direction, energy, timers and launched shots are compared with
// worked values. Tests steer red through these constants, which are entries of red's key table,
// and let Frame update red alone, so launched shots stay at the muzzle. Keys, map and tanks are
// shared globals, so a test that tries several cases resets the input, calls Open or restores the
// changed fields between them. Hits, gains and a tank's life cycle are called directly, without a
// frame.
constexpr int32_t RED_UP = RED_KEYS[KEY_UP];
constexpr int32_t RED_DOWN = RED_KEYS[KEY_DOWN];
constexpr int32_t RED_LEFT = RED_KEYS[KEY_LEFT];
constexpr int32_t RED_RIGHT = RED_KEYS[KEY_RIGHT];
constexpr int32_t RED_FIRE = RED_KEYS[KEY_FIRE];

class TankTest : public OpenField {
 protected:
  // One frame of the given length for tank 0.
  static void Frame(uint32_t delta) {
    AdvanceClock(delta);
    UpdateTank(red());
  }
};

// Step times cell size is 10 at each size (10 x 1, 5 x 2, 2 x 5, 1 x 10), so the pace over the map
// is the same. An action step on open ground costs 1 energy however many cells it covers.
TEST_F(TankTest, OpenGroundPaceIsStepCellsPer40MsAtEveryCellSize) {
  for (const int32_t cellSize : {1, 2, 5, 10}) {
    SCOPED_TRACE(cellSize);
    Open(cellSize);
    PressKey(RED_UP);
    for (int32_t frame = 1; frame <= 4; ++frame) {
      Frame(40);
      EXPECT_EQ(red().y, y0 - frame * gMatch.step);
      EXPECT_EQ(red().energy, 10000 - frame);
    }
    // Half-length frames: an action step only every second frame.
    Frame(20);
    EXPECT_EQ(red().y, y0 - 4 * gMatch.step);
    Frame(20);
    EXPECT_EQ(red().y, y0 - 5 * gMatch.step);
  }
}

TEST_F(TankTest, RequestsThatCancelOutNeitherMoveNorTurnNorCost) {
  const struct {
    int32_t keyA, keyB;
  } pairs[] = {{RED_UP, RED_DOWN}, {RED_LEFT, RED_RIGHT}};
  for (const auto& pair : pairs) {
    red().direction = DIR_DOWN_LEFT;
    red().energy = 10000;
    ResetInput();
    PressKey(pair.keyA);
    PressKey(pair.keyB);
    Frame(40);
    EXPECT_EQ(red().x, x0);
    EXPECT_EQ(red().y, y0);
    EXPECT_EQ(red().direction, DIR_DOWN_LEFT);
    EXPECT_EQ(red().energy, 10000);
  }
}

TEST_F(TankTest, EachKeyPairGivesItsDirection) {
  const struct {
    // A 0 stands for no second key: code 0 counts as unbound, so pressing it has no effect on the
    // tank. Diagonals move the full step on both axes.
    int32_t keys[2];
    int32_t direction, dx, dy;
  } cases[] = {
      {{RED_UP, 0}, DIR_UP, 0, -2},           {{RED_DOWN, 0}, DIR_DOWN, 0, 2},
      {{RED_LEFT, 0}, DIR_LEFT, -2, 0},       {{RED_RIGHT, 0}, DIR_RIGHT, 2, 0},
      {{RED_UP, RED_RIGHT}, DIR_UP_RIGHT, 2, -2}, {{RED_UP, RED_LEFT}, DIR_UP_LEFT, -2, -2},
      {{RED_DOWN, RED_RIGHT}, DIR_DOWN_RIGHT, 2, 2}, {{RED_DOWN, RED_LEFT}, DIR_DOWN_LEFT, -2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    PlaceTank(red(), x0, y0);
    ResetInput();
    for (const int32_t key : c.keys) PressKey(key);
    Frame(40);
    EXPECT_EQ(red().direction, c.direction);
    EXPECT_EQ(red().x, x0 + c.dx);
    EXPECT_EQ(red().y, y0 + c.dy);
  }
}

TEST(TankWedge, SetBacksStepIntoTheFootprintTowardsBothSides) {
  // The values fit a quarter of the side less the distance from the nearer edge, but not below
  // zero: for side 40 that is 10 - 0 at m = 0, and 0 at m = 20.
  const int32_t eight[] = {2, 1, 0, 0, 0, 0, 1, 2};
  const int32_t four[] = {1, 0, 0, 1};
  for (int32_t m = 0; m < 8; ++m) EXPECT_EQ(WedgeSetBack(8, m), eight[m]) << m;
  for (int32_t m = 0; m < 4; ++m) EXPECT_EQ(WedgeSetBack(4, m), four[m]) << m;
  EXPECT_EQ(WedgeSetBack(40, 0), 10);
  EXPECT_EQ(WedgeSetBack(40, 20), 0);
  EXPECT_EQ(WedgeSetBack(40, 39), 10);
}

// With 4-cell tanks (one move per step) a rock on the wedge blocks, a rock in the corner behind it does not.
TEST_F(TankTest, OnlyTheWedgeIsTested) {
  struct Probe {
    int32_t key, dx, dy;
  };
  const Probe moves[] = {{RED_UP, 0, -1}, {RED_DOWN, 0, 1}, {RED_LEFT, -1, 0}, {RED_RIGHT, 1, 0}};
  Open(10);
  for (const Probe& move : moves) {
    SCOPED_TRACE(move.key);
    // Leading line and lateral axis of this move, for a tank of side 4 (half 2) at (x0, y0).
    const int32_t front = move.dx + move.dy > 0 ? 2 : -3;
    const auto cellAt = [&](int32_t m, int32_t setBack) {
      const int32_t along = front - setBack * (move.dx + move.dy);
      return move.dx == 0 ? std::pair{x0 - 2 + m, y0 + along} : std::pair{x0 + along, y0 - 2 + m};
    };
    const std::pair<int32_t, int32_t> blocking[] = {cellAt(0, 1), cellAt(1, 0), cellAt(2, 0), cellAt(3, 1)};
    const std::pair<int32_t, int32_t> ignored[] = {cellAt(0, 0), cellAt(3, 0)};
    for (const auto& [cells, blocks] : {std::pair{blocking, true}, std::pair{ignored, false}}) {
      // The arrays decay to pointers inside the pairs and lose their length, so the bound is
      // chosen by hand: 4 blocking cells or 2 ignored ones.
      for (int32_t i = 0; i < (blocks ? 4 : 2); ++i) {
        Open(10);
        SetKind(cells[i].first, cells[i].second, CELL_ROCK);
        PressKey(move.key);
        Frame(40);
        EXPECT_EQ(red().x == x0 && red().y == y0, blocks) << i;
      }
    }
  }
}

// Runs 40 ms frames until the tank has moved; returns the milliseconds that took.
uint32_t MsUntilMoved(Tank& tank) {
  const int32_t y = tank.y;
  uint32_t elapsed = 0;
  // Only y is watched, so this suits moves up or down. The limit keeps a blocked tank from looping
  // forever; the result is then 10000.
  while (tank.y == y && elapsed < 10000) {
    AdvanceClock(40);
    UpdateTank(tank);
    elapsed += 40;
  }
  return elapsed;
}

TEST_F(TankTest, DiggingStraightOnThroughEarthCostsAFullFacePerStep) {
  // Energy per face: 0.1 summed 400 times in single precision falls just short of 40 at cell size 1.
  const struct {
    int32_t cellSize, cells, energy;
  } cases[] = {{1, 400, 39 + 1}, {2, 100, 40 + 1}, {5, 16, 40 + 1}, {10, 4, 40 + 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cellSize);
    Open(c.cellSize);
    SetPlayArea(CELL_DIRT);
    PressKey(RED_UP);
    // Until the tunnel's front has the wedge's shape, some of it is already open.
    for (int32_t settle = 0; settle < 3; ++settle) MsUntilMoved(red());
    const int32_t dirtBefore = CountKindEverywhere(CELL_DIRT);
    const int32_t energyBefore = red().energy;
    const int32_t yBefore = red().y;
    // A full face is tank side times step: 8 x 2 = 16 cells at size 5. At 12.5 ms and 2.5 energy a
    // cell that is 200 ms, or five frames, and 40 energy, plus 1 for the step.
    EXPECT_EQ(MsUntilMoved(red()), 200u);
    EXPECT_EQ(red().y, yBefore - gMatch.step);
    EXPECT_EQ(dirtBefore - CountKindEverywhere(CELL_DIRT), c.cells);
    EXPECT_EQ(energyBefore - red().energy, c.energy);
    EXPECT_FLOAT_EQ(red().digTimer, 200);
  }
}

TEST_F(TankTest, RockWallsAndTheOtherTankBlock) {
  const struct {
    const char* what;
    uint8_t kind;
    bool blocks;
  } obstacles[] = {{"earth", CELL_DIRT, false},
                   {"rock", CELL_ROCK, true},
                   {"own wall", CELL_FORT_RED, true},
                   {"enemy wall", CELL_FORT_BLUE, true}};
  for (const auto& obstacle : obstacles) {
    SCOPED_TRACE(obstacle.what);
    Open(5);
    red().direction = DIR_LEFT;
    SetKind(x0, y0 - 5, obstacle.kind);
    PressKey(RED_UP);
    Frame(40);
    EXPECT_EQ(red().y, obstacle.blocks ? y0 : y0 - 2);
    EXPECT_EQ(red().direction, DIR_UP);  // turns even when blocked
    // A blocked step still costs 1. The single earth cell adds 2.5, of which 2 is taken, giving
    // 9997.
    EXPECT_EQ(red().energy, obstacle.blocks ? 9999 : 9997);
  }
  for (const bool exploding : {false, true}) {
    SCOPED_TRACE(exploding);
    Open(5);
    // The centres are 11 rows apart and must stay 8 apart, so there is room for 3 cells: one full
    // step of 2 and then 1 cell of the next. An exploding tank blocks just as a live one does.
    PlaceTank(blue(), x0 + 3, y0 - 11);
    blue().exploding = exploding;
    PressKey(RED_UP);
    Frame(40);
    Frame(40);
    EXPECT_EQ(red().y, y0 - 3);  // stops one tank size below the other's centre
  }
}

TEST_F(TankTest, DiagonalRequestSlidesAlongAWall) {
  SetKind(x0 + 4, y0 - 4, x0 + 8, y0 + 4, CELL_ROCK);
  PressKey(RED_UP);
  PressKey(RED_RIGHT);
  Frame(40);
  EXPECT_EQ(red().x, x0);
  EXPECT_EQ(red().y, y0 - 2);
  EXPECT_EQ(red().direction, DIR_UP_RIGHT);
}

TEST_F(TankTest, ShotsLeaveFromTheMuzzleOfEachDirection) {
  // Half of side 8. The footprint runs from -4 to 3, so the muzzle is at -h going up or left but
  // at h - 1 going down or right. All the muzzles lie inside the tank, which its own side's shots
  // pass through.
  const int32_t h = 4;
  const struct {
    int32_t direction, dx, dy;
  } muzzles[] = {
      {DIR_UP, 0, -h},          {DIR_DOWN, 0, h - 1},         {DIR_RIGHT, h - 1, 0},
      {DIR_LEFT, -h, 0},        {DIR_UP_LEFT, 1 - h, 1 - h},  {DIR_UP_RIGHT, h - 1, 1 - h},
      {DIR_DOWN_LEFT, 1 - h, h - 1}, {DIR_DOWN_RIGHT, h - 2, h - 2},
  };
  for (const auto& muzzle : muzzles) {
    SCOPED_TRACE(muzzle.direction);
    Open(5);
    red().direction = muzzle.direction;
    PressKey(RED_FIRE);
    Frame(40);
    ASSERT_EQ(gMatch.projectiles.flying.Count(), 1);
    const Projectile shot = gMatch.projectiles.flying.Pop();
    EXPECT_EQ(shot.x, x0 + muzzle.dx);
    EXPECT_EQ(shot.y, y0 + muzzle.dy);
    EXPECT_EQ(shot.direction, muzzle.direction);
    EXPECT_EQ(shot.team, 0);
    EXPECT_EQ(shot.damage, 50);
    EXPECT_EQ(red().energy, 10000 - 120);
    EXPECT_EQ(red().shotsInFlight, 1);
  }
}

TEST_F(TankTest, HeldFireWaitsForTheCooldownTappedFireDoesNot) {
  PressKey(RED_FIRE);
  // 50 ms frames: an action step every frame, so a held key fires at 0, 150, 300 ms.
  const int32_t heldShots[] = {1, 1, 1, 2, 2, 2, 3, 3};
  for (const int32_t shots : heldShots) {
    Frame(50);
    EXPECT_EQ(red().shotsInFlight, shots);
  }
  Open(5);
  // Taps come 80 ms apart, well under the 150 ms cooldown, yet each fires; the released frame
  // between them makes the next press a new one.
  for (int32_t press = 1; press <= 5; ++press) {
    PressKey(RED_FIRE);
    Frame(40);
    EXPECT_EQ(red().shotsInFlight, press);
    ReleaseKey(RED_FIRE);
    Frame(40);
  }
}

TEST_F(TankTest, TwentyFirstShotIsNotLaunchedButRestartsTheCooldown) {
  red().shotsInFlight = 20;
  red().fireTimer = -500;
  PressKey(RED_FIRE);
  Frame(40);
  EXPECT_EQ(gMatch.projectiles.flying.Count(), 0);
  EXPECT_EQ(red().shotsInFlight, 20);
  EXPECT_EQ(red().energy, 10000);
  EXPECT_FLOAT_EQ(red().fireTimer, 150);
}

TEST_F(TankTest, ShotsTheFullQueueRefusesDoNotTakeTheGunAway) {
  const int32_t column = x0 - 60;
  for (int32_t shot = 0; shot < MAX_SHOTS_IN_FLIGHT; ++shot) LaunchProjectile(column, y0 - 20, DIR_UP, 1);
  // Twenty is the count at which the gun stops. Were refused shots counted, red would now be stuck
  // at 20, as no shot of its own is flying to bring the count down again.
  for (int32_t tap = 0; tap < 20; ++tap) {
    PressKey(RED_FIRE);
    Frame(40);
    ReleaseKey(RED_FIRE);
    Frame(40);
  }
  EXPECT_EQ(gMatch.projectiles.flying.Count(), MAX_SHOTS_IN_FLIGHT);
  EXPECT_EQ(red().shotsInFlight, 0);
  EXPECT_EQ(red().energy, 10000 - 20 * 120);  // the refused shots still cost their energy
  SetKind(column, y0 - 21, CELL_ROCK);
  while (gMatch.projectiles.flying.Count() > 0) {
    AdvanceClock(16);
    UpdateProjectiles();
  }
  PressKey(RED_FIRE);
  Frame(40);
  EXPECT_EQ(gMatch.projectiles.flying.Count(), 1);
  EXPECT_EQ(red().shotsInFlight, 1);
}

TEST_F(TankTest, UnboundAndOutOfRangeKeysAreNeverDown) {
  Profile& profile = gProfileStore.players[0];
  const int32_t codes[KEY_SLOT_COUNT] = {0, -7, 256, 100000, 0};
  for (int32_t slot = 0; slot < KEY_SLOT_COUNT; ++slot) profile.keys[slot] = codes[slot];
  // Codes 0 and 255 are held down on purpose: the first catches an unbound slot read as a key, the
  // second an out-of-range code clamped to the end of the table.
  gInputState.keyDown[0] = true;
  gInputState.keyDown[255] = true;
  Frame(40);
  EXPECT_EQ(red().x, x0);
  EXPECT_EQ(red().y, y0);
  EXPECT_EQ(red().shotsInFlight, 0);
  EXPECT_FALSE(gInputState.keyLatch[0]);
}

TEST_F(TankTest, ExplodingTankOnlyAnimates) {
  red().exploding = true;
  red().moveTimer = 7;
  PressKey(RED_UP);
  PressKey(RED_FIRE);
  // An explosion frame ends once its timer passes 33 ms: 20 + 13 = 33 is not enough, 1 more is.
  // The timer then restarts at 0 with no carry-over, so even 100 ms advances a single frame.
  const struct {
    uint32_t delta;
    int32_t frame, timer;
  } frames[] = {{20, 0, 20}, {13, 0, 33}, {1, 1, 0}, {100, 2, 0}, {34, 3, 0}};
  for (const auto& f : frames) {
    Frame(f.delta);
    EXPECT_EQ(red().explosionFrame, f.frame);
    EXPECT_EQ(red().explosionTimer, f.timer);
  }
  EXPECT_EQ(red().y, y0);
  EXPECT_EQ(red().shotsInFlight, 0);
  EXPECT_FLOAT_EQ(red().moveTimer, 7);
}

TEST_F(TankTest, HitsCountOnlyOnTheFootprintOfALiveEnemy) {
  const int32_t h = 4;
  // The footprint is half open: offsets -4 to 3 hit, while 4 and -5 miss.
  const struct {
    int32_t dx, dy, team;
    bool exploding, hit;
  } shots[] = {
      {0, 0, 1, false, true},       {-h, -h, 1, false, true},     {h - 1, h - 1, 1, false, true},
      {h, 0, 1, false, false},      {0, h, 1, false, false},      {-h - 1, 0, 1, false, false},
      {0, 0, 0, false, false},      {0, 0, 1, true, false},
  };
  for (const auto& shot : shots) {
    red().hp = 1000;
    red().exploding = shot.exploding;
    EXPECT_EQ(HitTank(red(), x0 + shot.dx, y0 + shot.dy, 50, shot.team), shot.hit) << shot.dx << "," << shot.dy;
    EXPECT_EQ(red().hp, shot.hit ? 950 : 1000);
  }
}

TEST_F(TankTest, GainsStopAtFull) {
  red().energy = 9990;
  AddEnergy(red(), 50);
  EXPECT_EQ(red().energy, 10000);
  red().hp = 998;
  AddHp(red(), 5);
  EXPECT_EQ(red().hp, 1000);
  // Health below zero is raised from where it stands, not lifted to zero first: -20 + 5 = -15.
  red().hp = -20;
  AddHp(red(), 5);
  EXPECT_EQ(red().hp, -15);
}

TEST(TankLife, ConstructionResetAndComputerBinding) {
  Tank tank;
  ConstructTank(tank);
  EXPECT_NE(tank.quadric, nullptr);
  // The computer player keeps the tank's address, so a Tank must stay where it was constructed.
  EXPECT_EQ(tank.ai.tank, &tank);
  EXPECT_EQ(tank.hp, 1000);
  EXPECT_EQ(tank.energy, 10000);
  EXPECT_EQ(tank.direction, DIR_UP);
  EXPECT_FLOAT_EQ(tank.fireTimer, 150);
  tank.fireTimer = -3;
  tank.shotsInFlight = 4;
  tank.direction = DIR_LEFT;
  tank.hp = 3;
  ResetTank(tank);
  EXPECT_EQ(tank.hp, 1000);
  EXPECT_EQ(tank.direction, DIR_UP);
  // A reset restores health and direction but keeps the cooldown and the shot count, since shots
  // still in the air lower that count when they end.
  EXPECT_FLOAT_EQ(tank.fireTimer, -3);
  EXPECT_EQ(tank.shotsInFlight, 4);

  StartMatch(2);
  Profile computer{};
  computer.isComputer = 1;
  computer.avatar = 0;
  BindTankProfile(tank, computer);
  EXPECT_TRUE(tank.isComputer);
  EXPECT_EQ(tank.ai.tolerance, 5);
  EXPECT_TRUE(tank.ai.aggressive);
  computer.avatar = 1;
  BindTankProfile(tank, computer);
  EXPECT_FALSE(tank.ai.aggressive);
  Profile human{};
  BindTankProfile(tank, human);
  EXPECT_FALSE(tank.isComputer);
  EXPECT_EQ(tank.ai.tolerance, 5);
  ReleaseTank(tank);
  EXPECT_EQ(tank.quadric, nullptr);
}

}  // namespace
