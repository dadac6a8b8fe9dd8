// One frame of match logic: the pause, music, Escape, shots, tanks, forts, the destruction checks, round wins and the
// match end.
#include "match/match_flow.h"

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "match/match.h"
#include "match/match_pause.h"
#include "platform/win32.h"
#include "profiles/profile_store.h"

namespace {

constexpr int32_t BURST_DIRECTIONS[] = {DIR_DOWN_LEFT, DIR_DOWN,  DIR_LEFT, DIR_DOWN_RIGHT,
                                        DIR_UP_LEFT,   DIR_RIGHT, DIR_UP,   DIR_UP_RIGHT};
constexpr int32_t SHOTS_PER_BURST_DIRECTION = 3;

bool IsDown(const Tank& tank, const Fort& fort) { return tank.energy <= 0 || tank.hp <= 0 || fort.hp <= 0; }

void Burst(Tank& tank) {
  for (int32_t direction : BURST_DIRECTIONS) {
    for (int32_t shot = 0; shot < SHOTS_PER_BURST_DIRECTION; ++shot) {
      LaunchProjectile(tank.x, tank.y, direction, tank.team);
    }
  }
  PlayEffect(SFX_EXPLOSION);
  tank.exploding = true;
}

void RestartRound(int32_t scorer) {
  RespawnAtFort(gMatch.forts[0]);
  RespawnAtFort(gMatch.forts[1]);
  gMatch.wins[scorer] += 1;
  gMatch.roundTimer = ROUND_PAUSE_MS;
  gMatch.tanks[0].exploding = false;
  gMatch.tanks[1].exploding = false;
}

// The pause runs only while a check finds its tank down; with both down it runs twice per frame, and whichever check
// takes it below zero restarts the round, so one round still gives exactly one win.
void CheckDestroyed(int32_t player) {
  Tank& tank = gMatch.tanks[player];
  if (!IsDown(tank, gMatch.forts[player])) return;
  if (!tank.exploding) Burst(tank);
  gMatch.roundTimer -= static_cast<int32_t>(gFrameClock.frameDelta);
  if (gMatch.roundTimer < 0) RestartRound(1 - player);
}

// A count read from a foreign file may stand at the largest value already; it stays there instead of wrapping.
void CountOneMore(int32_t& count) {
  if (count < INT32_MAX) ++count;
}

void FinishMatch(int32_t winner) {
  Profile* const players = gProfileStore.players;
  CountOneMore(players[winner].gamesWon);
  CountOneMore(players[1].gamesPlayed);
  CountOneMore(players[0].gamesPlayed);
  gMatch.result.winner = players[winner];
  for (int32_t seat = 0; seat < 2; ++seat) {
    if (gMatch.storeSeat[seat]) gProfileStore.profiles[gProfileStore.playerSlot[seat]] = players[seat];
  }
  PlayEffect(SFX_MATCH_OVER);
  SwitchScene(SCENE_RESULTS);
}

// Not latched here, and the rest of the frame still runs. A stepped match reads no keyboard.
void LeaveOnEscape() {
  if (!gMatch.stepped && KeyIsDown(VK_ESCAPE) && !KeyIsLatched(VK_ESCAPE)) SwitchScene(SCENE_MAIN_MENU);
}

}  // namespace

void UpdateMatch() {
  if (gMatch.cells == nullptr) return;
  // A stepped match takes its pause from the step, so both machines pause at the same one.
  const bool pauseKey = gMatch.stepped ? ((gMatch.stepKeys.held[0] | gMatch.stepKeys.held[1]) & STEP_PAUSE_BIT) != 0
                                       : TakePauseKeyPress();
  if (gMatch.paused) {
    if (pauseKey) ResumeMatch();
    LeaveOnEscape();
    return;
  }
  UpdateMusic(MUSIC_BACKGROUND, gFrameClock.frameDelta);
  LeaveOnEscape();
  UpdateProjectiles();
  UpdateTank(gMatch.tanks[0]);
  UpdateTank(gMatch.tanks[1]);
  UpdateFort(gMatch.forts[0], gMatch.tanks[1]);
  UpdateFort(gMatch.forts[1], gMatch.tanks[0]);
  CheckDestroyed(0);
  CheckDestroyed(1);
  if (gMatch.wins[0] == gMatch.winsNeeded) {
    FinishMatch(0);
  } else if (gMatch.wins[1] == gMatch.winsNeeded) {
    FinishMatch(1);
  }
  // After the step: this frame's time was played. Not once the match has been left.
  if (pauseKey && gSceneManager.current == SCENE_MATCH) PauseMatch();
}

void AdvanceMatchStep(const StepKeys& keys, uint32_t stepMs) {
  gMatch.stepKeys = keys;
  for (int32_t seat = 0; seat < 2; ++seat) {
    if ((keys.held[seat] & 1u << KEY_FIRE) == 0) gMatch.fireLatch[seat] = false;
  }
  const uint32_t frameDelta = gFrameClock.frameDelta;
  gFrameClock.frameDelta = stepMs;
  UpdateMatch();
  gFrameClock.frameDelta = frameDelta;
}
