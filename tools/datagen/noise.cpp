// Deterministic hashing, random numbers and smooth value noise for procedural textures.
#include "noise.h"

#include <cmath>

namespace datagen {

// Mixes lattice coordinates and a seed into 32 bits, on which the noise functions build without
// any stored state, so equal inputs give equal textures. Unsigned arithmetic lets the products
// wrap and makes negative coordinates valid.
uint32_t Hash(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = seed ^ 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h *= 0x27D4EB2Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
float HashUnit(int32_t x, int32_t y, uint32_t seed) { return (Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f); }

float ValueNoise(float x, float y, uint32_t seed) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  // Cast after floor, because a bare cast rounds towards zero: -0.3 belongs to cell -1 with offset
  // 0.7.
  const int32_t ix = static_cast<int32_t>(fx);
  const int32_t iy = static_cast<int32_t>(fy);
  const float tx = x - fx, ty = y - fy;
  // Flattens the slope at lattice points, hiding the cell edges.
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float top = HashUnit(ix, iy, seed) + (HashUnit(ix + 1, iy, seed) - HashUnit(ix, iy, seed)) * sx;
  const float bottom = HashUnit(ix, iy + 1, seed) + (HashUnit(ix + 1, iy + 1, seed) - HashUnit(ix, iy + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}

float FractalNoise(float x, float y, int octaves, uint32_t seed) {
  float sum = 0, weight = 1, total = 0;
  for (int k = 0; k < octaves; ++k) {
    sum += ValueNoise(x, y, seed + static_cast<uint32_t>(k) * 101u) * weight;
    total += weight;
    weight *= 0.5f;
    x *= 2.03f;
    y *= 2.03f;
  }
  // Dividing by the summed weights (1.75 for three octaves) keeps the range; `octaves` must be at
  // least 1.
  return sum / total;
}

uint32_t Random::Next() {
  // PCG-style output permutation of a linear congruential state.
  state_ = state_ * 747796405u + 2891336453u;
  const uint32_t word = ((state_ >> ((state_ >> 28u) + 4u)) ^ state_) * 277803737u;
  return (word >> 22u) ^ word;
}

}  // namespace datagen
