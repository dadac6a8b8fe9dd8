// Loudness of captured sound as a listener hears it: K-weighted, gated, in LUFS, for mono samples at any rate.
#pragma once

#include <cstdint>
#include <vector>

namespace harness {

// Integrated loudness: 400 ms blocks overlapping by three quarters, the absolute gate at -70 LUFS and the relative
// gate 10 LU below the blocks that pass it. -70 for silence or a capture shorter than one block.
double IntegratedLoudness(const std::vector<int16_t>& samples, int sampleRate);

}  // namespace harness
