// Music that restarts after a fixed loop length and fire-and-forget effects, over the system's multimedia calls.
#include "audio/sound_player.h"

#include "app/frame_clock.h"
#include "platform/win32.h"

SoundPlayer gSoundPlayer;

namespace {

struct MusicCommands {
  const char* start;
  const char* stop;
  uint32_t loopLength;  // ms, fixed whatever the recording's real length
};

constexpr MusicCommands MUSIC[] = {
    {"play Data/Sound/title.wav", "stop Data/Sound/title.wav", 144000},
    {"play Data/Sound/pozadie.wav", "stop Data/Sound/pozadie.wav", 41000},
};

// MCI sounds play on their own device each and overlap; PlaySoundA plays one sound at a time and cuts off the last.
enum class EffectChannel { Mci, PlaySound };

struct EffectCommand {
  EffectChannel channel;
  const char* sound;  // an MCI command string or a file name
};

constexpr EffectCommand EFFECTS[] = {
    {EffectChannel::Mci, "play Data/Sound/swishin.wav"},
    {EffectChannel::PlaySound, "Data/Sound/mouseover.wav"},
    {EffectChannel::PlaySound, "Data/Sound/mousedown.wav"},
    {EffectChannel::PlaySound, "Data/Sound/swishlock.wav"},
    {EffectChannel::Mci, "play Data/Sound/swishout.wav"},
    {EffectChannel::PlaySound, "Data/Sound/shot/blastcan.wav"},
    {EffectChannel::Mci, "play Data/Sound/shot/explo4.wav"},
    {EffectChannel::Mci, "play Data/Sound/shot/tnsfir00.wav"},
};
constexpr int32_t EFFECT_COUNT = sizeof(EFFECTS) / sizeof(EFFECTS[0]);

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
void SendMci(const char* command) { mciSendStringA(command, nullptr, 0, nullptr); }

}  // namespace

void UpdateMusic(int32_t track) {
  if (!gSoundPlayer.musicOn) return;
  uint32_t* clock = MusicClock(track);
  if (clock == nullptr) return;
  const MusicCommands& music = MUSIC[track];
  if (*clock == 0) SendMci(music.start);
  *clock += gFrameClock.frameDelta;
  if (*clock >= music.loopLength) {
    *clock = 0;
    SendMci(music.stop);
  }
}

void StopMusic(int32_t track) {
  uint32_t* clock = MusicClock(track);
  if (clock == nullptr) return;
  SendMci(MUSIC[track].stop);
  *clock = 0;
}

void PlayEffect(int32_t id) {
  if (!gSoundPlayer.soundOn || id < 0 || id >= EFFECT_COUNT) return;
  const EffectCommand& effect = EFFECTS[id];
  if (effect.channel == EffectChannel::Mci) {
    SendMci(effect.sound);
  } else {
    PlaySoundA(effect.sound, nullptr, SND_ASYNC);
  }
}
