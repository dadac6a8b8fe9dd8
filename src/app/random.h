// The process-wide pseudo-random generator. The number and order of draws are part of every algorithm that uses it.
#pragma once

#include <cstdint>

// The state before the first seeding.
constexpr uint32_t RANDOM_STATE_AT_START = 1;

// Sets the 32-bit state.
void SeedRandom(uint32_t seed);

// state = state * 214013 + 2531011 (mod 2^32); returns (state >> 16) & 0x7FFF, a value from 0 to 32767.
int32_t DrawRandom();

// The current state, for tests and benchmarks.
uint32_t RandomState();

// The one formula, on a state the caller holds.
inline int32_t AdvanceRandom(uint32_t& state) {
  state = state * 214013u + 2531011u;
  return static_cast<int32_t>((state >> 16) & 0x7FFFu);
}

// Borrows the generator for a hot loop so that its state can live in a register, and hands the state back when it goes
// out of scope. It draws exactly what DrawRandom would; nothing may call DrawRandom while one is alive.
class LocalRandom {
 public:
  LocalRandom() : state_(RandomState()) {}
  ~LocalRandom() { SeedRandom(state_); }
  LocalRandom(const LocalRandom&) = delete;
  LocalRandom& operator=(const LocalRandom&) = delete;

  int32_t Draw() { return AdvanceRandom(state_); }
  // low + (draw mod span): the "low to low + span - 1" ranges of the game.
  int32_t Range(int32_t low, uint32_t span) { return low + static_cast<int32_t>(static_cast<uint32_t>(Draw()) % span); }

 private:
  uint32_t state_;
};
