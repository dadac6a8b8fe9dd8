// The game's sound commands on Windows. The system's own MCI wave device and PlaySoundA take no volume, so every
// sound is played here through a wave-out device of its own, from its samples scaled to the file's volume. As with
// MCI, each file is a device of its own and they overlap; PlaySoundA's sounds share one device, so a new one cuts off
// the one before. When no device opens, every later sound is silent at once.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/mci_command.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "platform/windows/wave_file.h"

namespace {

using platform::MciKey;

// Far above the game's longest sound (6 MB of music), far below what would starve the game.
constexpr long LARGEST_SOUND_FILE = 64L << 20;

class Voice {
 public:
  Voice() = default;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  // The device reads the samples while it plays: it must let go of them before they are freed.
  ~Voice() {
    Stop();
    if (out_ != nullptr) waveOutClose(out_);
  }

  bool Play(const std::string& key, const platform::WaveSound& sound, int volume) {
    Stop();
    if (out_ != nullptr && !SameFormat(sound)) {
      waveOutClose(out_);
      out_ = nullptr;
    }
    if (out_ == nullptr && !Open(sound)) return false;
    key_ = key;
    sound_ = &sound;
    playing_.resize(sound.samples.size());
    platform::ScaleSamples(sound, volume, playing_.data());
    header_ = WAVEHDR{};
    header_.lpData = reinterpret_cast<LPSTR>(playing_.data());
    header_.dwBufferLength = static_cast<DWORD>(playing_.size());
    if (waveOutPrepareHeader(out_, &header_, sizeof header_) != MMSYSERR_NOERROR) return false;
    prepared_ = true;
    waveOutRestart(out_);  // a paused device would otherwise hold the new sound too
    return waveOutWrite(out_, &header_, sizeof header_) == MMSYSERR_NOERROR;
  }

  // Rescaled in place while the device plays them: a sample it reads mid-change is the old or the new one, never
  // anything else, and the new volume is heard at once.
  void SetVolume(const std::string& key, int volume) {
    if (prepared_ && key == key_) platform::ScaleSamples(*sound_, volume, playing_.data());
  }

  void Stop() {
    if (out_ == nullptr) return;
    waveOutReset(out_);
    if (prepared_) waveOutUnprepareHeader(out_, &header_, sizeof header_);
    prepared_ = false;
  }
  void Pause() {
    if (out_ != nullptr) waveOutPause(out_);
  }
  void Resume() {
    if (out_ != nullptr) waveOutRestart(out_);
  }

 private:
  bool SameFormat(const platform::WaveSound& sound) const {
    return sound_ != nullptr && sound_->channels == sound.channels && sound_->sampleRate == sound.sampleRate &&
           sound_->bitsPerSample == sound.bitsPerSample;
  }

  bool Open(const platform::WaveSound& sound) {
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = sound.channels;
    format.nSamplesPerSec = sound.sampleRate;
    format.wBitsPerSample = sound.bitsPerSample;
    format.nBlockAlign = static_cast<WORD>(sound.channels * sound.bitsPerSample / 8);
    format.nAvgBytesPerSec = sound.sampleRate * format.nBlockAlign;
    if (waveOutOpen(&out_, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) == MMSYSERR_NOERROR) return true;
    out_ = nullptr;
    return false;
  }

  HWAVEOUT out_ = nullptr;
  WAVEHDR header_{};
  bool prepared_ = false;
  std::string key_;                             // the file it plays or played last
  const platform::WaveSound* sound_ = nullptr;  // that file's samples as read
  std::vector<uint8_t> playing_;                // as the device reads them
};

bool gNoDevice = false;
std::map<std::string, platform::WaveSound> gSounds;  // by key; empty samples when the file could not be read
std::map<std::string, int> gVolumes;                 // by key; a file never set plays as recorded
std::map<std::string, Voice> gDevices;               // by key, as MCI names its devices
Voice gShared;                                       // PlaySoundA's

// Only a regular file is read, whole and once, failures included; a missing one is silent, as MCI's is, and one
// that is there but cannot be played says so once.
const platform::WaveSound& SoundFor(const std::string& name) {
  const auto [entry, added] = gSounds.try_emplace(MciKey(name));
  if (!added) return entry->second;
  FILE* file = OpenGameFile(name.c_str(), "rb");
  if (file == nullptr) return entry->second;
  std::vector<uint8_t> bytes;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0 && size <= LARGEST_SOUND_FILE && std::fseek(file, 0, SEEK_SET) == 0) {
      bytes.resize(static_cast<size_t>(size));
      bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    }
  }
  std::fclose(file);
  if (!platform::ReadWaveFile(bytes, entry->second) || entry->second.samples.empty()) {
    entry->second = platform::WaveSound{};
    std::fprintf(stderr, "durnavel: the sound %s cannot be played: not a PCM wave file of 8 or 16 bits\n", name.c_str());
  }
  return entry->second;
}

int VolumeOf(const std::string& key) {
  const auto found = gVolumes.find(key);
  return found != gVolumes.end() ? found->second : platform::MCI_FULL_VOLUME;
}

MCIERROR PlayOn(Voice& voice, const std::string& name) {
  if (gNoDevice) return MCIERR_DEVICE_NOT_READY;
  const platform::WaveSound& sound = SoundFor(name);
  if (sound.samples.empty()) return MCIERR_FILE_NOT_FOUND;
  if (voice.Play(MciKey(name), sound, VolumeOf(MciKey(name)))) return 0;
  gNoDevice = true;
  return MCIERR_DEVICE_NOT_READY;
}

// Stop, pause and resume: a device that never played is not open, as in MCI.
MCIERROR OnOpenDevice(const std::string& name, void (Voice::*action)()) {
  const auto found = gDevices.find(MciKey(name));
  if (found == gDevices.end()) return MCIERR_INVALID_DEVICE_NAME;
  (found->second.*action)();
  return 0;
}

}  // namespace

namespace platform {

MCIERROR SendMciCommand(LPCSTR command, LPSTR, UINT, HWND) {
  MciCommand parsed;
  if (command == nullptr || !ParseMciCommand(command, parsed)) return MCIERR_UNRECOGNIZED_COMMAND;
  switch (parsed.verb) {
    case MciCommand::Verb::Play:
      return PlayOn(gDevices[MciKey(parsed.name)], parsed.name);
    case MciCommand::Verb::Stop:
      return OnOpenDevice(parsed.name, &Voice::Stop);
    case MciCommand::Verb::Pause:
      return OnOpenDevice(parsed.name, &Voice::Pause);
    case MciCommand::Verb::Resume:
      return OnOpenDevice(parsed.name, &Voice::Resume);
    case MciCommand::Verb::SetVolume:
      gVolumes[MciKey(parsed.name)] = parsed.volume;
      for (auto& [key, device] : gDevices) device.SetVolume(MciKey(parsed.name), parsed.volume);
      gShared.SetVolume(MciKey(parsed.name), parsed.volume);
      return 0;
  }
  return MCIERR_UNRECOGNIZED_COMMAND;
}

// Always asynchronous; a null sound stops the one playing.
BOOL PlayWaveSound(LPCSTR sound, HMODULE, DWORD) {
  if (sound == nullptr) {
    gShared.Stop();
    return TRUE;
  }
  return PlayOn(gShared, sound) == 0 ? TRUE : FALSE;
}

}  // namespace platform
