// Building blocks of the synthesised sounds: band-limited oscillators, envelopes, filters and buffer helpers.
#pragma once

#include <cstdint>
#include <vector>

#include "noise.h"
#include "wav_file.h"

namespace datagen {

inline constexpr float TWO_PI = 6.28318531f;

inline int SamplesOf(float seconds) { return static_cast<int>(seconds * SAMPLE_RATE + 0.5f); }

float MidiToHz(float note);

// Oscillators keep their phase (0..1) so the pitch may change from sample to sample.
class Oscillator {
 public:
  float Sine(float hz);
  float Saw(float hz);
  float Pulse(float hz, float duty);
  float Triangle(float hz);

 private:
  float Advance(float hz);
  float phase_ = 0;
};

// Chamberlin state-variable filter; cutoff and resonance may change every sample.
class StateVariableFilter {
 public:
  struct Outputs {
    float low, band, high;
  };
  Outputs Process(float input, float cutoffHz, float damping);

 private:
  float low_ = 0, band_ = 0;
};

// One-pole smoothing, for gentle low-pass and (input minus it) high-pass.
class OnePole {
 public:
  float LowPass(float input, float cutoffHz);

 private:
  float state_ = 0;
};

// Attack-decay-sustain-release level at `t` seconds of a note held for `held` seconds.
float Adsr(float t, float held, float attack, float decay, float sustain, float release);

// Noise in -1..1 with its own deterministic sequence.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : random_(seed) {}
  float Next() { return random_.Unit() * 2.0f - 1.0f; }

 private:
  Random random_;
};

// Short linear fades at both ends, so playback starts and stops without a click.
void FadeEdges(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds);

// Scales so the loudest sample reaches `peak`.
void NormalizePeak(std::vector<float>& samples, float peak);

// Gentle saturation that keeps peaks below 1.
void SoftClip(std::vector<float>& samples);

}  // namespace datagen
