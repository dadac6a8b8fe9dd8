// Music that restarts after a fixed loop length and fire-and-forget effects, over the system's multimedia calls.
#include "audio/sound_player.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "data/data_files.h"
#include "platform/win32.h"

SoundPlayer gSoundPlayer;

namespace {

// MCI sounds play on their own device each and overlap; PlaySoundA plays one sound at a time and cuts off the last.
enum class EffectChannel { Mci, OneAtATime };

// By SoundEffect.
constexpr EffectChannel EFFECT_CHANNELS[] = {
    EffectChannel::Mci,        // SFX_SWISH_IN
    EffectChannel::OneAtATime,  // SFX_MOUSE_OVER
    EffectChannel::OneAtATime,  // SFX_MOUSE_DOWN
    EffectChannel::OneAtATime,  // SFX_SWISH_LOCK
    EffectChannel::Mci,        // SFX_SWISH_OUT
    EffectChannel::OneAtATime,  // SFX_FIRE
    EffectChannel::Mci,        // SFX_EXPLOSION
    EffectChannel::Mci,        // SFX_MATCH_OVER
};
static_assert(std::size(EFFECT_CHANNELS) == EFFECT_COUNT);

// The clock of a track, or null for a value that names no track.
uint32_t* MusicClock(int32_t track) {
  switch (track) {
    case MUSIC_TITLE:
      return &gSoundPlayer.titleElapsed;
    case MUSIC_BACKGROUND:
      return &gSoundPlayer.backgroundElapsed;
    default:
      return nullptr;
  }
}

// Results are ignored: a missing or unplayable sound is simply silent.
void SendMci(const char* verb, const char* file, const std::string& arguments = "") {
  mciSendStringA((std::string(verb) + " " + DataPath(file) + arguments).c_str(), nullptr, 0, nullptr);
}

constexpr double VOLUME_STEP_DB = 2;
constexpr double MCI_FULL_VOLUME = 1000;

// MCI's 0 to 1000 for a step: the top step plays a file as recorded.
int32_t MciVolume(int32_t step) {
  if (step <= 0) return 0;
  const double decibels = VOLUME_STEP_DB * (std::min(step, VOLUME_STEP_MAX) - VOLUME_STEP_MAX);
  return static_cast<int32_t>(std::lround(MCI_FULL_VOLUME * std::pow(10.0, decibels / 20)));
}

void SetVolume(const char* file, int32_t step) {
  SendMci("setaudio", file, " volume to " + std::to_string(MciVolume(step)));
}

}  // namespace

void UpdateMusic(int32_t track, uint32_t elapsedMs) {
  if (!gSoundPlayer.musicOn) return;
  uint32_t* clock = MusicClock(track);
  if (clock == nullptr) return;
  const MusicFile& music = MUSIC_FILES[track];
  if (*clock == 0) SendMci("play", music.path);
  *clock += elapsedMs;
  if (*clock >= music.loopLength) {
    *clock = 0;
    SendMci("stop", music.path);
  }
}

void StopMusic(int32_t track) {
  uint32_t* clock = MusicClock(track);
  if (clock == nullptr) return;
  SendMci("stop", MUSIC_FILES[track].path);
  *clock = 0;
}

void PauseMusic(int32_t track) {
  const uint32_t* clock = MusicClock(track);
  if (clock != nullptr && *clock != 0) SendMci("pause", MUSIC_FILES[track].path);
}

void ResumeMusic(int32_t track) {
  const uint32_t* clock = MusicClock(track);
  if (clock != nullptr && *clock != 0) SendMci("resume", MUSIC_FILES[track].path);
}

void PlayEffect(int32_t id) {
  if (!gSoundPlayer.soundOn || id < 0 || id >= EFFECT_COUNT) return;
  if (EFFECT_CHANNELS[id] == EffectChannel::Mci) {
    SendMci("play", EFFECT_FILES[id]);
  } else {
    PlaySoundA(DataPath(EFFECT_FILES[id]).c_str(), nullptr, SND_ASYNC);
  }
}

void ApplyVolumes() {
  for (const MusicFile& music : MUSIC_FILES) SetVolume(music.path, gSoundPlayer.musicVolume);
  for (const char* effect : EFFECT_FILES) SetVolume(effect, gSoundPlayer.effectsVolume);
}

void ResetAudioModule() { gSoundPlayer = SoundPlayer{}; }
