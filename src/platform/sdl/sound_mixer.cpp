// mciSendStringA and PlaySoundA over SDL_mixer.
//
// Each file named in an MCI command is its own device with its own mixer channel, so music and effects overlap;
// PlaySoundA has one shared channel, so a new sound cuts off the one before. The device opens on the first sound, and
// when it cannot, every later sound is silent at once: no retry, nothing reported, nothing blocks.
#include "platform/sdl/sound_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "platform/sdl/silenced_stderr.h"
#include "platform/services.h"
#include "platform/test_hooks.h"

namespace {

// The game's sound files are all 16-bit mono at 22050 Hz. The device is opened at exactly that format, so a file's
// samples play as loaded: nothing is converted (which for the long music tracks would stall the frame that starts them
// and hold several times the file's size), and SDL adapts the stream to the sound card as it plays.
constexpr int SAMPLE_RATE = 22050;
constexpr int OUTPUT_CHANNELS = 1;
constexpr int BUFFER_SAMPLES = 256;  // about 12 ms, so a click and its sound feel simultaneous
constexpr int SHARED_CHANNEL = 0;
constexpr int INITIAL_MIXER_CHANNELS = 16;

enum class AudioState { Closed, Open, Unavailable };

struct Device {
  std::string name;  // as in the command that opened it
  int channel;
};

AudioState gAudio = AudioState::Closed;
std::map<std::string, Mix_Chunk*> gChunks;  // by resolved path; null when the file could not be decoded
std::map<std::string, Device> gDevices;     // by lower-case name, as MCI names compare without case
std::string gSharedSound;
std::vector<std::string> gSoundLog;
// The log serves the tests, but it also runs in the game, which plays a sound with every shot: past this many entries
// the older half goes, so hours of play cannot grow it without bound.
constexpr size_t SOUND_LOG_LIMIT = 100000;

void LogSound(std::string entry) {
  if (gSoundLog.size() >= SOUND_LOG_LIMIT) gSoundLog.erase(gSoundLog.begin(), gSoundLog.begin() + SOUND_LOG_LIMIT / 2);
  gSoundLog.push_back(std::move(entry));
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
  gAudio = AudioState::Open;
  return true;
}

// Decoded once on first use and kept, failures included.
Mix_Chunk* ChunkFor(const std::string& file) {
  const std::string path = ResolveGamePath(file.c_str());
  const auto [entry, added] = gChunks.try_emplace(path, nullptr);
  if (added) entry->second = Mix_LoadWAV(path.c_str());
  return entry->second;
}

// From the beginning, at once, whatever the channel was playing.
bool PlayFromStart(int channel, const std::string& file) {
  Mix_HaltChannel(channel);
  Mix_Chunk* chunk = ChunkFor(file);
  return chunk != nullptr && Mix_PlayChannel(channel, chunk, 0) == channel;
}

std::string Trimmed(const std::string& text) {
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
  const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
  return first < last ? std::string(first, last) : std::string();
}

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

Device& DeviceFor(const std::string& name) {
  const auto [entry, added] = gDevices.try_emplace(LowerCase(name), Device{name, 0});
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
  const auto found = gDevices.find(LowerCase(name));
  if (found == gDevices.end()) return MCIERR_INVALID_DEVICE_NAME;
  action(found->second.channel);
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
  gSoundLog.clear();
}

}  // namespace platform

// Takes "play <file>", "stop <file>", "pause <file>" and "resume <file>"; any other command is refused.
MCIERROR mciSendStringA(LPCSTR command, LPSTR, UINT, HWND) {
  const std::string text = command != nullptr ? command : "";
  LogSound("mci:" + text);
  const std::string trimmed = Trimmed(text);
  const size_t verbEnd = trimmed.find_first_of(" \t");
  if (verbEnd == std::string::npos) return MCIERR_UNRECOGNIZED_COMMAND;
  const std::string verb = LowerCase(trimmed.substr(0, verbEnd));
  const std::string name = Trimmed(trimmed.substr(verbEnd));
  if (verb == "play") return Play(name);
  if (verb == "stop") return OnOpenDevice(name, [](int channel) { Mix_HaltChannel(channel); });
  if (verb == "pause") return OnOpenDevice(name, Mix_Pause);
  if (verb == "resume") return OnOpenDevice(name, Mix_Resume);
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
