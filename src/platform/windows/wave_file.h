// A sound file's samples as the Windows backend plays them: uncompressed PCM of 8 or 16 bits from a RIFF WAVE file.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct WaveSound {
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t bitsPerSample = 0;
  std::vector<uint8_t> samples;  // the data chunk as stored
};

// False for anything else, or a file whose chunks run past its end.
bool ReadWaveFile(const std::vector<uint8_t>& bytes, WaveSound& sound);

// The sound's samples at `volume` (0 to MCI_FULL_VOLUME, 1000 as recorded) into `out`, which holds as many bytes.
void ScaleSamples(const WaveSound& sound, int volume, uint8_t* out);

}  // namespace platform
