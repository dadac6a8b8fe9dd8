// Deterministic hashing, random numbers and smooth value noise for procedural textures.
#pragma once

#include <cstdint>

namespace datagen {

uint32_t Hash(int32_t x, int32_t y, uint32_t seed);

// Uniform in 0..1 from a lattice point.
float HashUnit(int32_t x, int32_t y, uint32_t seed);

// Smoothly interpolated lattice noise in 0..1.
float ValueNoise(float x, float y, uint32_t seed);

// Sum of `octaves` noise layers, each twice as fine and half as strong; in 0..1.
float FractalNoise(float x, float y, int octaves, uint32_t seed);

// Small fast generator so the sequence is the same with every standard library.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
  uint32_t Next();
  float Unit() { return (Next() >> 8) * (1.0f / 16777216.0f); }
  float Range(float low, float high) { return low + (high - low) * Unit(); }
  int Below(int bound) { return static_cast<int>(Next() % static_cast<uint32_t>(bound)); }

 private:
  uint32_t state_;
};

}  // namespace datagen
