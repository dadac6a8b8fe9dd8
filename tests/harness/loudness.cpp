// The loudness meter: the two K-weighting filters, mean squares per block and the two gates.
#include "loudness.h"

#include <cmath>
#include <numbers>

namespace harness {

namespace {

// Measures how loud a run of 16-bit samples sounds, treating them as one channel. Each sample is
// scaled to the range -1 to 1, passed through the shelf and then the low cut, and squared. The
// squares are averaged over overlapping blocks, and two gates drop the quiet blocks before the
// final mean becomes decibels. When no block passes, the result is the absolute gate, -70.
constexpr double FULL_SCALE = 32768.0;
constexpr double BLOCK_SECONDS = 0.4;
constexpr int BLOCK_STEPS = 4;  // blocks start every quarter block
constexpr double ABSOLUTE_GATE = -70.0;
constexpr double RELATIVE_GATE = -10.0;
constexpr double LOUDNESS_OFFSET = -0.691;

// Keeps the last two inputs and outputs, so each signal needs its own filter, fed in sample order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The head's shelf: about +4 dB above 1.7 kHz. The analogue prototype's constants, mapped to the sample rate.
Biquad HighShelf(int sampleRate) {
  constexpr double F0 = 1681.974450955533;
  constexpr double GAIN_DB = 3.999843853973347;
  constexpr double Q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * F0 / sampleRate);
  const double vh = std::pow(10.0, GAIN_DB / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / Q + k * k;
  // Dividing by a0 makes the leading feedback coefficient 1, which is why Step has no a0.
  return {(vh + vb * k / Q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / Q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / Q + k * k) / a0};
}

// The low cut below about 38 Hz.
Biquad HighPass(int sampleRate) {
  constexpr double F0 = 38.13547087602444;
  constexpr double Q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * F0 / sampleRate);
  const double a0 = 1.0 + k / Q + k * k;
  // The first three coefficients add up to 0, so a constant offset in the signal dies away.
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / Q + k * k) / a0};
}

// Needs a mean square above 0; 0.01 gives -20.691.
double Loudness(double meanSquare) { return LOUDNESS_OFFSET + 10.0 * std::log10(meanSquare); }

}  // namespace

double IntegratedLoudness(const std::vector<int16_t>& samples, int sampleRate) {
  Biquad shelf = HighShelf(sampleRate);
  Biquad highPass = HighPass(sampleRate);
  std::vector<double> squares;
  squares.reserve(samples.size());
  for (const int16_t sample : samples) {
    const double weighted = highPass.Step(shelf.Step(sample / FULL_SCALE));
    squares.push_back(weighted * weighted);
  }
  const size_t block = static_cast<size_t>(BLOCK_SECONDS * sampleRate);
  const size_t step = block / BLOCK_STEPS;
  std::vector<double> blocks;
  // Only whole blocks count. One second at 48000 Hz has blocks of 19200 samples starting every
  // 4800, which makes 7; a sound shorter than one block has none.
  for (size_t start = 0; start + block <= squares.size(); start += step) {
    double sum = 0;
    for (size_t i = start; i < start + block; ++i) sum += squares[i];
    const double meanSquare = sum / static_cast<double>(block);
    if (meanSquare > 0 && Loudness(meanSquare) > ABSOLUTE_GATE) blocks.push_back(meanSquare);
  }
  // Averages the mean squares, not their decibel values.
  const auto gatedMean = [&blocks](double gate) {
    double sum = 0;
    size_t count = 0;
    for (const double meanSquare : blocks) {
      if (Loudness(meanSquare) > gate) {
        sum += meanSquare;
        ++count;
      }
    }
    return count == 0 ? 0.0 : sum / static_cast<double>(count);
  };
  const double ungated = gatedMean(ABSOLUTE_GATE);
  if (ungated <= 0) return ABSOLUTE_GATE;
  // The second gate follows the sound itself: a first mean of -23 drops blocks at -33 or below.
  const double gated = gatedMean(Loudness(ungated) + RELATIVE_GATE);
  return gated <= 0 ? ABSOLUTE_GATE : Loudness(gated);
}

}  // namespace harness
