// The two looping music tracks and the eight sound effects, gated by the music and sound switches.
#pragma once

#include <cstdint>

enum MusicTrack : int32_t {
  MUSIC_TITLE = 0,
  MUSIC_BACKGROUND = 1,
};

enum SoundEffect : int32_t {
  SFX_SWISH_IN = 0,
  SFX_MOUSE_OVER = 1,
  SFX_MOUSE_DOWN = 2,
  SFX_SWISH_LOCK = 3,
  SFX_SWISH_OUT = 4,
  SFX_FIRE = 5,
  SFX_EXPLOSION = 6,
  SFX_MATCH_OVER = 7,
};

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
