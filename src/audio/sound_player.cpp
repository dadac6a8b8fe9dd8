// Music that restarts after a fixed loop length and fire-and-forget effects, over the system's multimedia calls.
#include "audio/sound_player.h"

#include <iterator>
#include <string>

#include "data/data_files.h"
#include "app/frame_clock.h"
#include "platform/win32.h"

SoundPlayer gSoundPlayer;

namespace {

// MCI sounds play on their own device each and overlap; PlaySoundA plays one sound at a time and cuts off the last.
enum class EffectChannel { Mci, PlaySound };

// By SoundEffect.
constexpr EffectChannel EFFECT_CHANNELS[] = {
    EffectChannel::Mci,        // SFX_SWISH_IN
    EffectChannel::PlaySound,  // SFX_MOUSE_OVER
    EffectChannel::PlaySound,  // SFX_MOUSE_DOWN
    EffectChannel::PlaySound,  // SFX_SWISH_LOCK
    EffectChannel::Mci,        // SFX_SWISH_OUT
    EffectChannel::PlaySound,  // SFX_FIRE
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
void SendMci(const char* verb, const char* file) {
  mciSendStringA((std::string(verb) + " " + DataPath(file)).c_str(), nullptr, 0, nullptr);
}

}  // namespace

void UpdateMusic(int32_t track) {
  if (!gSoundPlayer.musicOn) return;
  uint32_t* clock = MusicClock(track);
  if (clock == nullptr) return;
  const MusicFile& music = MUSIC_FILES[track];
  if (*clock == 0) SendMci("play", music.path);
  *clock += gFrameClock.frameDelta;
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

void ResetAudioModule() { gSoundPlayer = SoundPlayer{}; }
