/*
 * Turns the bytes of a WAVE file into a format and samples, and makes copies of those samples at a
 * given volume. ReadWaveFile goes through the chunks in file order and ends at the data chunk,
 * whose bytes it stores unchanged. ScaleSamples writes to a separate buffer, so each new volume
 * starts from the recorded samples and rounding does not build up.
 */
#include "platform/windows/wave_file.h"

#include <cmath>
#include <cstring>

#include "platform/mci_command.h"

namespace platform {
namespace {

constexpr uint16_t PCM_FORMAT = 1;
constexpr size_t RIFF_HEADER = 12;
constexpr size_t CHUNK_HEADER = 8;
constexpr size_t PCM_FORMAT_SIZE = 16;
constexpr int EIGHT_BIT_SILENCE = 128;  // 8-bit samples are unsigned around it

// The top byte is widened first, as shifting it by 24 in a signed int could overflow.
uint32_t Little32(const uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24; }
uint16_t Little16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

}  // namespace

bool ReadWaveFile(const std::vector<uint8_t>& bytes, WaveSound& sound) {
  if (bytes.size() < RIFF_HEADER || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool haveFormat = false;
  for (size_t at = RIFF_HEADER; bytes.size() - at >= CHUNK_HEADER;) {
    const uint8_t* chunk = bytes.data() + at;
    const uint32_t size = Little32(chunk + 4);
    if (size > bytes.size() - at - CHUNK_HEADER) return false;
    const uint8_t* body = chunk + CHUNK_HEADER;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < PCM_FORMAT_SIZE || Little16(body) != PCM_FORMAT) return false;
      // These fields are filled before they are checked, so after a false return `sound` may be
      // partly set.
      sound.channels = Little16(body + 2);
      sound.sampleRate = Little32(body + 4);
      sound.bitsPerSample = Little16(body + 14);
      if (sound.channels == 0 || sound.sampleRate == 0 || (sound.bitsPerSample != 8 && sound.bitsPerSample != 16)) {
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Without a format before them the samples cannot be interpreted.
      if (!haveFormat) return false;
      sound.samples.assign(body, body + size);
      return true;
    }
    at += CHUNK_HEADER + size + (size & 1);  // chunks are padded to even lengths
  }
  return false;
}

void ScaleSamples(const WaveSound& sound, int volume, uint8_t* out) {
  const double gain = static_cast<double>(volume) / MCI_FULL_VOLUME;
  const std::vector<uint8_t>& in = sound.samples;
  if (sound.bitsPerSample == 8) {
    for (size_t index = 0; index < in.size(); ++index) {
      // Scaled as a distance from silence: 200 at volume 500 is 72 * 0.5 = 36 above it, so 164.
      out[index] = static_cast<uint8_t>(EIGHT_BIT_SILENCE + std::lround((in[index] - EIGHT_BIT_SILENCE) * gain));
    }
    return;
  }
  for (size_t index = 0; index + 1 < in.size(); index += 2) {
    const auto sample = static_cast<int16_t>(Little16(in.data() + index));
    // Made unsigned to split into bytes: -1000 at volume 500 is -500, 0xFE0C, stored as 0C FE.
    const auto scaled = static_cast<uint16_t>(static_cast<int16_t>(std::lround(sample * gain)));
    out[index] = static_cast<uint8_t>(scaled & 0xFF);
    out[index + 1] = static_cast<uint8_t>(scaled >> 8);
  }
  if (in.size() % 2 != 0) out[in.size() - 1] = 0;  // half a sample, which no device plays
}

}  // namespace platform
