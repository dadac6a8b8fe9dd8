// The game's music tracks and sound effects by number; data_files.h gives each its file.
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
