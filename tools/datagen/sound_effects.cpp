// The eight short effects: interface swishes, blips and clicks, the cannon, the explosion and the fanfare.
#include <cmath>
#include <vector>

#include "audio.h"
#include "synth.h"

namespace datagen {
namespace {

constexpr float LEAD_IN = 0.004f;
constexpr float TAIL_FADE = 0.016f;

// A moment of silence before the sound lets its attack start sharp without a click at the first sample.
std::vector<float> Finish(std::vector<float> samples, float peak = EFFECT_PEAK) {
  NormalizePeak(samples, peak);
  FadeEdges(samples, 0.0f, TAIL_FADE);
  samples.insert(samples.begin(), static_cast<size_t>(SamplesOf(LEAD_IN)), 0.0f);
  return samples;
}

// Air rushing past: band-passed noise whose centre glides from `fromHz` to `toHz`.
std::vector<float> Swish(float seconds, float fromHz, float toHz, float peakAt, uint32_t seed) {
  const int n = SamplesOf(seconds);
  std::vector<float> out(n);
  NoiseSource noise(seed);
  StateVariableFilter filter;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / n;
    const float hz = fromHz * std::pow(toHz / fromHz, t);
    const float level = t < peakAt ? std::pow(t / peakAt, 1.5f) : std::pow(1.0f - (t - peakAt) / (1.0f - peakAt), 2.0f);
    out[i] = filter.Process(noise.Next(), hz, 0.5f).band * level;
  }
  return out;
}

// A metallic tick: a burst of bright noise ringing at `ringHz`.
void AddClick(std::vector<float>& out, int start, float ringHz, float decaySeconds, float gain, uint32_t seed) {
  NoiseSource noise(seed);
  StateVariableFilter filter;
  Oscillator ring;
  const int n = SamplesOf(decaySeconds * 6);
  for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
    const float t = static_cast<float>(i) / SAMPLE_RATE;
    const float burst = std::exp(-t / 0.0015f) * noise.Next();
    const float body = filter.Process(burst, ringHz, 0.08f).band + ring.Sine(ringHz * 0.5f) * 0.3f;
    out[start + i] += body * std::exp(-t / decaySeconds) * gain;
  }
}

// A dropping sine thump, the weight behind shots and explosions.
void AddThump(std::vector<float>& out, float fromHz, float toHz, float decaySeconds, float gain) {
  Oscillator osc;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / SAMPLE_RATE;
    const float hz = toHz + (fromHz - toHz) * std::exp(-t / 0.05f);
    out[i] += osc.Sine(hz) * std::exp(-t / decaySeconds) * gain;
  }
}

// Noise low-passed by a falling cutoff: the roar of a blast.
void AddRoar(std::vector<float>& out, float fromHz, float toHz, float decaySeconds, float gain, uint32_t seed) {
  NoiseSource noise(seed);
  StateVariableFilter filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / SAMPLE_RATE;
    const float cutoff = toHz + (fromHz - toHz) * std::exp(-t / (decaySeconds * 0.6f));
    const float attack = std::min(1.0f, t / 0.003f);
    out[i] += filter.Process(noise.Next(), cutoff, 0.9f).low * std::exp(-t / decaySeconds) * attack * gain;
  }
}

// A brass-like note: saw through a low-pass that opens with the attack.
void AddBrass(std::vector<float>& out, float startSeconds, float heldSeconds, float note, float gain) {
  Oscillator a, b, vibrato;
  StateVariableFilter filter;
  const int start = SamplesOf(startSeconds);
  const float release = 0.12f;
  const int n = SamplesOf(heldSeconds + release);
  const float hz = MidiToHz(note);
  for (int i = 0; i < n && start + i < static_cast<int>(out.size()); ++i) {
    const float t = static_cast<float>(i) / SAMPLE_RATE;
    const float level = Adsr(t, heldSeconds, 0.02f, 0.1f, 0.75f, release);
    const float wobble = 1.0f + 0.004f * vibrato.Sine(5.5f) * std::min(1.0f, t / 0.3f);
    const float raw = a.Saw(hz * wobble) * 0.6f + b.Saw(hz * wobble * 1.004f) * 0.4f;
    const float cutoff = 600.0f + 2600.0f * level;
    out[start + i] += filter.Process(raw, cutoff, 0.7f).low * level * gain;
  }
}

}  // namespace

std::vector<float> MakeSwishIn() { return Finish(Swish(0.34f, 500.0f, 3800.0f, 0.7f, 11)); }

std::vector<float> MakeSwishOut() { return Finish(Swish(0.34f, 3800.0f, 450.0f, 0.25f, 12)); }

std::vector<float> MakeSwishLock() {
  std::vector<float> out = Swish(0.42f, 2600.0f, 700.0f, 0.3f, 13);
  for (float& s : out) {
    s *= 0.6f;
  }
  AddClick(out, SamplesOf(0.27f), 2400.0f, 0.012f, 0.9f, 14);
  AddClick(out, SamplesOf(0.30f), 1700.0f, 0.018f, 1.1f, 15);
  return Finish(out);
}

std::vector<float> MakeMouseOver() {
  std::vector<float> out(SamplesOf(0.1f));
  Oscillator low, high;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / SAMPLE_RATE;
    const float level = std::min(1.0f, t / 0.003f) * std::exp(-t / 0.022f);
    out[i] = (low.Sine(1320.0f) + 0.35f * high.Sine(1980.0f)) * level;
  }
  return Finish(out, 0.53f * EFFECT_PEAK);
}

std::vector<float> MakeMouseDown() {
  std::vector<float> out(SamplesOf(0.12f));
  AddClick(out, 0, 3200.0f, 0.006f, 1.0f, 21);
  AddThump(out, 260.0f, 150.0f, 0.025f, 0.8f);
  return Finish(out, 0.82f * EFFECT_PEAK);
}

std::vector<float> MakeCannonShot() {
  std::vector<float> out(SamplesOf(0.9f));
  AddRoar(out, 5000.0f, 180.0f, 0.22f, 1.0f, 31);
  AddThump(out, 140.0f, 48.0f, 0.2f, 1.2f);
  AddClick(out, 0, 1800.0f, 0.01f, 1.5f, 32);
  SoftClip(out);
  return Finish(out);
}

std::vector<float> MakeExplosion() {
  std::vector<float> out(SamplesOf(1.49f));
  AddRoar(out, 3500.0f, 120.0f, 0.5f, 1.0f, 41);
  AddThump(out, 110.0f, 34.0f, 0.45f, 1.4f);
  // Debris: a scatter of small cracks in the first half second.
  Random random(42);
  for (int k = 0; k < 18; ++k) {
    const float when = 0.02f + 0.6f * random.Unit() * random.Unit();
    AddClick(out, SamplesOf(when), random.Range(700.0f, 2600.0f), 0.006f, random.Range(0.2f, 0.6f), 43 + k);
  }
  SoftClip(out);
  return Finish(out);
}

std::vector<float> MakeMatchOverFanfare() {
  std::vector<float> out(SamplesOf(1.49f));
  // G4 C5 E5 as a quick pickup, then a held C major chord.
  AddBrass(out, 0.00f, 0.10f, 67, 0.5f);
  AddBrass(out, 0.13f, 0.10f, 72, 0.5f);
  AddBrass(out, 0.26f, 0.10f, 76, 0.5f);
  for (float note : {60.0f, 64.0f, 67.0f, 72.0f, 79.0f}) {
    AddBrass(out, 0.40f, 0.9f, note, 0.3f);
  }
  AddThump(out, 120.0f, 80.0f, 0.25f, 0.6f);
  std::vector<float> hit(out.size());
  AddRoar(hit, 3000.0f, 400.0f, 0.15f, 0.5f, 51);
  const int shift = SamplesOf(0.40f);
  for (size_t i = 0; i + shift < out.size(); ++i) {
    out[i + shift] += hit[i];
  }
  return Finish(out);
}

}  // namespace datagen
