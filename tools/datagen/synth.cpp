// Building blocks of the synthesised sounds: band-limited oscillators, envelopes, filters and buffer helpers.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace datagen {
namespace {

// Polynomial correction of a step at phase 0, which removes most aliasing of saw and pulse waves.
float PolyBlep(float phase, float increment) {
  // Just after the wrap the result climbs from -1 to 0, just before it from 0 to 1, and elsewhere
  // it is 0. With an increment of 0.1, phase 0.05 gives -0.25, so Saw returns -0.65 instead of
  // -0.9; phase 0.95 gives 0.25 and 0.65 instead of 0.9.
  if (phase < increment) {
    const float t = phase / increment;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - increment) {
    const float t = (phase - 1.0f) / increment;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880; fractions of a note work too.
float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Each wave method calls this once before reading the phase, so one oscillator can feed only one
// wave per sample. The single subtraction keeps the phase below 1 only while `hz` does not exceed
// SAMPLE_RATE.
float Oscillator::Advance(float hz) {
  const float increment = hz / SAMPLE_RATE;
  phase_ += increment;
  if (phase_ >= 1.0f) {
    phase_ -= 1.0f;
  }
  return increment;
}

float Oscillator::Sine(float hz) {
  Advance(hz);
  return std::sin(TWO_PI * phase_);
}

float Oscillator::Saw(float hz) {
  const float increment = Advance(hz);
  return 2.0f * phase_ - 1.0f - PolyBlep(phase_, increment);
}

float Oscillator::Pulse(float hz, float duty) {
  const float increment = Advance(hz);
  float value = phase_ < duty ? 1.0f : -1.0f;
  value += PolyBlep(phase_, increment);
  // The falling edge lies at `duty`, so the phase is shifted to put that edge at 0, where PolyBlep
  // expects it: duty 0.25 and phase 0.2 give 0.95, just before the edge.
  float shifted = phase_ - duty;
  if (shifted < 0) {
    shifted += 1.0f;
  }
  value -= PolyBlep(shifted, increment);
  // Centre the wave: an uneven duty cycle would otherwise add a constant offset.
  return value + 1.0f - 2.0f * duty;
}

float Oscillator::Triangle(float hz) {
  Advance(hz);
  // Runs from 1 at phase 0 to -1 at phase 0.5 and back; it has corners but no jumps, so PolyBlep
  // is not needed.
  return 4.0f * std::fabs(phase_ - 0.5f) - 1.0f;
}

StateVariableFilter::Outputs StateVariableFilter::Process(float input, float cutoffHz, float damping) {
  // Past about a sixth of the sample rate this filter form turns unstable.
  const float f = 2.0f * std::sin(3.14159265f * std::min(cutoffHz, SAMPLE_RATE / 6.0f) / SAMPLE_RATE);
  // The order matters: `low_` takes the previous band, `high` the new low, and the band the new
  // high. Less damping makes the cutoff ring more.
  low_ += f * band_;
  const float high = input - low_ - damping * band_;
  band_ += f * high;
  return {low_, band_, high};
}

float OnePole::LowPass(float input, float cutoffHz) {
  const float k = 1.0f - std::exp(-TWO_PI * cutoffHz / SAMPLE_RATE);
  state_ += (input - state_) * k;
  return state_;
}

float Adsr(float t, float held, float attack, float decay, float sustain, float release) {
  auto levelWhileHeld = [&](float time) {
    if (time < attack) {
      return time / attack;
    }
    if (time < attack + decay) {
      return 1.0f - (1.0f - sustain) * (time - attack) / decay;
    }
    return sustain;
  };
  if (t < held) {
    return levelWhileHeld(t);
  }
  const float fromRelease = t - held;
  // The release starts from the level reached at `held`, so a note let go during attack or decay
  // does not jump. Held 0.1 with attack 0.02, decay 0.1 and sustain 0.75 starts its release at
  // 0.8.
  return fromRelease >= release ? 0.0f : levelWhileHeld(held) * (1.0f - fromRelease / release);
}

void FadeEdges(std::vector<float>& samples, float fadeInSeconds, float fadeOutSeconds) {
  const int n = static_cast<int>(samples.size());
  // A fade of 0 seconds skips its loop, and with it the division by zero.
  const int in = std::min(n, SamplesOf(fadeInSeconds));
  const int out = std::min(n, SamplesOf(fadeOutSeconds));
  for (int i = 0; i < in; ++i) {
    samples[i] *= static_cast<float>(i) / in;
  }
  for (int i = 0; i < out; ++i) {
    samples[n - 1 - i] *= static_cast<float>(i) / out;
  }
}

void NormalizePeak(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) {
    loudest = std::max(loudest, std::fabs(s));
  }
  // A silent buffer stays as it is, since scaling it would divide by zero.
  if (loudest > 0) {
    for (float& s : samples) {
      s *= peak / loudest;
    }
  }
}

void SoftClip(std::vector<float>& samples) {
  for (float& s : samples) {
    s = std::tanh(s);
  }
}

}  // namespace datagen
