// The two looping music tracks and the eight sound effects, gated by the music and sound switches, each kind at its
// own volume.
#pragma once

#include <cstdint>

#include "data/sound_id.h"

// Volume steps of the music and of the effects: 0 is silent, and from 1 to 10 each step is 2 dB louder than the one
// before.
constexpr int32_t VOLUME_STEP_MAX = 10;
constexpr int32_t VOLUME_STEP_DEFAULT = 7;

struct SoundPlayer {
  uint32_t titleElapsed = 0;       // ms the title track has played in its current loop; 0 = not started
  uint32_t backgroundElapsed = 0;  // the same for the background track
  bool musicOn = true;
  bool soundOn = true;
  int32_t musicVolume = VOLUME_STEP_DEFAULT;
  int32_t effectsVolume = VOLUME_STEP_DEFAULT;
};

extern SoundPlayer gSoundPlayer;

// Starts the track if it is not playing and counts elapsedMs more of it, restarting it after its loop length.
void UpdateMusic(int32_t track, uint32_t elapsedMs);
void StopMusic(int32_t track);
// Holds a playing track where it is, and lets it play on from there; its clock is the caller's to hold meanwhile.
void PauseMusic(int32_t track);
void ResumeMusic(int32_t track);
void PlayEffect(int32_t id);
// Gives every music file the music volume and every effect file the effects volume. Once at start, and after a change.
void ApplyVolumes();

// Both switches on and neither track started, as the program starts. For tests: the game itself never goes back.
void ResetAudioModule();
