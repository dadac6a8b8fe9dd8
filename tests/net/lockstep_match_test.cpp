// Two machines' schedules in one process, joined by encoded packets over a link that loses some of them, feed one
// match; then that match is played again from the keys alone, as the machine that only receives them plays it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/frame_clock.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "harness/harness.h"
#include "match/match.h"
#include "net/lockstep.h"
#include "net/packet.h"
#include "net/seat_keys.h"
#include "net/state_checksum.h"
#include "profiles/profile_store.h"
#include "match/match_flow.h"
#include "match/match_reset.h"

namespace {

constexpr uint32_t SEED = 0x2468ACE1;
constexpr int32_t CHECK_EVERY_STEPS = 64;
constexpr int32_t STEP_LIMIT = 200000;
// Where the linked match below ends, as the Linux build plays it. The Windows build runs this test under wine, so a
// compiler, C library or floating-point difference between the builds that would split a Linux-Windows match fails
// here first.
constexpr size_t PINNED_STEPS = 44362;
constexpr uint64_t PINNED_END_CHECKSUM = 0x28b435b81de25659;

struct Played {
  std::vector<StepKeys> steps;
  std::vector<uint64_t> checksums;  // after every CHECK_EVERY_STEPS steps
  int32_t winner = -1;
  int32_t pausedSteps = 0;
  uint64_t finalChecksum = 0;  // when the match ended
};

// A seat's pause key, pressed in one round of PlayLinked.
struct PauseAsk {
  int32_t seat = 0;
  int32_t round = 0;
};

class LockstepMatch : public harness::GlSceneTest {
 protected:
  // The built-in opponents' profiles, as computers or as players whose keys come from elsewhere, in a frame that
  // opens at `tick`: each machine starts its match at a tick of its own.
  static void StartMatch(bool computers, uint32_t tick) {
    LoadProfiles();
    for (int32_t seat = 0; seat < 2; ++seat) {
      gProfileStore.players[seat] = gProfileStore.profiles[seat];
      gProfileStore.players[seat].isComputer = computers;
      gProfileStore.playerSlot[seat] = seat;
    }
    gMatch.cellSize = 10;
    gMatch.winsNeeded = 2;
    gMatch.destructibleForts = true;
    gMatch.stepped = true;
    gMatch.stepSeed = SEED;
    ResetStateChecksum();
    BeginFrame(tick);
    SwitchScene(SCENE_MATCH);
    EndFrameUpdate();
  }

  // What the second machine starts from: the match as the program starts, with the window kept.
  static void StartOver() {
    ResetMatchModule();
    SeedRandom(RANDOM_STATE_AT_START);
    SwitchScene(SCENE_MAIN_MENU);
  }

  static bool Ended() { return gSceneManager.current == SCENE_RESULTS; }

  static void Step(const StepKeys& keys, Played& played) {
    AdvanceMatchStep(keys, NET_STEP_MS);
    played.steps.push_back(keys);
    if (played.steps.size() % CHECK_EVERY_STEPS == 0) played.checksums.push_back(StateChecksum());
    if (gMatch.paused) ++played.pausedSteps;
    if (Ended()) {
      played.winner = gMatch.wins[0] > gMatch.wins[1] ? 0 : 1;
      played.finalChecksum = StateChecksum();
    }
  }

  // Carries one machine's packet to the other, unless the link drops it.
  static void Carry(const Lockstep& from, Lockstep& to, bool dropped) {
    const std::vector<uint8_t> bytes = EncodePacket(InputsPacket{from.RemoteStepsHeld(), from.Unacknowledged()});
    if (dropped) return;
    Packet packet;
    ASSERT_TRUE(DecodePacket(bytes.data(), bytes.size(), packet));
    const auto& inputs = std::get<InputsPacket>(packet);
    to.ReceiveAck(inputs.stepsHeld);
    to.ReceiveRemote(inputs.run);
  }

  // Each machine's computer decides for its own seat; every third packet is lost on the way. A pause key goes out with
  // the next step its machine schedules, as the net match scene sends it.
  static Played PlayLinked(int32_t inputDelay, const std::vector<PauseAsk>& pauses = {}) {
    bool pauseAsked[2] = {false, false};
    Lockstep machines[2];
    LocalSeat seats[2] = {StartLocalSeat(0, SEED), StartLocalSeat(1, SEED)};
    for (int32_t seat = 0; seat < 2; ++seat) machines[seat].Start(seat, inputDelay);
    Played played;
    for (int32_t round = 0; round < STEP_LIMIT && !Ended(); ++round) {
      for (const PauseAsk& pause : pauses) pauseAsked[pause.seat] = pauseAsked[pause.seat] || pause.round == round;
      for (int32_t seat = 0; seat < 2; ++seat) {
        Lockstep& machine = machines[seat];
        if (machine.NextLocalStep() <= machine.NextStep() + static_cast<uint32_t>(machine.InputDelay())) {
          const uint8_t pause = pauseAsked[seat] ? STEP_PAUSE_BIT : 0;
          if (machine.PushLocal(SampleLocalSeat(seats[seat]) | pause)) pauseAsked[seat] = false;
        }
      }
      Carry(machines[0], machines[1], round % 3 == 0);
      Carry(machines[1], machines[0], round % 3 == 1);
      if (!machines[0].CanStep() || !machines[1].CanStep()) continue;
      const StepKeys keys = machines[0].TakeStep();
      const StepKeys seen = machines[1].TakeStep();
      EXPECT_EQ(keys.held[0], seen.held[0]);
      EXPECT_EQ(keys.held[1], seen.held[1]);
      Step(keys, played);
    }
    return played;
  }

  // As a machine that only receives the keys plays it, drawing its views' noise meanwhile.
  static Played Replay(const std::vector<StepKeys>& steps) {
    uint32_t viewNoise = 7;
    Played played;
    for (const StepKeys& keys : steps) {
      if (Ended()) break;
      {
        RandomAside aside(viewNoise);
        for (int32_t draw = 0; draw < 5; ++draw) DrawRandom();
      }
      Step(keys, played);
    }
    return played;
  }
};

TEST_F(LockstepMatch, TheKeysAloneReplayTheWholeMatch) {
  StartMatch(true, 5000);
  const Played linked = PlayLinked(3);
  ASSERT_TRUE(Ended()) << "no winner in " << linked.steps.size() << " steps";
  const Profile winner = gMatch.result.winner;

  StartOver();
  StartMatch(false, 123456);
  const Played replayed = Replay(linked.steps);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(replayed.winner, linked.winner);
  EXPECT_EQ(replayed.checksums, linked.checksums);
  EXPECT_STREQ(gMatch.result.winner.nickname, winner.nickname);
  EXPECT_EQ(replayed.steps.size(), PINNED_STEPS);
  EXPECT_EQ(StateChecksum(), PINNED_END_CHECKSUM) << std::hex << StateChecksum();
}

TEST_F(LockstepMatch, OneKeyForAFewStepsChangesTheChecksum) {
  StartMatch(true, 5000);
  const Played linked = PlayLinked(1);
  ASSERT_GT(linked.steps.size(), 1000u);

  StartOver();
  StartMatch(false, 123456);
  std::vector<StepKeys> changed = linked.steps;
  for (size_t step = 700; step < 740; ++step) changed[step].held[1] ^= 1u << KEY_LEFT;  // a tank's step is 40 ms
  const Played replayed = Replay(changed);
  ASSERT_GE(replayed.checksums.size(), 12u);
  EXPECT_EQ(replayed.checksums[9], linked.checksums[9]);  // after step 640
  EXPECT_NE(replayed.checksums[11], linked.checksums[11]);  // after step 768
}

// Blue pauses on its machine and red resumes on the other: the keys carry the pause across, and the machine that only
// receives them holds the same steps with the same checksums.
TEST_F(LockstepMatch, APauseFromEitherMachineHoldsBothAlike) {
  StartMatch(true, 5000);
  const Played paused = PlayLinked(3, {{1, 600}, {0, 900}});
  ASSERT_TRUE(Ended());
  EXPECT_GT(paused.pausedSteps, 150);

  StartOver();
  StartMatch(false, 123456);
  const Played replayed = Replay(paused.steps);
  EXPECT_TRUE(Ended());
  EXPECT_EQ(replayed.pausedSteps, paused.pausedSteps);
  EXPECT_EQ(replayed.checksums, paused.checksums);
  EXPECT_EQ(replayed.finalChecksum, paused.finalChecksum);
}

}  // namespace
