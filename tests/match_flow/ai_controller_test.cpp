// The computer opponent's thresholds, geometry helpers and state transitions, on hand-placed tanks and forts.
#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "harness/harness.h"
#include "match/ai_stand_off.h"
#include "match/match.h"
#include "match/match_fixture.h"

namespace {

// cellSize 5: tank 8 cells (half 4), view 52 x 60 cells, fort 32 cells.
constexpr int32_t CELL_SIZE = 5;
// A fort centred on (200, 200) with size 32 has its gates 32 rows above and below the centre, at
// rows 168 and 232. Expected moves in the tables below depend on these numbers, so moving the fort
// means retracing those rows.
constexpr int32_t FORT_X = 200;
constexpr int32_t FORT_Y = 200;
constexpr int32_t FORT_SIZE = 32;
constexpr int32_t TOLERANCE = 2;

// The fixture works on the global match through references, so whatever one test leaves in these
// tanks and forts is still there for the next until SetUp overwrites it. Nothing here moves a
// tank: a test sets a place by hand, asks for a decision and checks the answer.
class AiTest : public testing::Test {
 protected:
  Tank& own = gMatch.tanks[0];
  Tank& enemy = gMatch.tanks[1];
  Fort& fort = gMatch.forts[0];
  Fort& enemyFort = gMatch.forts[1];
  AiController& ai = gMatch.tanks[0].ai;

  // Table tests also call this by hand between rows, so it must restore each field that a row may
  // change. By default the own tank stands outside its fort at (100, 320) and the enemy 250
  // columns right and 80 rows down, far out of view.
  void SetUp() override {
    gMatch.cellSize = CELL_SIZE;
    gMatch.tankSize = 40 / CELL_SIZE;
    gMatch.viewCols = 260 / CELL_SIZE;
    gMatch.viewRows = 300 / CELL_SIZE;
    gMatch.step = 10 / CELL_SIZE;
    SetUpFort(fort, own, FORT_X, FORT_Y);
    SetUpFort(enemyFort, enemy, 350, 400);
    SetUpTank(own, fort, enemy, 100, 320);
    SetUpTank(enemy, enemyFort, own, 350, 400);
    // ResetAi keeps the style, the attack history and the tolerance, so these three are set by
    // hand; otherwise they would leak from one test into the next.
    ai.aggressive = false;
    ai.hasAttacked = false;
    ai.tolerance = TOLERANCE;
    ResetAi(ai);
    // A fixed seed makes decisions that draw random numbers repeatable. Tests that predict a draw
    // seed again themselves.
    SeedRandom(12345);
  }

  static void SetUpFort(Fort& f, Tank& owner, int32_t x, int32_t y) {
    f.tank = &owner;
    f.x = x;
    f.y = y;
    f.size = FORT_SIZE;
    f.hp = FORT_FULL_HP;
    // Rows grow downwards, so the top gate has the smaller y. Both gates lie on the fort's centre
    // column.
    f.topGate = {x, y - FORT_SIZE};
    f.bottomGate = {x, y + FORT_SIZE};
  }

  // Links tank, fort, opponent and controller to each other. The controller's pointer to its tank
  // must be in place before the first decision, and ResetAi leaves it alone.
  static void SetUpTank(Tank& tank, Fort& home, Tank& other, int32_t x, int32_t y) {
    tank.fort = &home;
    tank.enemy = &other;
    tank.ai.tank = &tank;
    tank.x = x;
    tank.y = y;
    tank.hp = TANK_FULL_HP;
    tank.energy = TANK_FULL_ENERGY;
  }

  struct Decision {
    int32_t moveX;
    int32_t moveY;
    bool fire;
  };

  // Runs one decision and returns its three outputs. The tank's place does not change, so two
  // calls in a row look to the controller like a tank that was asked to move and could not.
  Decision Decide() {
    Decision d{};
    AiDecide(ai, d.moveX, d.moveY, d.fire);
    return d;
  }
};

struct PerceptionCase {
  int32_t hp;
  int32_t energy;
  bool hurt;
  bool lowHp;
  bool lowEnergy;
  bool highEnergy;
  bool fullEnergy;
};

// The rows sit on both sides of each threshold. Energy 4500 truncates to 44 % and is low, 4501
// reaches 45 % and is not; 5600 truncates to 55 % and is not high, 5601 reaches 56 % and is.
// Between them a tank is neither low nor high. The last row checks that values below zero count as
// low too.
TEST_F(AiTest, PerceptionThresholdsFollowTheTruncatedPercentages) {
  const PerceptionCase cases[] = {
      {1000, 10000, false, false, false, true, true},
      {999, 9999, true, false, false, true, false},
      {400, 4500, true, false, true, false, false},  // 400 hp is 40 %, not low; 4500 energy is 44.99... %, low
      {399, 4501, true, true, false, false, false},
      {1000, 5600, false, false, false, false, false},  // 55.99... % is not above 55
      {1000, 5601, false, false, false, true, false},
      {0, 0, true, true, true, false, false},
      {-50, -200, true, true, true, false, false},
  };
  for (const PerceptionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << ", energy " << c.energy);
    // The reset raises fullEnergy and highEnergy, so a row that expects false shows that the
    // decision itself worked the flag out.
    ResetAi(ai);
    ai.state = AI_FIGHT_BACK;  // enemy out of view: no state step touches the perception
    own.hp = c.hp;
    own.energy = c.energy;
    Decide();
    EXPECT_EQ(ai.hurt, c.hurt);
    EXPECT_EQ(ai.lowHp, c.lowHp);
    EXPECT_EQ(ai.lowEnergy, c.lowEnergy);
    EXPECT_EQ(ai.highEnergy, c.highEnergy);
    EXPECT_EQ(ai.fullEnergy, c.fullEnergy);
  }
}

// Strict means that the edge is outside: 25 columns away is in view, 26 is not, and the same holds
// for 29 and 30 rows. The negative rows check that both sides are treated alike.
TEST_F(AiTest, EnemyInViewIsAStrictViewSizedBox) {
  struct Case {
    int32_t dx;
    int32_t dy;
    bool inView;
  };
  // Half a view is 26 columns and 30 rows.
  const Case cases[] = {{0, 0, true},   {25, 29, true},  {26, 0, false},  {-26, 0, false},
                        {0, 30, false}, {0, -30, false}, {-25, -29, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dx " << c.dx << ", dy " << c.dy);
    ResetAi(ai);
    ai.state = AI_FIGHT_BACK;
    enemy.x = own.x + c.dx;
    enemy.y = own.y + c.dy;
    Decide();
    EXPECT_EQ(ai.enemyInView, c.inView);
  }
}

TEST_F(AiTest, GoToAcceptsASquareOfTwiceTheTolerancePlusOne) {
  for (int32_t tolerance : {1, 10}) {
    ai.tolerance = tolerance;
    // The sweep goes two cells past the accepted square on each side. With tolerance 1 it runs
    // from -3 to 3, while -1 to 1 counts as arrived.
    for (int32_t dx = -tolerance - 2; dx <= tolerance + 2; ++dx) {
      for (int32_t dy = -tolerance - 2; dy <= tolerance + 2; ++dy) {
        SCOPED_TRACE(testing::Message() << "tolerance " << tolerance << ", dx " << dx << ", dy " << dy);
        ai.x = 50 + dx;
        ai.y = 80 + dy;
        // 7 is no move the controller gives, so a leftover 7 would show that AiGoTo did not write
        // that axis. Both must be written on arrival too, where they become 0.
        ai.moveX = 7;
        ai.moveY = 7;
        const bool arrived = AiGoTo(ai, 50, 80);
        EXPECT_EQ(arrived, std::abs(dx) <= tolerance && std::abs(dy) <= tolerance);
        // The two axes are settled independently, and a positive moveX goes right. With tolerance
        // 1 and dx 3 the tank is at column 53, so it gets -2, back towards 50.
        EXPECT_EQ(ai.moveX, dx > tolerance ? -2 : dx < -tolerance ? 2 : 0);
        // A positive moveY goes up, against the direction in which rows grow. At row 83 with the
        // target at 80 the move is 3, which lowers y.
        EXPECT_EQ(ai.moveY, dy > tolerance ? 3 : dy < -tolerance ? -3 : 0);
      }
    }
  }
}

TEST_F(AiTest, LineOfFireBands) {
  struct Case {
    int32_t tankSize;
    int32_t dx;
    int32_t dy;
    bool inLine;
  };
  // The offsets are the enemy's place minus the own one. The bands are lopsided, above -half and
  // up to half: for size 4 that is -1 to 2, for size 40 it is -19 to 20. The diagonal compares
  // distances without their signs, and in both sizes the largest difference let through is half
  // minus 2: 0 for size 4, 18 for size 40.
  const Case cases[] = {
      // half 2: the column and row bands are the four lines through the enemy's footprint, the diagonal exact
      {4, 1, 30, true},
      {4, 2, 30, true},
      {4, 3, 30, false},
      {4, -1, 30, true},
      {4, -2, 30, false},
      {4, 30, -1, true},
      {4, 30, 2, true},
      {4, 30, -2, false},
      {4, 17, 17, true},
      {4, -17, 17, true},
      {4, 17, 16, false},
      {4, 16, 17, false},
      // half 20: the diagonal admits |dx - dy| up to 18
      {40, 20, 200, true},
      {40, 21, 200, false},
      {40, -19, 200, true},
      {40, -20, 200, false},
      {40, 118, 100, true},
      {40, 119, 100, false},
      {40, -100, 82, true},
      {40, -100, 81, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tank " << c.tankSize << ", dx " << c.dx << ", dy " << c.dy);
    gMatch.tankSize = c.tankSize;
    // AiLineOfFire works from the controller's own copies of the places, so they are written
    // directly and no decision is needed to fill them. The changed tank size lasts until the next
    // SetUp.
    ai.x = 500;
    ai.y = 500;
    ai.enemyX = 500 + c.dx;
    ai.enemyY = 500 + c.dy;
    EXPECT_EQ(AiLineOfFire(ai), c.inLine);
  }
}

// Unlike the line of fire, the chase band includes both ends: a gap of 4 either way gives no move
// on that axis, a gap of 5 does.
TEST_F(AiTest, ChaseStopsInsideTheHalfTankBand) {
  ai.x = 100;
  ai.y = 100;
  ai.enemyX = 104;  // half is 4: inside the band
  ai.enemyY = 95;
  AiChase(ai);
  EXPECT_EQ(ai.moveX, 0);
  EXPECT_EQ(ai.moveY, 3);
  // Now the column gap is 5, just outside the band, and the row gap 4, just inside, so the axis
  // that moves is the other one.
  ai.enemyX = 105;
  ai.enemyY = 104;
  AiChase(ai);
  EXPECT_EQ(ai.moveX, 2);
  EXPECT_EQ(ai.moveY, 0);
  ai.enemyX = 90;
  ai.enemyY = 110;
  AiChase(ai);
  EXPECT_EQ(ai.moveX, -2);
  EXPECT_EQ(ai.moveY, -3);
}

// Each field starts with a value that differs from what the reset should leave, so a field that
// the reset forgets fails its check.
TEST_F(AiTest, ResetClearsMemoryButKeepsStyleHistoryAndTolerance) {
  ai.aggressive = true;
  ai.hasAttacked = true;
  ai.tolerance = 10;
  ai.state = AI_TAKE_GATE;
  ai.mustRecharge = true;
  ai.toBottomGate = true;
  ai.moveX = 2;
  ai.prevHp = 700;
  ai.roamSteps = 5;
  // These two flags are put at false because the reset raises them, where it clears the others.
  ai.fullEnergy = false;
  ai.highEnergy = false;
  ResetAi(ai);
  EXPECT_EQ(ai.tank, &own);
  EXPECT_TRUE(ai.aggressive);
  EXPECT_TRUE(ai.hasAttacked);
  EXPECT_EQ(ai.tolerance, 10);
  EXPECT_EQ(ai.state, AI_IN_FORT);
  EXPECT_FALSE(ai.mustRecharge);
  EXPECT_FALSE(ai.toBottomGate);
  EXPECT_EQ(ai.moveX, 0);
  EXPECT_EQ(ai.prevHp, 0);
  EXPECT_EQ(ai.roamSteps, 0);
  EXPECT_TRUE(ai.fullEnergy);
  EXPECT_TRUE(ai.highEnergy);
}

// The first decision fills the memory, the second compares against it. From a fresh reset prevHp
// is 0, so a hit can only be noticed once an earlier decision has stored the hp.
TEST_F(AiTest, DecisionRemembersWhatItSawAndOutputs) {
  ai.state = AI_FIGHT_BACK;
  own.hp = 800;
  fort.hp = 9000;
  enemy.x = own.x + 10;
  enemy.y = own.y + 10;
  const Decision d = Decide();
  EXPECT_EQ(d.moveX, 2);
  EXPECT_EQ(d.moveY, -3);
  EXPECT_EQ(ai.prevX, own.x);
  EXPECT_EQ(ai.prevY, own.y);
  EXPECT_EQ(ai.prevHp, 800);
  EXPECT_EQ(ai.prevFortHp, 9000);
  // The sum of 2 and -3. Since horizontal moves are 0 or 2 and vertical ones 0 or 3 in size, the
  // sum is 0 only when both are, so one number tells whether the tank was asked to move.
  EXPECT_EQ(ai.lastMoveSum, -1);
  own.hp = 750;
  fort.hp = 8950;
  Decide();
  EXPECT_TRUE(ai.hpDropped);
  EXPECT_TRUE(ai.fortHpDropped);
}

// The states whose steps do not look at the fort's inside; own tank at (100, 320), well outside its fort.
struct TransitionCase {
  const char* name;
  // A plain function pointer, so the lambdas in the tables cannot capture anything; they get the
  // controller and the tanks as arguments. They run after SetUp and set only what their row needs.
  void (*arrange)(AiController& ai, Tank& own, Tank& enemy);
  int32_t state;
  int32_t moveX;
  int32_t moveY;
  bool fire;
};

// A decision that merely changes state leaves the moves as they were, which is why several rows
// set a move first and expect it back: the new state starts steering at the next decision.
const TransitionCase OUTSIDE_CASES[] = {
    {"roaming and scratched goes home",
     [](AiController& ai, Tank& own, Tank&) {
       ai.state = AI_ROAM;
       ai.moveX = 2;
       own.hp = 999;
     },
     AI_GO_HOME, 2, 0, false},
    {"roaming on low energy goes home",
     [](AiController& ai, Tank& own, Tank&) {
       ai.state = AI_ROAM;
       own.energy = 4500;
     },
     AI_GO_HOME, 0, 0, false},
    {"aggressive roamer with the enemy in view attacks",
     [](AiController& ai, Tank& own, Tank& enemy) {
       ai.state = AI_ROAM;
       ai.aggressive = true;
       enemy.x = own.x + 20;
       enemy.y = own.y;
     },
     AI_ATTACK, 0, 0, false},
    {"cautious roamer with the enemy in view keeps roaming",
     [](AiController& ai, Tank& own, Tank& enemy) {
       // With no steps counted, this decision stays below the smallest threshold for a change of
       // course, so the move set here must come back unchanged whatever is drawn.
       ai.state = AI_ROAM;
       ai.roamSteps = 0;
       ai.moveY = -3;
       enemy.x = own.x + 20;
       enemy.y = own.y;
     },
     AI_ROAM, 0, -3, false},
    {"weak on the way home fights back",
     [](AiController& ai, Tank& own, Tank&) {
       ai.state = AI_GO_HOME;
       ai.moveX = -2;
       own.hp = 399;
     },
     AI_FIGHT_BACK, -2, 0, false},
    {"stuck on a diagonal on the way home fights back",
     [](AiController& ai, Tank& own, Tank&) {
       // The place stored by the last decision equals the present one while both moves are set:
       // the tank pushed diagonally and got nowhere.
       ai.state = AI_GO_HOME;
       ai.headingHome = true;
       ai.moveX = 2;
       ai.moveY = 3;
       ai.prevX = own.x;
       ai.prevY = own.y;
     },
     AI_FIGHT_BACK, 2, 3, false},
    {"going home below the fort heads for the bottom gate",
     [](AiController& ai, Tank&, Tank&) { ai.state = AI_GO_HOME; }, AI_GO_HOME, 2, 3, false},
    {"attacking on low energy goes home",
     [](AiController& ai, Tank& own, Tank&) {
       ai.state = AI_ATTACK;
       ai.moveY = 3;
       own.energy = 3000;
     },
     AI_GO_HOME, 0, 3, false},
    {"attacking chases and fires along its column",
     [](AiController& ai, Tank& own, Tank& enemy) {
       // 3 columns is within the half tank of 4, so the chase gives no sideways move and the shot
       // is in line; 25 rows is within the view's 30.
       ai.state = AI_ATTACK;
       enemy.x = own.x + 3;
       enemy.y = own.y - 25;
     },
     AI_ATTACK, 0, 3, true},
    {"attacking fires only when the enemy is in view",
     [](AiController& ai, Tank& own, Tank& enemy) {
       // Same column, so the line of fire holds, but 40 rows is beyond the view's 30. That alone
       // holds the shot back.
       ai.state = AI_ATTACK;
       enemy.x = own.x;
       enemy.y = own.y - 40;
     },
     AI_ATTACK, 0, 3, false},
    {"attacking fires out of view once hit",
     [](AiController& ai, Tank& own, Tank& enemy) {
       // The stored hp is 1000 and the tank now has 950, so the decision sees a hit and fires
       // although the enemy is as far away as in the row above.
       ai.state = AI_ATTACK;
       ai.prevHp = 1000;
       own.hp = 950;
       enemy.x = own.x;
       enemy.y = own.y - 40;
     },
     AI_ATTACK, 0, 3, true},
    {"taking a gate below the enemy heads for the bottom gate",
     [](AiController& ai, Tank& own, Tank& enemy) {
       // The enemy is at row 420, below the fort, so the bottom gate at (200, 232) is the goal.
       // From (100, 320) that is right and up, away from the enemy's row.
       ai.state = AI_TAKE_GATE;
       enemy.y = own.y + 100;
     },
     AI_TAKE_GATE, 2, 3, false},
    {"at the chosen gate attacks",
     [](AiController& ai, Tank& own, Tank& enemy) {
       ai.state = AI_TAKE_GATE;
       // (202, 166) is off the top gate at (200, 168) by exactly the tolerance on both axes, the
       // farthest corner that still counts as arrived. The enemy at row 100 makes the top gate the
       // chosen one.
       own.x = FORT_X + TOLERANCE;
       own.y = FORT_Y - FORT_SIZE - TOLERANCE;
       enemy.y = 100;
     },
     AI_ATTACK, 0, 0, false},
    {"fighting back stops when the enemy is dead",
     [](AiController& ai, Tank&, Tank& enemy) {
       ai.state = AI_FIGHT_BACK;
       ai.moveX = -2;
       enemy.hp = 0;
     },
     AI_GO_HOME, -2, 0, false},
    {"fighting back does not fire out of view",
     [](AiController& ai, Tank& own, Tank& enemy) {
       ai.state = AI_FIGHT_BACK;
       enemy.x = own.x;
       enemy.y = own.y + 40;
     },
     AI_FIGHT_BACK, 0, -3, false},
};

TEST_F(AiTest, TransitionsOutsideTheFort) {
  for (const TransitionCase& c : OUTSIDE_CASES) {
    SCOPED_TRACE(c.name);
    // Rows change hp, places and controller state in the shared match, so each one needs the full
    // setup again.
    SetUp();
    c.arrange(ai, own, enemy);
    const Decision d = Decide();
    EXPECT_EQ(ai.state, c.state);
    EXPECT_EQ(d.moveX, c.moveX);
    EXPECT_EQ(d.moveY, c.moveY);
    EXPECT_EQ(d.fire, c.fire);
  }
}

TEST_F(AiTest, AttackingAndFightingBackMarkTheControllerForGood) {
  for (int32_t state : {AI_ATTACK, AI_FIGHT_BACK}) {
    ai.hasAttacked = false;
    ai.state = state;
    Decide();
    EXPECT_TRUE(ai.hasAttacked);
    ResetAi(ai);
    EXPECT_TRUE(ai.hasAttacked);
  }
}

// The test makes the controller's draws itself from the same seed, then lets the controller make
// them. It therefore pins the number and order of draws as well as the course.
TEST_F(AiTest, RoamingChangesCourseWhenItsStepsReachAFreshThreshold) {
  ai.state = AI_ROAM;
  ai.moveX = 2;
  ai.moveY = 3;
  // Thresholds lie between 7 and 15: after 14 decisions the 15th always changes course, with four coin flips.
  ai.roamSteps = 14;
  SeedRandom(777);
  // Twice a draw leaves an even remainder, so the threshold is one of 7, 9, 11, 13 and 15.
  const int32_t threshold = (2 * DrawRandom()) % 10 + 7;
  int32_t coins[4];
  // The order matters: right, left, up, down. Two equal coins on an axis cancel out, so 1 and 1
  // give no move there while 1 and 0 give a full one.
  for (int32_t& coin : coins) coin = DrawRandom() % 2;
  const uint32_t after = RandomState();
  ASSERT_LE(threshold, 15);

  SeedRandom(777);
  const Decision d = Decide();
  EXPECT_EQ(ai.roamSteps, 0);
  EXPECT_EQ(d.moveX, 2 * coins[0] - 2 * coins[1]);
  EXPECT_EQ(d.moveY, 3 * coins[2] - 3 * coins[3]);
  // Equal generator states show that the decision made just these five draws. One more or one less
  // would shift every later random choice.
  EXPECT_EQ(RandomState(), after);

  // Below 7 steps the course is kept, at the cost of one draw.
  ai.roamSteps = 0;
  ai.moveX = -2;
  ai.moveY = 0;
  Decide();
  EXPECT_EQ(ai.roamSteps, 1);
  EXPECT_EQ(ai.moveX, -2);
  EXPECT_EQ(ai.moveY, 0);
  const uint32_t afterKeeping = RandomState();
  // Seeding with a stored state puts the generator back to where it was at that point, so one draw
  // from there must lead to the state the controller left.
  SeedRandom(after);
  DrawRandom();
  EXPECT_EQ(afterKeeping, RandomState());
}

// Own tank at its fort's centre (200, 200); the fort's inside is columns and rows 185 to 215.
const TransitionCase IN_FORT_CASES[] = {
    {"defends against an enemy in view in its column band",
     [](AiController&, Tank&, Tank& enemy) {
       // The enemy at row 180 is still outside the fort, which begins at row 185, but it is in
       // view and in the column band, and that is enough to defend.
       enemy.x = FORT_X + 3;
       enemy.y = FORT_Y - 20;
     },
     AI_IN_FORT, 0, 3, true},
    {"defends against an enemy inside the fort",
     [](AiController&, Tank&, Tank& enemy) {
       // (190, 210) is inside the fort and 10 cells off on both axes, so it is on the exact
       // diagonal and the defender can fire while closing in.
       enemy.x = FORT_X - 10;
       enemy.y = FORT_Y + 10;
     },
     AI_IN_FORT, -2, -3, true},
    {"does not defend on low energy",
     [](AiController& ai, Tank& own, Tank& enemy) {
       ai.mustRecharge = true;
       own.energy = 4000;
       enemy.x = FORT_X + 3;
       enemy.y = FORT_Y - 20;
     },
     AI_IN_FORT, 0, 0, false},
    {"defends on low energy when also weak",
     [](AiController&, Tank& own, Tank& enemy) {
       // 40 % energy alone would keep the tank sitting, as in the row above; 30 % hp overrides
       // that.
       own.energy = 4000;
       own.hp = 300;
       enemy.x = FORT_X + 3;
       enemy.y = FORT_Y - 20;
     },
     AI_IN_FORT, 0, 3, true},
    {"aggressive and hit attacks even on low energy",
     [](AiController& ai, Tank& own, Tank&) {
       ai.aggressive = true;
       ai.prevHp = 1000;
       own.hp = 950;
       own.energy = 3000;
     },
     AI_ATTACK, 0, 0, false},
    {"recharging sits still",
     [](AiController& ai, Tank& own, Tank&) {
       // 9990 of 10000 is not full yet, so the wait goes on and the leftover move is cleared.
       ai.mustRecharge = true;
       ai.moveY = 3;
       own.energy = 9990;
     },
     AI_IN_FORT, 0, 0, false},
    {"aggressive after its first attack takes a gate",
     [](AiController& ai, Tank&, Tank&) {
       ai.aggressive = true;
       ai.hasAttacked = true;
     },
     AI_TAKE_GATE, 0, 0, false},
    {"attacking from the fort goes home when the fort is hit",
     [](AiController& ai, Tank& own, Tank&) {
       ai.state = AI_ATTACK;
       ai.moveX = 2;
       ai.prevFortHp = FORT_FULL_HP;
       own.fort->hp = FORT_FULL_HP - 50;
     },
     AI_GO_HOME, 2, 0, false},
    {"fighting back ends at home",
     [](AiController& ai, Tank&, Tank&) {
       ai.state = AI_FIGHT_BACK;
       ai.moveY = -3;
     },
     AI_GO_HOME, 0, -3, false},
    {"roaming ends at home",
     [](AiController& ai, Tank&, Tank&) {
       ai.state = AI_ROAM;
       ai.moveX = -2;
     },
     AI_IN_FORT, -2, 0, false},
    {"going home drives in through the chosen gate",
     [](AiController& ai, Tank& own, Tank&) {
       // The tank is at row 190 in the second part of the way home, past the gate. The goal is now
       // the centre row 200, so it drives down.
       ai.state = AI_GO_HOME;
       ai.homeStage = 1;
       ai.toTopGate = true;
       own.y = FORT_Y - 10;
     },
     AI_GO_HOME, 0, -3, false},
    {"going home arrives near the fort's centre row",
     [](AiController& ai, Tank& own, Tank&) {
       // Row 202 is within the tolerance of the centre row 200, so the trip is over and the moves
       // are cleared.
       ai.state = AI_GO_HOME;
       ai.homeStage = 1;
       ai.toBottomGate = true;
       ai.headingHome = true;
       own.y = FORT_Y + TOLERANCE;
     },
     AI_IN_FORT, 0, 0, false},
};

TEST_F(AiTest, TransitionsInsideTheFort) {
  for (const TransitionCase& c : IN_FORT_CASES) {
    SCOPED_TRACE(c.name);
    SetUp();
    // The tank goes to the centre before the row is arranged, so that a row can still shift it.
    own.x = FORT_X;
    own.y = FORT_Y;
    c.arrange(ai, own, enemy);
    // Taken after the arranging and just before the decision, so any draw by the decision shows as
    // a changed state.
    const uint32_t before = RandomState();
    const Decision d = Decide();
    EXPECT_EQ(ai.state, c.state);
    EXPECT_EQ(d.moveX, c.moveX);
    EXPECT_EQ(d.moveY, c.moveY);
    EXPECT_EQ(d.fire, c.fire);
    EXPECT_EQ(RandomState(), before) << "none of these decisions draws";
  }
}

// The enemy is 2 columns left and 25 rows down: in the column band and in view, yet outside the
// fort, which ends at row 215. Holding every other decision must not hold back the shot.
TEST_F(AiTest, DefenderAlternatesOneMoveAndOneHoldWhileFiringEveryTime) {
  own.x = FORT_X;
  own.y = FORT_Y;
  enemy.x = FORT_X - 2;
  enemy.y = FORT_Y + 25;
  for (int32_t decision = 0; decision < 6; ++decision) {
    SCOPED_TRACE(decision);
    const Decision d = Decide();
    EXPECT_EQ(d.moveX, 0);
    EXPECT_EQ(d.moveY, decision % 2 == 0 ? -3 : 0);
    EXPECT_TRUE(d.fire);
  }
}

// A fresh round: leave the fort up or down at random, reverse while the row does not change, roam once outside, and
// on coming home wait until hp and energy are full before leaving again.
TEST_F(AiTest, FreshControllerLeavesRoamsAndRechargesOnItsReturn) {
  own.x = FORT_X + 5;
  // An even draw means up, an odd one down. Seeding again below makes the controller repeat this
  // very draw.
  own.y = FORT_Y;
  SeedRandom(99);
  const int32_t firstWay = DrawRandom() % 2 == 0 ? 3 : -3;
  SeedRandom(99);

  Decision d = Decide();
  EXPECT_EQ(ai.state, AI_IN_FORT);
  EXPECT_EQ(d.moveX, -2);  // back towards the fort's centre column
  EXPECT_EQ(d.moveY, firstWay);

  d = Decide();  // the row did not change: the way is blocked
  EXPECT_EQ(d.moveY, -firstWay);

  own.x = FORT_X;
  // A changed row tells the controller that the way is free, so it keeps its direction rather than
  // reversing again.
  own.y -= 4;
  d = Decide();
  EXPECT_EQ(d.moveX, -2) << "within tolerance the horizontal move is left as it was";
  EXPECT_EQ(d.moveY, -firstWay);

  // Row 160 is above the fort's inside, so the tank is out: roaming starts, and the need to
  // recharge is noted now for the later return.
  own.y = FORT_Y - 40;
  Decide();
  EXPECT_EQ(ai.state, AI_ROAM);
  EXPECT_TRUE(ai.mustRecharge);

  own.y = FORT_Y;
  own.energy = 9000;
  Decide();
  EXPECT_EQ(ai.state, AI_IN_FORT);
  // Nearly full is not enough: at 9950 the tank still waits, since the flag falls only at full
  // energy.
  for (int32_t energy : {9000, 9950}) {
    own.energy = energy;
    d = Decide();
    EXPECT_EQ(d.moveX, 0);
    EXPECT_EQ(d.moveY, 0);
    EXPECT_TRUE(ai.mustRecharge);
  }
  own.energy = TANK_FULL_ENERGY;
  Decide();
  EXPECT_FALSE(ai.mustRecharge);
  d = Decide();
  EXPECT_NE(d.moveY, 0) << "leaves again";
}

TEST_F(AiTest, PredatorHitAtHomeAttacksThenLowEnergySendsItHome) {
  ai.aggressive = true;
  own.x = FORT_X;
  own.y = FORT_Y;
  own.energy = 3000;
  ai.mustRecharge = true;
  // This decision stores the full hp. Without it the drop to 950 would have nothing to be compared
  // with and the hit would go unseen.
  Decide();
  own.hp = 950;
  Decide();
  EXPECT_EQ(ai.state, AI_ATTACK);
  // One decision in the attack is enough to set the history mark, although low energy ends the
  // attack at once.
  Decide();
  EXPECT_EQ(ai.state, AI_GO_HOME);
  EXPECT_TRUE(ai.mustRecharge);
  EXPECT_TRUE(ai.hasAttacked);
}

TEST_F(AiTest, OnceItHasAttackedAnAggressiveControllerTakesAGateInEveryLaterRound) {
  ai.aggressive = true;
  ai.state = AI_FIGHT_BACK;
  own.x = FORT_X;
  // Row 140 is outside the fort. Inside it, fighting back would end at home.
  own.y = FORT_Y - 60;
  Decide();
  ASSERT_TRUE(ai.hasAttacked);
  for (int32_t round = 0; round < 2; ++round) {
    ResetAi(ai);
    own.y = FORT_Y;
    Decide();
    EXPECT_EQ(ai.state, AI_TAKE_GATE) << "round " << round;
  }
  // The cautious style leaves at random whatever its history.
  ai.aggressive = false;
  ResetAi(ai);
  // The cautious tank stays in the same state, so the changed generator state is what shows that
  // it drew its way out.
  const uint32_t before = RandomState();
  Decide();
  EXPECT_EQ(ai.state, AI_IN_FORT);
  EXPECT_NE(RandomState(), before);
}

// The chase stops one line beyond the line of fire on the enemy's right and lower side. A tank stuck there beside
// the enemy (which blocks its other move) closes in that line; until it counts as stuck it plays as ever.
struct StuckChaseCase {
  const char* name;
  int32_t dx;  // own place minus the enemy's; half a tank is 4, a tank 8
  int32_t dy;
  bool stuck;
  int32_t moveX;
  int32_t moveY;
  bool fire;
};

// A gap of 8 is one whole tank, so the two touch. At 20 rows they do not, and something else must
// be in the way.
const StuckChaseCase STUCK_CHASE_CASES[] = {
    {"half a tank right, a tank below, stuck: closes in on the column", 4, 8, true, -2, 3, false},
    {"half a tank right, a tank below, not yet stuck", 4, 8, false, 0, 3, false},
    {"a tank right, half a tank below, stuck: closes in on the row", 8, 4, true, -2, 3, false},
    {"a tank right, half a tank below, not yet stuck", 8, 4, false, -2, 0, false},
    {"half a tank left, a tank below: already in the line of fire", -4, 8, true, 0, 3, true},
    {"half a tank right but far below: the enemy is not what blocks it", 4, 20, true, 0, 3, false},
};

TEST_F(AiTest, AChaseStuckBesideTheEnemyClosesInOnItsNearSide) {
  for (const StuckChaseCase& c : STUCK_CHASE_CASES) {
    SCOPED_TRACE(c.name);
    SetUp();
    ai.state = AI_FIGHT_BACK;
    own.x = enemy.x + c.dx;
    own.y = enemy.y + c.dy;
    // As left by the decisions before: asked to move, and still where it was.
    ai.prevX = own.x;
    ai.prevY = own.y;
    ai.lastMoveSum = 3;
    // One short of the limit, so the decision under test is the one that makes the tank count as
    // stuck.
    ai.stillDecisions = c.stuck ? AI_STUCK_DECISIONS - 1 : 0;
    const Decision d = Decide();
    EXPECT_EQ(ai.state, AI_FIGHT_BACK);
    EXPECT_EQ(d.moveX, c.moveX);
    EXPECT_EQ(d.moveY, c.moveY);
    EXPECT_EQ(d.fire, c.fire);
  }
}

// A recharging tank gives no moves, and standing still counts as stuck only after a move was asked
// for. Twice the limit leaves no doubt that the count stays at 0.
TEST_F(AiTest, StandingStillOnPurposeIsNotBeingStuck) {
  own.x = FORT_X;
  own.y = FORT_Y;
  ai.mustRecharge = true;
  own.energy = 5000;
  for (int32_t decision = 0; decision < 2 * AI_STUCK_DECISIONS; ++decision) Decide();
  EXPECT_EQ(ai.stillDecisions, 0);
}

// Going home on a blocked diagonal inside its own fort, with the enemy straight above in the doorway: the rules send
// the tank to fighting back and its fort sends it home again, for ever, without a shot. Stuck, it fights.
TEST_F(AiTest, TheFlipBetweenGoingHomeAndFightingBackEndsInAShot) {
  own.x = FORT_X;
  own.y = FORT_Y;
  enemy.x = FORT_X;
  // 8 rows is one tank size, so the enemy touches the own tank from above and is in its line of
  // fire from the start.
  enemy.y = FORT_Y - 8;
  ai.state = AI_GO_HOME;
  ai.headingHome = true;
  ai.toTopGate = true;
  ai.moveX = 2;
  ai.moveY = 3;
  ai.prevX = own.x;
  ai.prevY = own.y;
  int32_t firstShot = -1;
  // Both changes of state leave the moves alone, so the blocked diagonal would feed the flip
  // without end. The loop gives up after twice the limit, and firstShot then stays -1 and fails
  // the check below.
  for (int32_t decision = 0; decision < 2 * AI_STUCK_DECISIONS && firstShot < 0; ++decision) {
    const Decision d = Decide();
    if (d.fire) firstShot = decision;
    if (decision < AI_STUCK_DECISIONS - 2) {
      SCOPED_TRACE(decision);
      EXPECT_EQ(ai.state, decision % 2 == 0 ? AI_FIGHT_BACK : AI_GO_HOME) << "the rules' own flip until stuck";
      EXPECT_EQ(d.moveX, 2);
      EXPECT_EQ(d.moveY, 3);
    }
  }
  EXPECT_GE(firstShot, AI_STUCK_DECISIONS - 2) << "nothing changes before it counts as stuck";
  EXPECT_EQ(ai.state, AI_FIGHT_BACK);
  EXPECT_EQ(ai.moveX, 0);
  EXPECT_EQ(ai.moveY, 3) << "and presses on towards the enemy";
}

// The guard's clock runs on the frames' ticks; 0 is the tick before a round's first decision.
class AiGuardTest : public AiTest {
 protected:
  static constexpr uint32_t START = 500000;

  void SetUp() override {
    AiTest::SetUp();
    ai.state = AI_ROAM;
    // Each roaming decision adds one step, so the count stays far below the smallest threshold of
    // 7 for as long as these tests run.
    ai.roamSteps = -1000;  // keeps its course, waiting where it is: a roaming decision changes nothing
    // The first decision starts both clocks, so the times in the tests below are counted from
    // START.
    At(START);
  }

  Decision At(uint32_t tick) {
    gFrameClock.frameStart = tick;
    return Decide();
  }
};

// Two clocks start the seeking: no hit while the tanks go about (the enemy moves between decisions here), and no hit
// nor change of place at all. The next hit ends it, and a new round starts both clocks afresh.
TEST_F(AiGuardTest, SeeksAfterAStretchWithoutAHitOrWithoutAnythingAndResumesTheRulesAtTheNextHit) {
  const struct {
    const char* name;
    bool enemyMoves;
    uint32_t stretch;
  } clocks[] = {{"without a hit", true, AI_QUIET_MS_BEFORE_SEEKING},
                {"standing still", false, AI_STANDING_MS_BEFORE_SEEKING}};
  for (const auto& clock : clocks) {
    SCOPED_TRACE(clock.name);
    SetUp();
    for (uint32_t elapsed = 1000; elapsed < clock.stretch; elapsed += 1000) {
      // The enemy steps one row up and one row down in turn, so its place differs at each decision
      // without drifting. That keeps restarting the standing clock and leaves the quiet one to run
      // out.
      if (clock.enemyMoves) enemy.y += elapsed % 2000 == 0 ? 1 : -1;
      At(START + elapsed);
    }
    Decision d = At(START + clock.stretch - 1);
    EXPECT_FALSE(ai.seeking);
    EXPECT_EQ(d.moveX, 0) << "still waiting on its roam";
    d = At(START + clock.stretch);
    EXPECT_TRUE(ai.seeking);
    EXPECT_EQ(d.moveX, 2) << "towards the enemy's fort, right and down";
    EXPECT_EQ(d.moveY, -3);
    EXPECT_EQ(ai.state, AI_ROAM);
    enemy.hp -= 50;
    At(START + clock.stretch + 100);
    EXPECT_FALSE(ai.seeking);
    EXPECT_EQ(ai.quietSince, START + clock.stretch + 100) << "the clocks start again";
    EXPECT_EQ(ai.standingSince, START + clock.stretch + 100);
    // The hit has already ended the seeking, so it is raised again to give the reset something to
    // clear.
    ai.seeking = true;
    ResetAi(ai);
    EXPECT_FALSE(ai.seeking);
    EXPECT_EQ(ai.quietSince, 0u) << "a new round starts its own clocks";
  }
}

// A hit on the own tank also sends the roamer home, but as the tests hold both tanks in place, the
// standing clock runs on in any state.
TEST_F(AiGuardTest, AnyHitToEitherTankOrFortRestartsTheClocks) {
  const struct {
    const char* name;
    int32_t* hp;
  } hits[] = {{"own tank", &own.hp}, {"enemy tank", &enemy.hp}, {"own fort", &fort.hp}, {"enemy fort", &enemyFort.hp}};
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit.name);
    SetUp();
    const uint32_t half = AI_STANDING_MS_BEFORE_SEEKING / 2;
    At(START + half);
    *hit.hp -= 50;
    At(START + half + 1);  // sees the hit
    At(START + AI_STANDING_MS_BEFORE_SEEKING);
    EXPECT_FALSE(ai.seeking);
    // The hit was seen at half plus 1, so the clock is still one millisecond short here and runs
    // out at the next call.
    At(START + half + AI_STANDING_MS_BEFORE_SEEKING);
    EXPECT_FALSE(ai.seeking);
    At(START + half + 1 + AI_STANDING_MS_BEFORE_SEEKING);
    EXPECT_TRUE(ai.seeking);
  }
}

struct SeekCase {
  const char* name;
  int32_t ownX;
  int32_t ownY;
  int32_t enemyX;
  int32_t enemyY;
  int32_t moveX;
  int32_t moveY;
};

// Own fort at (200, 200), inside 185 to 215, gates at rows 168 and 232; the enemy's fort at (350, 400), gates at rows
// 368 and 432.
const SeekCase SEEK_CASES[] = {
    {"in its fort, leaves through the gate on the enemy's side", 205, 200, 300, 100, -2, 3},
    {"to the enemy inside its fort: first to the gate on its own side", 300, 300, 350, 400, 2, -3},
    {"in the gate's column: straight in", 350, 380, 350, 400, 0, -3},
    {"everywhere else: the chase that closes in on both sides", 354, 300, 350, 250, -2, 3},
};

// The gates lie on the fort's centre column, so a seeker lines up with a gate before it goes in or
// out. In the last row the tank is 4 columns right of the enemy, where the ordinary chase would
// stop sideways; the seeker goes on to the left.
TEST_F(AiGuardTest, SeekingTakesTheGatesAndClosesIn) {
  for (const SeekCase& c : SEEK_CASES) {
    SCOPED_TRACE(c.name);
    SetUp();
    ai.seeking = true;
    own.x = c.ownX;
    own.y = c.ownY;
    enemy.x = c.enemyX;
    enemy.y = c.enemyY;
    const Decision d = At(START + 40);
    EXPECT_TRUE(ai.seeking);
    EXPECT_EQ(d.moveX, c.moveX);
    EXPECT_EQ(d.moveY, c.moveY);
  }
}

TEST_F(AiGuardTest, ABlockedSeekerGoesRoundAndFiresAlongTheLineOfFire) {
  ai.seeking = true;
  // 20 columns is within the view's 26 and the rows are equal, so the push goes straight right.
  enemy.x = own.x + 20;
  enemy.y = own.y;
  Decision d = At(START + 40);
  EXPECT_EQ(d.moveX, 2);
  EXPECT_TRUE(d.fire) << "the enemy is in view in its row";
  At(START + 80);
  d = At(START + 120);  // twice where it was: blocked
  EXPECT_FALSE(d.moveX == 2 && d.moveY == 0) << "a way round, not the same push";
  EXPECT_TRUE(d.fire);
  EXPECT_GT(ai.detourSteps, 0);
}

// A human's tank is never steered: in a match of a human hiding in its fort against a computer opponent, the human's
// tank stays where it was put, its controller untouched, while the computer opponent goes looking for it.
TEST(AiGuardInAMatch, NeverSteersAHumanAndSeeksAHumanWhoHides) {
  harness::ResetGlobals();
  match_fixture::StartMatch(10);
  gProfileStore.players[1].isComputer = 1;
  gProfileStore.players[1].avatar = 1;
  EnterMatch();
  gSceneManager.current = SCENE_MATCH;
  const Tank& human = gMatch.tanks[0];
  const Tank& computer = gMatch.tanks[1];
  const int32_t homeX = human.x;
  const int32_t homeY = human.y;
  bool sought = false;
  // The limit is the quiet time plus ten seconds, in frames of 16 ms; the loop stops at the first
  // sign of seeking.
  for (uint32_t elapsed = 0; elapsed < AI_QUIET_MS_BEFORE_SEEKING + 10000 && !sought; elapsed += 16) {
    harness::Frame(16);
    sought = computer.ai.seeking;
  }
  EXPECT_TRUE(sought);
  EXPECT_EQ(human.x, homeX);
  EXPECT_EQ(human.y, homeY);
  EXPECT_FALSE(human.ai.seeking);
  // A decision would have started this clock, so 0 shows that the human's controller made none.
  // The state below is likewise the one a reset leaves.
  EXPECT_EQ(human.ai.quietSince, 0u);
  EXPECT_EQ(human.ai.state, AI_IN_FORT);
}

}  // namespace
