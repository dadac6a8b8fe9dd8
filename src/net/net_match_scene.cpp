// Runs the steps the clock has made due and the lockstep allows, each with both seats' keys.
#include "net/net_match_scene.h"

#include <utility>

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match/match_pause.h"
#include "match/match_view.h"
#include "net/net_session.h"
#include "net/state_checksum.h"

NetMatchScene gNetMatchScene;

namespace {
// The steps due by the clock: none before the agreed start, then one per NET_STEP_MS.
uint32_t StepsDue() {
  const auto sinceStart = static_cast<int32_t>(gFrameClock.frameStart - gNetSession.startTick);
  return sinceStart < 0 ? 0 : static_cast<uint32_t>(sinceStart) / NET_STEP_MS + 1;
}
}  // namespace

bool NetMatchScene::Enter() {
  EnterMatch();
  ResetStateChecksum();
  TakeFocusLossPause();  // a focus lost before this match asks nothing of it
  return true;
}

void NetMatchScene::Update() {
  NetSession& session = gNetSession;
  if (session.phase != NetPhase::Playing) return;
  if (TakeKeyPress(VK_ESCAPE)) {
    LeaveNetSession();
    return;
  }
  // Either machine's pause goes out with the next step it schedules, and both pause at that step.
  if (TakePauseKeyPress() || TakeFocusLossPause()) session.pauseAsked = true;
  Lockstep& lockstep = session.lockstep;
  const uint32_t due = StepsDue();
  // Our keys for each step due go out on the clock's time, also while a step here waits for the peer's: held back
  // with it, they would make the peer's steps wait in turn, and each wait would beget another.
  bool scheduled = false;
  while (due > 0 && lockstep.NextLocalStep() < due + static_cast<uint32_t>(lockstep.InputDelay())) {
    const uint32_t step = lockstep.NextLocalStep();
    const uint8_t keys = SampleLocalSeat(session.localSeat) | (session.pauseAsked ? STEP_PAUSE_BIT : 0);
    if (!lockstep.PushLocal(keys)) break;
    scheduled = true;
    session.pauseAsked = false;
    NoteNetKeysScheduled(step, keys);
  }
  for (int32_t run = 0; run < MAX_STEPS_PER_FRAME && lockstep.NextStep() < due; ++run) {
    if (!lockstep.CanStep()) {
      if (std::exchange(session.lastWaitedStep, lockstep.NextStep()) != lockstep.NextStep()) ++session.waitedSteps;
      break;
    }
    NoteNetStepRun(lockstep.NextStep());
    AdvanceMatchStep(lockstep.TakeStep(), NET_STEP_MS);
    const uint32_t done = lockstep.NextStep();
    if (gSceneManager.current != SCENE_NET_MATCH) {
      NoteNetMatchOver(done);
      break;
    }
    if (done % CHECKSUM_EVERY_STEPS == 0) NoteNetChecksum(done);
    if (session.phase != NetPhase::Playing) return;
  }
  // New keys go out in the frame that sampled them: the peer needs them within the input delay.
  if (session.phase == NetPhase::Playing || session.phase == NetPhase::Over) SendNetInputs(scheduled);
}

void NetMatchScene::Render() {
  RandomAside aside(gNetSession.renderRandom);
  if (gOwnNetworkView != 0) {
    RenderOwnView(LocalNetSeat());
  } else {
    RenderMatch();
  }
}

bool NetMatchScene::Leave() {
  LeaveMatch();
  gMatch.stepped = false;
  gMatch.storeSeat[0] = true;
  gMatch.storeSeat[1] = true;
  const SettingsPacket& own = gNetSession.ownSettings;
  gMatch.cellSize = own.cellSize;
  gMatch.winsNeeded = own.winsNeeded;
  gMatch.destructibleForts = own.destructibleForts;
  return true;
}
