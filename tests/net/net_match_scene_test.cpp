// The net match scene against the clock, with no peer: our keys go out for every step the clock makes due, also while
// a step waits for the peer's, and the waiting step is counted once.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/frame_clock.h"
#include "app/scene_manager.h"
#include "harness/harness.h"
#include "match/match.h"
#include "net/lockstep.h"
#include "net/net_match_scene.h"
#include "net/net_session.h"
#include "net/seat_keys.h"
#include "profiles/profile_store.h"

namespace {

constexpr uint32_t START_TICK = 100000;
constexpr int32_t DELAY = 3;

class NetMatchSceneTest : public harness::GlSceneTest {
 protected:
  // The host's side of a match whose start is due at START_TICK, as the session enters it.
  static void EnterAsHost() {
    LoadProfiles();
    for (int32_t seat = 0; seat < 2; ++seat) {
      gProfileStore.players[seat] = gProfileStore.profiles[seat];
      gProfileStore.playerSlot[seat] = seat;
    }
    gMatch.stepped = true;
    gMatch.stepSeed = START_TICK;
    NetSession& session = gNetSession;
    session.isHost = true;
    session.phase = NetPhase::Playing;
    session.startTick = START_TICK;
    session.lastHeardTick = START_TICK;  // the peer is silent here, but not for long enough to be lost
    session.lockstep.Start(0, DELAY);
    session.localSeat = StartLocalSeat(0, START_TICK);
    BeginFrame(START_TICK - NET_STEP_MS);
    SwitchScene(SCENE_NET_MATCH);
    EndFrameUpdate();
  }

  // The frame that opens as the clock makes step `step` due.
  static void FrameAtStep(uint32_t step) {
    BeginFrame(START_TICK + step * NET_STEP_MS);
    UpdateScene();
    EndFrameUpdate();
  }
};

TEST_F(NetMatchSceneTest, OurKeysGoOutOnTheClockWhileAStepWaitsForThePeers) {
  EnterAsHost();
  ASSERT_EQ(gSceneManager.current, SCENE_NET_MATCH);
  Lockstep& lockstep = gNetSession.lockstep;
  // The first DELAY steps hold no keys on either seat and run; then step DELAY waits for the peer's keys.
  constexpr uint32_t FRAMES = 12;
  for (uint32_t step = 0; step < FRAMES; ++step) {
    FrameAtStep(step);
    EXPECT_EQ(lockstep.NextLocalStep(), step + 1 + DELAY) << step;
  }
  EXPECT_EQ(lockstep.NextStep(), static_cast<uint32_t>(DELAY));
  EXPECT_EQ(gNetSession.waitedSteps, 1);
  EXPECT_EQ(lockstep.Unacknowledged().keys.size(), FRAMES);

  // The peer's keys come: the match catches up, a frame's worth of steps at a time, and then waits again at the first
  // step the peer has not sent.
  lockstep.ReceiveRemote({static_cast<uint32_t>(DELAY), std::vector<uint8_t>(FRAMES, 0)});
  FrameAtStep(FRAMES);
  EXPECT_EQ(lockstep.NextStep(), static_cast<uint32_t>(DELAY + MAX_STEPS_PER_FRAME));
  FrameAtStep(FRAMES + 1);
  EXPECT_EQ(lockstep.NextStep(), FRAMES + 2);
  EXPECT_EQ(gNetSession.waitedSteps, 1);
  FrameAtStep(FRAMES + 3);
  EXPECT_EQ(lockstep.NextStep(), FRAMES + DELAY);
  EXPECT_EQ(gNetSession.waitedSteps, 2);
}

}  // namespace
