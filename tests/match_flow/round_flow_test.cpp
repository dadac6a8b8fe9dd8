// Rounds and the match end, headless: each destruction cause, the burst, the pause, wins, statistics and Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/random.h"
#include "app/scene_manager.h"
#include "harness/harness.h"
#include "match/match.h"
#include "match/match_fixture.h"
#include "match/match_flow.h"
#include "match/match_view.h"

namespace {

using match_fixture::SetKind;

constexpr int32_t CELL_SIZE = 10;
constexpr uint32_t FRAME_MS = 16;
// Eight directions with three shots each make 24.
constexpr int32_t BURST_SHOTS = 24;
// The pause of 2500 ms runs out in the 157th frame of 16 ms with one tank down (2500 - 157 * 16 < 0).
constexpr int32_t FRAMES_TO_RESTART = 157;
constexpr const char* EXPLOSION_SOUND = "explo4.wav";
constexpr const char* MATCH_OVER_SOUND = "tnsfir00.wav";

// Plays only: the volume commands name every file too.
int32_t CountSounds(const char* file) {
  // The whole log is searched, so a count covers everything played since the log was last emptied.
  const auto& log = platform_test::SoundLog();
  return static_cast<int32_t>(std::count_if(log.begin(), log.end(), [file](const std::string& line) {
    // rfind with position 0 can match only at the start of the line, so this drops the lines that
    // begin with the volume command and keeps others that name the file.
    return line.find(file) != std::string::npos && line.rfind("mci:setaudio ", 0) != 0;
  }));
}

// A fresh match of two humans who press nothing, as the running scene.
void EnterMatchScene() {
  match_fixture::StartMatch(CELL_SIZE);
  gMatch.winsNeeded = 3;
  gSceneManager.current = SCENE_MATCH;
}

// The directions of the shots in flight, in queue order; the queue is left as it was.
std::vector<int32_t> FlyingDirections() {
  std::vector<int32_t> directions;
  ProjectileQueue& flying = gMatch.projectiles.flying;
  // The count is read once, before the loop, so shots pushed back do not lengthen it. Each pass
  // moves the front shot to the back, and after a full turn the queue has its old order again.
  for (int32_t left = flying.Count(); left > 0; --left) {
    const Projectile shot = flying.Pop();
    directions.push_back(shot.direction);
    flying.Push(shot);
  }
  return directions;
}

void Frames(int32_t count) {
  for (int32_t i = 0; i < count; ++i) harness::Frame(FRAME_MS);
}

class RoundFlowTest : public testing::Test {
 protected:
  // Bound when the fixture is constructed, before SetUp, so both names show whatever state SetUp
  // or a new round later puts into these tanks.
  Tank& red = gMatch.tanks[0];
  Tank& blue = gMatch.tanks[1];

  void SetUp() override {
    harness::ResetGlobals();
    EnterMatchScene();
  }
};

// The results screen takes a snapshot of the map as it enters, so the match end runs with a window.
class MatchEndTest : public harness::GlSceneTest {
 protected:
  void SetUp() override {
    harness::GlSceneTest::SetUp();
    EnterMatchScene();
  }

  void FinishAndCheck(int32_t winner);
};

// One way to lose a round: `player` is the side that goes down, and `apply` gets that side's own
// tank and fort.
struct DestructionCause {
  const char* name;
  int32_t player;
  void (*apply)(Tank& tank, Fort& fort);
};

// Zero and negative values both appear, because a hit can take more than is left: the check must
// fire at or below zero, not just at zero.
const DestructionCause CAUSES[] = {
    {"red out of hit points", 0, [](Tank& tank, Fort&) { tank.hp = 0; }},
    {"red out of energy", 0, [](Tank& tank, Fort&) { tank.energy = 0; }},
    {"red fort destroyed", 0, [](Tank&, Fort& fort) { fort.hp = 0; }},
    {"blue below zero hit points", 1, [](Tank& tank, Fort&) { tank.hp = -50; }},
    {"blue below zero energy", 1, [](Tank& tank, Fort&) { tank.energy = -7; }},
};

TEST_F(RoundFlowTest, ADestroyedTankBurstsAndTheOtherPlayerScoresAfterThePause) {
  for (const DestructionCause& cause : CAUSES) {
    SCOPED_TRACE(cause.name);
    // The test framework has already called this once. Calling it again gives each cause a fresh
    // match, without the win and the logged sounds of the cause before.
    SetUp();
    Tank& down = gMatch.tanks[cause.player];
    Tank& other = gMatch.tanks[1 - cause.player];
    const int32_t hpBefore = down.hp;
    cause.apply(down, gMatch.forts[cause.player]);

    Frames(1);
    EXPECT_TRUE(down.exploding);
    EXPECT_FALSE(other.exploding);
    // Three shots each way, in an order that decides which crater draws its colours first.
    const std::vector<int32_t> burst = FlyingDirections();
    // Fatal on purpose: the loop below indexes 24 entries and must not run on a shorter burst.
    ASSERT_EQ(burst.size(), static_cast<size_t>(BURST_SHOTS));
    const int32_t order[] = {DIR_DOWN_LEFT, DIR_DOWN,  DIR_LEFT, DIR_DOWN_RIGHT,
                             DIR_UP_LEFT,   DIR_RIGHT, DIR_UP,   DIR_UP_RIGHT};
    // Shots 0 to 2 must have order[0], shots 3 to 5 order[1], and so on up to shots 21 to 23 with
    // order[7].
    for (int32_t shot = 0; shot < BURST_SHOTS; ++shot) EXPECT_EQ(burst[shot], order[shot / 3]) << shot;
    EXPECT_EQ(down.shotsInFlight, 0) << "the burst is not the tank's own fire";
    EXPECT_EQ(CountSounds(EXPLOSION_SOUND), 1);
    // The frame that finds the tank down already counts towards the pause: 2500 - 16 = 2484.
    EXPECT_EQ(gMatch.roundTimer, ROUND_PAUSE_MS - static_cast<int32_t>(FRAME_MS));

    // With the frame above this makes 156 frames, and 2500 - 156 * 16 leaves 4 ms, so the round
    // must still be waiting.
    Frames(FRAMES_TO_RESTART - 2);
    EXPECT_EQ(gMatch.wins[0] + gMatch.wins[1], 0);
    EXPECT_TRUE(down.exploding);
    EXPECT_EQ(CountSounds(EXPLOSION_SOUND), 1) << "the burst comes once";
    // Causes that take the hit points themselves leave nothing to compare; the energy and fort
    // causes keep the tank's hit points, so damage from its own burst would show there.
    if (hpBefore > 0 && down.hp > 0) {
      EXPECT_EQ(down.hp, hpBefore) << "its own burst never hits it";
    }

    // Frame 157 takes the last 4 ms to -12, which scores the win and sets up the next round within
    // the same frame.
    Frames(1);
    EXPECT_EQ(gMatch.wins[1 - cause.player], 1);
    EXPECT_EQ(gMatch.wins[cause.player], 0);
    EXPECT_EQ(gMatch.roundTimer, ROUND_PAUSE_MS);
    for (int32_t player = 0; player < 2; ++player) {
      const Tank& tank = gMatch.tanks[player];
      const Fort& fort = gMatch.forts[player];
      EXPECT_FALSE(tank.exploding);
      EXPECT_EQ(tank.hp, TANK_FULL_HP);
      EXPECT_EQ(tank.energy, TANK_FULL_ENERGY);
      EXPECT_EQ(fort.hp, FORT_FULL_HP);
      EXPECT_EQ(tank.x, fort.x);
      EXPECT_EQ(tank.y, fort.y);
    }
    EXPECT_EQ(gSceneManager.current, SCENE_MATCH);
  }
}

TEST_F(RoundFlowTest, BothDownInOneFrameGiveExactlyOneWinAfterAboutHalfThePause) {
  red.hp = 0;
  blue.energy = 0;
  Frames(1);
  EXPECT_TRUE(red.exploding);
  EXPECT_TRUE(blue.exploding);
  // Red's 24 shots are queued first, which leaves room for 16 of blue's.
  EXPECT_EQ(gMatch.projectiles.flying.Count(), MAX_SHOTS_IN_FLIGHT) << "blue's burst is cut at 40 shots in flight";
  EXPECT_EQ(CountSounds(EXPLOSION_SOUND), 2);
  // The timer runs down in both checks: red's check of frame 79 takes it below zero (2500 - 157 * 16), so blue scores.
  Frames(77);
  // After 78 frames the two checks have taken 156 * 16 = 2496 ms, so 4 ms are left and nobody has
  // scored.
  EXPECT_EQ(gMatch.wins[0] + gMatch.wins[1], 0);
  Frames(1);
  EXPECT_EQ(gMatch.wins[0], 0);
  EXPECT_EQ(gMatch.wins[1], 1);
  EXPECT_FALSE(red.exploding);
  EXPECT_FALSE(blue.exploding);
  // 4800 ms is longer than a full pause, so a second win still pending from the double knockout
  // would show up here.
  Frames(300);
  EXPECT_EQ(gMatch.wins[0], 0);
  EXPECT_EQ(gMatch.wins[1], 1);
}

// Red stands in the open with blue to its right, a blue wall above and a red wall below: its burst hits all three.
TEST_F(RoundFlowTest, TheBurstHurtsTheOtherTankAndAnyFortWallButNeverItsOwnTank) {
  match_fixture::SetPlayArea(CELL_OPEN);
  gMatch.forts[0].x = 150;
  gMatch.forts[0].y = 200;
  gMatch.forts[1].x = 150;
  gMatch.forts[1].y = 40;
  match_fixture::PlaceTank(red, 60, 80);
  match_fixture::PlaceTank(blue, 70, 80);
  SetKind(60, 70, CELL_FORT_BLUE);
  SetKind(60, 90, CELL_FORT_RED);
  // Red goes down by energy, not hit points, so that its hit points can still prove that its burst
  // spares it.
  red.energy = 0;

  // 1600 ms is long enough for the shots to land but short of the 2500 ms pause; a new round would
  // refill the values checked below.
  Frames(100);
  EXPECT_TRUE(red.exploding);
  EXPECT_EQ(red.hp, TANK_FULL_HP);
  EXPECT_EQ(blue.hp, TANK_FULL_HP - 3 * 50);
  // Red's own fort pays as well: the wall's colour decides which fort is hurt, not who fired. Each
  // target takes the three shots of one direction at 50 each.
  EXPECT_EQ(gMatch.forts[0].hp, FORT_FULL_HP - 3 * 50);
  EXPECT_EQ(gMatch.forts[1].hp, FORT_FULL_HP - 3 * 50);
}

// Puts the winner one win short, brings the loser down and plays through the pause, then compares
// the stored profiles with the counts set here.
void MatchEndTest::FinishAndCheck(int32_t winner) {
  // The slots differ from the player numbers, so mixing up the two indexes fails the test. Slot 4
  // lies between them and must stay as it was.
  constexpr int32_t SLOTS[2] = {3, 5};
  const int32_t loser = 1 - winner;
  gMatch.winsNeeded = 2;
  gMatch.wins[winner] = 1;
  gProfileStore.count = 6;
  for (int32_t player = 0; player < 2; ++player) {
    Profile& copy = gProfileStore.players[player];
    std::snprintf(copy.nickname, sizeof copy.nickname, "player %d", player);
    // The counts differ per player, so statistics written to the wrong side are noticed.
    copy.gamesPlayed = 10 + player;
    copy.gamesWon = 4 + player;
    gProfileStore.playerSlot[player] = SLOTS[player];
    gProfileStore.profiles[SLOTS[player]] = copy;
  }
  const Profile untouched = gProfileStore.profiles[4];
  gMatch.tanks[loser].hp = 0;

  Frames(FRAMES_TO_RESTART - 1);
  EXPECT_EQ(gSceneManager.current, SCENE_MATCH);
  EXPECT_EQ(CountSounds(MATCH_OVER_SOUND), 0);
  Frames(1);
  EXPECT_EQ(gSceneManager.current, SCENE_RESULTS);
  EXPECT_EQ(CountSounds(MATCH_OVER_SOUND), 1);
  // Further frames on the results screen must not count the game a second time.
  Frames(10);

  const Profile& won = gProfileStore.profiles[SLOTS[winner]];
  const Profile& lost = gProfileStore.profiles[SLOTS[loser]];
  EXPECT_EQ(won.gamesPlayed, 11 + winner);
  EXPECT_EQ(won.gamesWon, 5 + winner);
  EXPECT_EQ(lost.gamesPlayed, 11 + loser);
  EXPECT_EQ(lost.gamesWon, 4 + loser);
  // The result must hold the winner's profile with this game already counted, byte for byte.
  EXPECT_EQ(std::memcmp(&gMatch.result.winner, &won, sizeof(Profile)), 0);
  EXPECT_EQ(std::memcmp(&gProfileStore.players[0], &gProfileStore.profiles[SLOTS[0]], sizeof(Profile)), 0);
  EXPECT_EQ(std::memcmp(&gProfileStore.profiles[4], &untouched, sizeof(Profile)), 0);
}

TEST_F(MatchEndTest, RedsDecidingWinWritesStatisticsOnceIntoBothSlotsAndShowsTheResults) { FinishAndCheck(0); }

TEST_F(MatchEndTest, BluesDecidingWinWritesStatisticsOnceIntoBothSlotsAndShowsTheResults) { FinishAndCheck(1); }

// Counts from a foreign file may stand at the largest value already; they stay there instead of wrapping.
TEST_F(MatchEndTest, StatisticsStopAtTheLargestCount) {
  gMatch.winsNeeded = 1;
  gProfileStore.count = 4;
  for (int32_t player = 0; player < 2; ++player) {
    gProfileStore.players[player].gamesPlayed = INT32_MAX;
    // Red wins and is already at the limit. Blue loses and stands one below it, so a win wrongly
    // credited to blue would show instead of being hidden by the limit.
    gProfileStore.players[player].gamesWon = player == 0 ? INT32_MAX : INT32_MAX - 1;
    gProfileStore.playerSlot[player] = 2 + player;
  }
  gMatch.tanks[1].hp = 0;
  Frames(FRAMES_TO_RESTART);
  ASSERT_EQ(gSceneManager.current, SCENE_RESULTS);
  EXPECT_EQ(gProfileStore.profiles[2].gamesWon, INT32_MAX);
  EXPECT_EQ(gProfileStore.profiles[2].gamesPlayed, INT32_MAX);
  EXPECT_EQ(gProfileStore.profiles[3].gamesWon, INT32_MAX - 1);
  EXPECT_EQ(gProfileStore.profiles[3].gamesPlayed, INT32_MAX);
}

TEST_F(RoundFlowTest, EscapeLeavesForTheMenuWithoutStatisticsWhileTheFrameRunsOn) {
  // Both players get a real slot, so unchanged profiles mean that nothing was written, not that
  // there was nowhere to write.
  gProfileStore.playerSlot[0] = 0;
  gProfileStore.playerSlot[1] = 1;
  const Profile before[2] = {gProfileStore.profiles[0], gProfileStore.profiles[1]};
  const Profile playersBefore[2] = {gProfileStore.players[0], gProfileStore.players[1]};
  gMatch.winsNeeded = 1;
  blue.hp = 0;
  gInputState.keyDown[VK_ESCAPE] = true;

  Frames(1);
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);
  EXPECT_FALSE(gInputState.keyLatch[VK_ESCAPE]);
  EXPECT_TRUE(blue.exploding) << "the rest of the match frame still ran";
  for (int32_t slot = 0; slot < 2; ++slot) {
    EXPECT_EQ(std::memcmp(&gProfileStore.profiles[slot], &before[slot], sizeof(Profile)), 0);
    EXPECT_EQ(std::memcmp(&gProfileStore.players[slot], &playersBefore[slot], sizeof(Profile)), 0);
  }
}

TEST_F(RoundFlowTest, NothingRunsWithoutAMap) {
  TerrainMap cells = gMatch.cells;
  gMatch.cells = nullptr;
  // Gives the update a destroyed tank that it would act on if the map were there.
  red.hp = 0;
  const size_t soundsBefore = platform_test::SoundLog().size();
  UpdateMatch();
  RenderMatch();
  EXPECT_FALSE(red.exploding);
  EXPECT_EQ(gMatch.projectiles.flying.Count(), 0);
  EXPECT_EQ(platform_test::SoundLog().size(), soundsBefore);
  // The match is global and outlives this test, so the map goes back. The checks above do not end
  // the test early, so this line is reached.
  gMatch.cells = cells;
}

// At p % energy (25 at most) a burst of static starts with one chance in max(5, p) on a frame without one running, and
// lasts five frames of 16 ms while its 60 ms run out; so a burst comes about every max(5, p) + 4 frames.
TEST_F(RoundFlowTest, StaticNoiseAtLowEnergy) {
  constexpr int32_t FRAMES = 24000;
  // No frame is run here, so the frame time that the noise timer counts down by is set by hand.
  gFrameClock.frameDelta = FRAME_MS;
  const struct {
    int32_t energy;
    int32_t odds;
  } cases[] = {{2000, 20}, {400, 5}, {0, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.energy);
    gMatch.noiseTimer[0] = 0;
    red.energy = c.energy;
    // The same seed for each case makes the burst counts repeatable.
    SeedRandom(4242);
    int32_t bursts = 0;
    int32_t run = 0;
    bool previous = false;
    for (int32_t frame = 0; frame < FRAMES; ++frame) {
      const bool noise = RunViewNoise(0, EnergyPercent(red));
      if (noise) ++run;
      if (!noise && previous) {
        // Two bursts may follow each other without a quiet frame between them; such a run is 10
        // frames long and counts as two.
        EXPECT_EQ(run % 5, 0) << "60, 44, 28, 12, -4: five frames of 16 ms per burst";
        bursts += run / 5;
        run = 0;
      }
      previous = noise;
    }
    // At odds of 20 this is 24000 / 24 = 1000 bursts, accepted between 920 and 1080; at odds of 5
    // it is 24000 / 9 = 2666.
    const int32_t expected = FRAMES / (c.odds + 4);
    EXPECT_GT(bursts, expected * 92 / 100);
    EXPECT_LT(bursts, expected * 108 / 100);
  }
  red.energy = 2000;
  gMatch.noiseTimer[0] = 0;
  SeedRandom(4242);
  // The reference: the generator's state after exactly one draw per frame.
  for (int32_t frame = 0; frame < FRAMES; ++frame) DrawRandom();
  const uint32_t oneDrawPerFrame = RandomState();
  SeedRandom(4242);
  for (int32_t frame = 0; frame < FRAMES; ++frame) RunViewNoise(0, EnergyPercent(red));
  // Equal states show that a frame costs one draw whether or not a burst is running, so the noise
  // on screen does not shift the random sequence.
  EXPECT_EQ(RandomState(), oneDrawPerFrame);

  gMatch.noiseTimer[1] = 0;
  // 2600 is 26 %, just past the limit for noise.
  blue.energy = 2600;
  const uint32_t before = RandomState();
  for (int32_t frame = 0; frame < 1000; ++frame) EXPECT_FALSE(RunViewNoise(1, EnergyPercent(blue)));
  EXPECT_EQ(RandomState(), before) << "above 25 % nothing is drawn";
}

}  // namespace
