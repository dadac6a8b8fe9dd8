// Writes mono 16-bit PCM WAV files from floating-point samples.
#include "wav_file.h"

#include <algorithm>
#include <cmath>

namespace datagen {
namespace {

// Builds the whole file in memory: a 44-byte header, then one 16-bit value per sample, with the
// Put helpers appending low bytes first in file order.
constexpr int BITS_PER_SAMPLE = 16;
constexpr int CHANNELS = 1;
// Maps -1..1 to -32767..32767, so 1.0 still fits int16_t.
constexpr float FULL_SCALE = 32767.0f;

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
  }
}

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

// The array size makes a tag of any other length fail to compile; the terminating zero is not
// written.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<uint8_t>(tag[i]));
  }
}

}  // namespace

std::vector<uint8_t> BuildWavFile(const std::vector<float>& samples, int sampleRate) {
  const uint32_t blockAlign = CHANNELS * BITS_PER_SAMPLE / 8;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * blockAlign;
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte chunk header: 44 - 8 = 36.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, CHANNELS);
  Put32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second: 22050 Hz gives 44100.
  Put32(out, static_cast<uint32_t>(sampleRate) * blockAlign);
  Put16(out, static_cast<uint16_t>(blockAlign));
  Put16(out, BITS_PER_SAMPLE);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float sample : samples) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    // Rounds to nearest, halves away from zero: 0.5 gives 16383.5, stored as 16384.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * FULL_SCALE))));
  }
  return out;
}

}  // namespace datagen
