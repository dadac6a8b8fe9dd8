// mciSendStringA and PlaySoundA over SDL_mixer.
//
// Each file named in an MCI command is its own device with its own mixer channel, so music and effects overlap;
// PlaySoundA has one shared channel, so a new sound cuts off the one before. The device opens on the first sound, and
// when it cannot, every later sound is silent at once: no retry, nothing reported, nothing blocks.
#include "platform/sdl/sound_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/mci_command.h"
#include "platform/sdl/game_location.h"
#include "platform/sdl/silenced_stderr.h"
#include "platform/services.h"
#include "platform/test_hooks.h"

namespace {

using platform::MCI_FULL_VOLUME;
using platform::MciKey;

// The game's sound files are all 16-bit mono at 22050 Hz. The device is opened at exactly that format, so a file's
// samples play as loaded: nothing is converted (which for the long music tracks would stall the frame that starts them
// and hold several times the file's size), and SDL adapts the stream to the sound card as it plays.
constexpr int SAMPLE_RATE = 22050;
constexpr int OUTPUT_CHANNELS = 1;
constexpr int BUFFER_SAMPLES = 256;  // about 12 ms, so a click and its sound feel simultaneous
constexpr int SHARED_CHANNEL = 0;
constexpr int INITIAL_MIXER_CHANNELS = 16;

// The channels are mixed this far below their files' level, so the music and three effects at their peaks still sum
// below full scale before the limiter, which then makes the level up again.
constexpr float MIX_HEADROOM = 0.5f;
// Makes the mix up by 16.7 dB: the headroom back, and the files, which peak well below full scale to leave room for
// mixing, raised so that a match at the default volumes sounds at about -18 LUFS.
constexpr float MAKEUP_GAIN = 6.8f;
// The limiter's output never passes this (-1 dBFS), so no sample reaches full scale.
constexpr float LIMIT_CEILING = 0.89f;
// How much of the way back to full gain the limiter goes per sample: about 80 ms to recover, so it does not pump on
// every shot.
constexpr float LIMIT_RELEASE = 1.0f / (0.08f * SAMPLE_RATE);

enum class AudioState { Closed, Open, Unavailable };

struct Device {
  std::string name;  // as in the command that opened it
  int channel;
};

AudioState gAudio = AudioState::Closed;
std::map<std::string, Mix_Chunk*> gChunks;  // by resolved path; null when the file could not be decoded
std::map<std::string, Device> gDevices;     // by lower-case name, as MCI names compare without case
std::string gSharedSound;
std::map<std::string, int> gVolumes;  // by lower-case name, 0 to MCI_FULL_VOLUME; a file never set plays at full volume
float gLimiterGain = 1.0f;            // the audio thread's only
std::vector<std::string> gSoundLog;
// The log serves the tests, but it also runs in the game, which plays a sound with every shot: past this many entries
// the older half goes, so hours of play cannot grow it without bound.
constexpr size_t SOUND_LOG_LIMIT = 100000;

void LogSound(std::string entry) {
  if (gSoundLog.size() >= SOUND_LOG_LIMIT) gSoundLog.erase(gSoundLog.begin(), gSoundLog.begin() + SOUND_LOG_LIMIT / 2);
  gSoundLog.push_back(std::move(entry));
}

// The mixing callback's last step: the make-up gain, then a limiter that drops at once to what keeps a sample under
// the ceiling and recovers slowly, so loud moments are turned down rather than clipped.
void LimitMix(void*, Uint8* stream, int length) {
  auto* samples = reinterpret_cast<Sint16*>(stream);
  const int count = length / static_cast<int>(sizeof(Sint16));
  constexpr float CEILING = LIMIT_CEILING * 32767.0f;
  for (int i = 0; i < count; ++i) {
    const float made = static_cast<float>(samples[i]) * MAKEUP_GAIN;
    const float level = std::fabs(made);
    const float allowed = level > CEILING ? CEILING / level : 1.0f;
    gLimiterGain = allowed < gLimiterGain ? allowed : gLimiterGain + (allowed - gLimiterGain) * LIMIT_RELEASE;
    samples[i] = static_cast<Sint16>(std::lround(made * gLimiterGain));
  }
}

bool EnsureAudio() {
  if (gAudio != AudioState::Closed) return gAudio == AudioState::Open;
  gAudio = AudioState::Unavailable;
  // Without a sound card the system's sound library explains at length on the console why it has none; silence is
  // all the player should notice.
  const platform::SilencedStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  constexpr int NO_CHANGES_ALLOWED = 0;
  if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_SAMPLES, nullptr, NO_CHANGES_ALLOWED) !=
      0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(INITIAL_MIXER_CHANNELS);
  gLimiterGain = 1.0f;
  Mix_SetPostMix(LimitMix, nullptr);
  gAudio = AudioState::Open;
  return true;
}

void SayUnplayable(const std::string& path, const char* reason) {
  std::fprintf(stderr, "durnavel: the sound %s cannot be played: %s\n", path.c_str(), reason);
}

// Only a regular file is read: opening a pipe would wait for a writer, and the game with it. A missing file is
// silent, as the system's player is; a file that is there but cannot be played says so once.
Mix_Chunk* Decode(const std::string& path) {
  FILE* file = platform::OpenRegularFile(path, "rb");
  if (file == nullptr) {
    if (errno != ENOENT) SayUnplayable(path, std::strerror(errno));
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
  if (stream == nullptr) {
    std::fclose(file);
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
  if (chunk == nullptr) SayUnplayable(path, Mix_GetError());
  return chunk;
}

// Decoded once on first use and kept, failures included.
Mix_Chunk* ChunkFor(const std::string& file) {
  const std::string path = ResolveGamePath(file.c_str());
  const auto [entry, added] = gChunks.try_emplace(path, nullptr);
  if (added) entry->second = Decode(path);
  return entry->second;
}

// The mixer's volume for a channel playing the named file.
int MixerVolume(const std::string& name) {
  const auto found = gVolumes.find(MciKey(name));
  const int volume = found != gVolumes.end() ? found->second : MCI_FULL_VOLUME;
  return static_cast<int>(std::lround(MIX_MAX_VOLUME * MIX_HEADROOM * static_cast<float>(volume) / MCI_FULL_VOLUME));
}

// From the beginning, at once, whatever the channel was playing.
bool PlayFromStart(int channel, const std::string& file) {
  Mix_HaltChannel(channel);
  Mix_Chunk* chunk = ChunkFor(file);
  Mix_Volume(channel, MixerVolume(file));
  return chunk != nullptr && Mix_PlayChannel(channel, chunk, 0) == channel;
}

Device& DeviceFor(const std::string& name) {
  const auto [entry, added] = gDevices.try_emplace(MciKey(name), Device{name, 0});
  if (added) {
    entry->second.channel = SHARED_CHANNEL + static_cast<int>(gDevices.size());
    if (entry->second.channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(entry->second.channel + 1);
  }
  return entry->second;
}

MCIERROR Play(const std::string& name) {
  if (!EnsureAudio()) return MCIERR_DEVICE_NOT_READY;
  return PlayFromStart(DeviceFor(name).channel, name) ? 0 : MCIERR_FILE_NOT_FOUND;
}

// Stop, pause and resume: a device that never played is not open, as in MCI.
MCIERROR OnOpenDevice(const std::string& name, void (*action)(int channel)) {
  const auto found = gDevices.find(MciKey(name));
  if (found == gDevices.end()) return MCIERR_INVALID_DEVICE_NAME;
  action(found->second.channel);
  return 0;
}

// Kept for the file whether it plays through MCI or PlaySoundA, and applied at once to a channel playing it. Unlike
// MCI, a file need not be open yet: its volume waits for its first play.
MCIERROR SetVolume(const std::string& name, int volume) {
  gVolumes[MciKey(name)] = volume;
  if (gAudio != AudioState::Open) return 0;
  if (const auto device = gDevices.find(MciKey(name)); device != gDevices.end()) {
    Mix_Volume(device->second.channel, MixerVolume(name));
  }
  if (MciKey(gSharedSound) == MciKey(name)) Mix_Volume(SHARED_CHANNEL, MixerVolume(name));
  return 0;
}

}  // namespace

namespace platform {

void ResetSound() {
  if (gAudio == AudioState::Open) {
    Mix_HaltChannel(-1);
    for (const auto& [path, chunk] : gChunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  gAudio = AudioState::Closed;
  gChunks.clear();
  gDevices.clear();
  gSharedSound.clear();
  gVolumes.clear();
  gSoundLog.clear();
}

}  // namespace platform

// Takes the commands platform/mci_command.h reads; any other command is refused.
MCIERROR mciSendStringA(LPCSTR command, LPSTR, UINT, HWND) {
  const std::string text = command != nullptr ? command : "";
  LogSound("mci:" + text);
  platform::MciCommand parsed;
  if (!platform::ParseMciCommand(text, parsed)) return MCIERR_UNRECOGNIZED_COMMAND;
  switch (parsed.verb) {
    case platform::MciCommand::Verb::Play:
      return Play(parsed.name);
    case platform::MciCommand::Verb::Stop:
      return OnOpenDevice(parsed.name, [](int channel) { Mix_HaltChannel(channel); });
    case platform::MciCommand::Verb::Pause:
      return OnOpenDevice(parsed.name, Mix_Pause);
    case platform::MciCommand::Verb::Resume:
      return OnOpenDevice(parsed.name, Mix_Resume);
    case platform::MciCommand::Verb::SetVolume:
      return SetVolume(parsed.name, parsed.volume);
  }
  return MCIERR_UNRECOGNIZED_COMMAND;
}

// Always asynchronous; a null sound stops the one playing.
BOOL PlaySoundA(LPCSTR sound, HMODULE, DWORD) {
  LogSound(std::string("playsound:") + (sound != nullptr ? sound : ""));
  if (sound == nullptr) {
    if (gAudio == AudioState::Open) Mix_HaltChannel(SHARED_CHANNEL);
    return TRUE;
  }
  if (!EnsureAudio()) return FALSE;
  gSharedSound = sound;
  return PlayFromStart(SHARED_CHANNEL, gSharedSound) ? TRUE : FALSE;
}

namespace platform_test {

const std::vector<std::string>& SoundLog() { return gSoundLog; }

std::vector<std::string> PlayingSounds() {
  std::vector<std::string> playing;
  if (gAudio != AudioState::Open) return playing;
  if (Mix_Playing(SHARED_CHANNEL) != 0) playing.push_back(gSharedSound);
  for (const auto& [key, device] : gDevices) {
    if (Mix_Playing(device.channel) != 0) playing.push_back(device.name);
  }
  return playing;
}

}  // namespace platform_test
