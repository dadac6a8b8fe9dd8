// The two looping music tracks and the eight sound effects, gated by the music and sound switches.
#pragma once

#include <cstdint>

#include "data/sound_id.h"

struct SoundPlayer {
  uint32_t titleElapsed = 0;       // ms the title track has played in its current loop; 0 = not started
  uint32_t backgroundElapsed = 0;  // the same for the background track
  bool musicOn = true;
  bool soundOn = true;
};

extern SoundPlayer gSoundPlayer;

void UpdateMusic(int32_t track);
void StopMusic(int32_t track);
// Holds a playing track where it is, and lets it play on from there; its clock is the caller's to hold meanwhile.
void PauseMusic(int32_t track);
void ResumeMusic(int32_t track);
void PlayEffect(int32_t id);

// Both switches on and neither track started, as the program starts. For tests: the game itself never goes back.
void ResetAudioModule();
