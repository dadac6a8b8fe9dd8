// The pause of a match: the keys that toggle it, the music that waits with it, and the pause on a lost focus.
#include "match/match_pause.h"

#include "app/input_state.h"
#include "app/scene_manager.h"
#include "audio/sound_player.h"
#include "match/match.h"
#include "profiles/profile.h"

namespace {
constexpr int32_t PAUSE_LETTER = 'P';
bool gFocusPauseAsked = false;

bool DrivesWith(const Tank& tank, int32_t code) {
  if (tank.isComputer || tank.profile == nullptr) return false;
  for (const int32_t key : tank.profile->keys) {
    if (key == code) return true;
  }
  return false;
}
}  // namespace

bool TakePauseKeyPress() {
  // Both keys are taken, so one held with the other cannot toggle twice.
  const bool pauseKey = TakeKeyPress(VK_PAUSE);
  const bool letterFree = !DrivesWith(gMatch.tanks[0], PAUSE_LETTER) && !DrivesWith(gMatch.tanks[1], PAUSE_LETTER);
  const bool letter = letterFree && TakeKeyPress(PAUSE_LETTER);
  return pauseKey || letter;
}

void PauseMatch() {
  if (gMatch.paused) return;
  gMatch.paused = true;
  // The track's clock stands still with the match, so the track must too, or it would end before its loop does.
  PauseMusic(MUSIC_BACKGROUND);
}

void ResumeMatch() {
  if (!gMatch.paused) return;
  gMatch.paused = false;
  ResumeMusic(MUSIC_BACKGROUND);
}

void ToggleMatchPause() {
  if (gMatch.paused) {
    ResumeMatch();
  } else {
    PauseMatch();
  }
}

void PauseMatchOnFocusLoss() {
  if (gMatch.cells == nullptr) return;
  if (gSceneManager.current == SCENE_MATCH && !gMatch.stepped) PauseMatch();
  if (gSceneManager.current == SCENE_NET_MATCH && gMatch.stepped && !gMatch.paused) gFocusPauseAsked = true;
}

bool TakeFocusLossPause() {
  const bool asked = gFocusPauseAsked;
  gFocusPauseAsked = false;
  return asked;
}
