// Writes mono 16-bit PCM WAV files from floating-point samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

constexpr int SAMPLE_RATE = 22050;

// Samples are in -1..1; anything beyond is clamped rather than wrapped.
std::vector<uint8_t> BuildWavFile(const std::vector<float>& samples, int sampleRate);

}  // namespace datagen
