// The pause, headless: its keys, the lost focus, and that a paused stretch moves no timer, shot or random draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "harness/harness.h"
#include "match/match_pause.h"
#include "match/match.h"
#include "match/match_fixture.h"
#include "match/match_flow.h"
#include "profiles/profile_store.h"

namespace {

// Drives matches through injected keys, window messages and steps, and compares copies of the
// global match state taken before, during and after a pause. One free-standing test plays the same
// computer match twice, once straight through and once interrupted, and demands identical ends.
// The fixture tests start from a resting match and check which inputs may toggle the pause,
// including the separate rules for a stepped match. The state lives in globals such as gMatch, so
// the tests begin each scenario by resetting it, sometimes several times within one test.
constexpr uint32_t FRAME_MS = 16;

// Uneven frames, now and then a long one, so a timer that counted the wrong frame would be off.
uint32_t FrameLength(int32_t frame) { return frame % 5 == 0 ? 23 : FRAME_MS; }

// Only the press gets a frame of its own. The release is left for whatever runs next, so the state
// read right after this call is that of the single frame which saw the key go down.
void PressAndRelease(int virtualKey, uint32_t frameMs = FRAME_MS) {
  harness::Key(virtualKey, true);
  harness::Frame(frameMs);
  harness::Key(virtualKey, false);
}

// Everything of a match that time moves, the random generator included.
struct Moving {
  uint64_t checksum;
  int32_t roundTimer;
  int32_t shotTimer;
  int32_t shotsFlying;
  int32_t fortTimers[2];
  float tankTimers[2][3];
  int32_t explosionTimers[2];
  int32_t wins[2];
  uint32_t random;
  uint32_t musicClock;
  // Compares member by member, so a field added above joins every check by itself. The floats must
  // match exactly: a timer that is off by a rounding step already fails.
  bool operator==(const Moving&) const = default;
};

Moving MovingState() {
  Moving state{};
  state.checksum = match_fixture::MatchChecksum();
  state.roundTimer = gMatch.roundTimer;
  state.shotTimer = gMatch.projectiles.tickTimer;
  state.shotsFlying = gMatch.projectiles.flying.Count();
  for (int32_t player = 0; player < 2; ++player) {
    const Tank& tank = gMatch.tanks[player];
    state.fortTimers[player] = gMatch.forts[player].rechargeTimer;
    state.tankTimers[player][0] = tank.moveTimer;
    state.tankTimers[player][1] = tank.digTimer;
    state.tankTimers[player][2] = tank.fireTimer;
    state.explosionTimers[player] = tank.explosionTimer;
    state.wins[player] = gMatch.wins[player];
  }
  state.random = RandomState();
  state.musicClock = gSoundPlayer.backgroundElapsed;
  return state;
}

// Filters the sound log down to the background track, in order, so shots and other effects cannot
// disturb an exact comparison of the music's commands.
std::vector<std::string> MusicCommands() {
  std::vector<std::string> commands;
  for (const std::string& line : platform_test::SoundLog()) {
    if (line.find("pozadie.wav") != std::string::npos) commands.push_back(line);
  }
  return commands;
}

// Tests that need several fresh matches call SetUp again in their own body, so everything here
// must stand being repeated.
class MatchPauseTest : public harness::HeadlessTest {
 protected:
  // A match of two humans at rest, as the running scene.
  void SetUp() override {
    harness::HeadlessTest::SetUp();
    match_fixture::StartMatch(10);
    gSceneManager.current = SCENE_MATCH;
  }
};

// The two computer opponents fight: shots, digging, recharges and the controllers' random draws all run.
void StartComputerMatch() {
  // Called twice in one test, so whatever the first run left in the globals has to go before the
  // second starts; otherwise the two runs could not be compared.
  harness::ResetGlobals();
  const harness::Sandbox files;  // an empty profile file: the built-in profiles only
  LoadProfiles();
  gProfileStore.players[0] = gProfileStore.profiles[0];
  gProfileStore.players[1] = gProfileStore.profiles[1];
  gMatch.cellSize = 5;
  BeginFrame(5000);
  SwitchScene(SCENE_MATCH);
  EndFrameUpdate();
}

TEST(MatchPauseReplay, APausedStretchChangesNothingTheMatchDoesAfterwards) {
  constexpr int32_t FRAMES = 1200;
  constexpr int32_t PAUSE_AT = 600;
  StartComputerMatch();
  for (int32_t frame = 0; frame < FRAMES; ++frame) harness::Frame(FrameLength(frame));
  // The yardstick: frames 0 to 1199 without a pause. The second run must play the same lengths in
  // the same order to reach it.
  const Moving unpaused = MovingState();

  StartComputerMatch();
  for (int32_t frame = 0; frame < PAUSE_AT; ++frame) harness::Frame(FrameLength(frame));
  // The frame that pauses still plays its own time.
  PressAndRelease(VK_PAUSE, FrameLength(PAUSE_AT));
  ASSERT_TRUE(gMatch.paused);
  const Moving atPause = MovingState();
  // Extremes on purpose: a frame of no length and one of 70 seconds would both show up in the
  // state if any elapsed time were counted or saved up for later.
  for (const uint32_t length : {16u, 5000u, 1u, 0u, 70000u, 16u}) harness::Frame(length);
  EXPECT_EQ(MovingState(), atPause) << "nothing moves while paused";
  // The frame that resumes plays none of its time: it was paused.
  PressAndRelease(VK_PAUSE, 900);
  ASSERT_FALSE(gMatch.paused);
  EXPECT_EQ(MovingState(), atPause);
  // Starts at 601 because the pausing press already played frame 600 with its own length, 23 ms.
  // Starting at 600 would play that frame twice.
  for (int32_t frame = PAUSE_AT + 1; frame < FRAMES; ++frame) harness::Frame(FrameLength(frame));
  EXPECT_EQ(MovingState(), unpaused);
}

TEST_F(MatchPauseTest, TheRoundPauseWaitsForThePlayers) {
  gMatch.tanks[1].hp = 0;
  for (int32_t frame = 0; frame < 10; ++frame) harness::Frame(FRAME_MS);
  const int32_t left = gMatch.roundTimer;
  PressAndRelease('P');
  ASSERT_TRUE(gMatch.paused);
  for (int32_t frame = 0; frame < 100; ++frame) harness::Frame(100);  // four round pauses' worth
  EXPECT_EQ(gMatch.wins[0], 0);
  // One frame less than before the press: the pausing frame ran its 16 ms, and the hundred long
  // ones took nothing.
  EXPECT_EQ(gMatch.roundTimer, left - static_cast<int32_t>(FRAME_MS));
  PressAndRelease('P');
  ASSERT_FALSE(gMatch.paused);
  // The number of frames that takes the timer below zero. With 100 ms left, 100 / 16 + 1 = 7: six
  // frames use 96 ms and leave 4, and the seventh ends the round. The resuming press played no
  // time, so the timer still holds its paused value.
  const int32_t framesLeft = (gMatch.roundTimer / static_cast<int32_t>(FRAME_MS)) + 1;
  for (int32_t frame = 1; frame < framesLeft; ++frame) harness::Frame(FRAME_MS);
  EXPECT_EQ(gMatch.wins[0], 0);
  harness::Frame(FRAME_MS);
  EXPECT_EQ(gMatch.wins[0], 1) << "the round ends after exactly the time that was left";
}

TEST_F(MatchPauseTest, PauseAndPToggleItOncePerPressAndPIsLeftToAPlayerWhoDrivesWithIt) {
  struct Case {
    const char* name;
    int key;
    int32_t bluePlayerFireKey;
    bool pauses;
  };
  const Case cases[] = {
      {"Pause", VK_PAUSE, 'Q', true},
      {"P", 'P', 'Q', true},
      {"P as blue's fire key", 'P', 'P', false},
      {"Pause while blue fires with P", VK_PAUSE, 'P', true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    // Set after SetUp, which starts each case afresh.
    gProfileStore.players[1].keys[KEY_FIRE] = test.bluePlayerFireKey;
    harness::Key(test.key, true);
    for (int32_t frame = 0; frame < 5; ++frame) harness::Frame(FRAME_MS);  // held: one toggle
    EXPECT_EQ(gMatch.paused, test.pauses);
    harness::Key(test.key, false);
    // No frame runs between the release above and this press, yet it must count as a new one and
    // resume the match.
    PressAndRelease(test.key);
    // Holds for every case: either the second press resumed the match or neither press paused it.
    EXPECT_FALSE(gMatch.paused);
  }
}

TEST_F(MatchPauseTest, TheMusicWaitsWithTheMatchAndEscapeStillLeaves) {
  harness::Frame(FRAME_MS);
  ASSERT_EQ(MusicCommands(), std::vector<std::string>{"mci:play Data/Sound/pozadie.wav"});
  PressAndRelease(VK_PAUSE);
  harness::Frame(FRAME_MS);
  PressAndRelease(VK_PAUSE);
  harness::Frame(FRAME_MS);
  PressAndRelease(VK_PAUSE);
  harness::Key(VK_ESCAPE, true);
  // Escape arrives while the match is paused, so the music goes from pause straight to stop, with
  // no resume between.
  harness::Frame(FRAME_MS);
  EXPECT_EQ(gSceneManager.current, SCENE_MAIN_MENU);
  EXPECT_EQ(MusicCommands(), (std::vector<std::string>{
                                 "mci:play Data/Sound/pozadie.wav",
                                 "mci:pause Data/Sound/pozadie.wav",
                                 "mci:resume Data/Sound/pozadie.wav",
                                 "mci:pause Data/Sound/pozadie.wav",
                                 "mci:stop Data/Sound/pozadie.wav",
                             }));
  match_fixture::StartMatch(10);
  EXPECT_FALSE(gMatch.paused) << "the next match starts running";
}

TEST_F(MatchPauseTest, LosingTheFocusPausesAMatchAndNothingElse) {
  // The match comes last because the check after the loop needs the paused match that this final
  // pass leaves behind.
  const int32_t scenes[] = {SCENE_MAIN_MENU, SCENE_RESULTS, SCENE_MATCH};
  for (const int32_t scene : scenes) {
    SCOPED_TRACE(scene);
    SetUp();
    gSceneManager.current = scene;
    harness::Frame(FRAME_MS);
    WndProc(gGlWindow.window, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(gMatch.paused, scene == SCENE_MATCH);
  }
  // Coming back does not resume by itself: the player does.
  harness::Frame(FRAME_MS);
  EXPECT_TRUE(gMatch.paused);
  SetUp();
  gMatch.stepped = true;
  WndProc(gGlWindow.window, WM_KILLFOCUS, 0, 0);
  EXPECT_FALSE(gMatch.paused) << "one machine alone must not pause a network match";
  gSceneManager.current = SCENE_NET_MATCH;
  WndProc(gGlWindow.window, WM_KILLFOCUS, 0, 0);
  EXPECT_FALSE(gMatch.paused);
  EXPECT_TRUE(TakeFocusLossPause()) << "its session asks both machines for the pause";
  // Taking the request also clears it, so one loss of focus yields one request.
  EXPECT_FALSE(TakeFocusLossPause());
  gMatch.paused = true;
  WndProc(gGlWindow.window, WM_KILLFOCUS, 0, 0);
  EXPECT_FALSE(TakeFocusLossPause()) << "the pause bit toggles, so a paused match must not be asked again";
}

// Both machines of a network match run the same steps, so a pause either seat asks for in a step holds on both.
TEST_F(MatchPauseTest, AStepThatCarriesEitherSeatsPauseTogglesASteppedMatch) {
  gMatch.stepped = true;
  const Moving before = MovingState();
  StepKeys blueAsks;
  // The shift binds tighter than the bar, so blue holds both the pause bit and fire in this step.
  blueAsks.held[BLUE_PLAYER] = STEP_PAUSE_BIT | 1u << KEY_FIRE;
  AdvanceMatchStep(blueAsks, FRAME_MS);
  ASSERT_TRUE(gMatch.paused);
  const Moving atPause = MovingState();
  EXPECT_NE(atPause, before) << "the pausing step is played";
  StepKeys firing;
  firing.held[RED_PLAYER] = 1u << KEY_FIRE;
  // Fire is held through twenty paused steps, and even so no shot, timer or random draw may
  // change.
  for (int32_t step = 0; step < 20; ++step) AdvanceMatchStep(firing, FRAME_MS);
  EXPECT_EQ(MovingState(), atPause);
  harness::Key('P', true);
  AdvanceMatchStep(firing, FRAME_MS);
  EXPECT_TRUE(gMatch.paused) << "the keyboard has no say in a stepped match";
  StepKeys redAsks;
  // Blue paused and red resumes: the pause belongs to the match, not to the seat that asked for
  // it.
  redAsks.held[RED_PLAYER] = STEP_PAUSE_BIT;
  AdvanceMatchStep(redAsks, FRAME_MS);
  EXPECT_FALSE(gMatch.paused);
  EXPECT_EQ(MovingState(), atPause) << "the resuming step plays none of its time";
}

}  // namespace
