// Sound player (stub until the audio module lands).
#include "audio/sound_player.h"

SoundPlayer gSoundPlayer;

void UpdateMusic(int32_t) {}
void StopMusic(int32_t) {}
void PlayEffect(int32_t) {}
