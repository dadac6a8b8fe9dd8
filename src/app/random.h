// The process-wide pseudo-random generator. The number and order of draws are part of every algorithm that uses it.
#pragma once

#include <cstdint>

// The state before the first seeding.
constexpr uint32_t RANDOM_STATE_AT_START = 1;
// Each draw: state = state * RANDOM_MULTIPLIER + RANDOM_INCREMENT (mod 2^32).
constexpr uint32_t RANDOM_MULTIPLIER = 214013u;
constexpr uint32_t RANDOM_INCREMENT = 2531011u;

// Sets the 32-bit state.
void SeedRandom(uint32_t seed);

// state = state * 214013 + 2531011 (mod 2^32); returns (state >> 16) & 0x7FFF, a value from 0 to 32767.
int32_t DrawRandom();

// The current state, for tests and benchmarks.
uint32_t RandomState();

// The one formula, on a state the caller holds.
inline int32_t AdvanceRandom(uint32_t& state) {
  state = state * RANDOM_MULTIPLIER + RANDOM_INCREMENT;
  return static_cast<int32_t>((state >> 16) & 0x7FFFu);
}

// The state `draws` draws after `state`, in a few dozen steps however many: the formula composed with itself.
uint32_t JumpRandom(uint32_t state, uint64_t draws);

// A state of its own that draws exactly as DrawRandom would from it, without touching the process-wide generator.
class RandomStream {
 public:
  explicit RandomStream(uint32_t state) : state_(state) {}
  RandomStream(const RandomStream&) = delete;
  RandomStream& operator=(const RandomStream&) = delete;

  int32_t Draw() { return AdvanceRandom(state_); }
  // low + (draw mod span): the "low to low + span - 1" ranges of the game.
  int32_t Range(int32_t low, uint32_t span) { return low + static_cast<int32_t>(static_cast<uint32_t>(Draw()) % span); }

 protected:
  uint32_t state_;
};

// Borrows the generator for a hot loop so that its state can live in a register, and hands the state back when it goes
// out of scope. It draws exactly what DrawRandom would; nothing may call DrawRandom while one is alive.
class LocalRandom : public RandomStream {
 public:
  LocalRandom() : RandomStream(RandomState()) {}
  ~LocalRandom() { SeedRandom(state_); }
};

// Lends the process-wide generator a state of its own for a while and puts the old state back when it goes out of
// scope, so that draws made meanwhile (a view's noise, a computer player deciding on one machine only) leave the
// sequence a network match's two machines share untouched. The lent state is written back into `state` for next time.
class RandomAside {
 public:
  explicit RandomAside(uint32_t& state) : lent_(state), kept_(RandomState()) { SeedRandom(state); }
  ~RandomAside() {
    lent_ = RandomState();
    SeedRandom(kept_);
  }
  RandomAside(const RandomAside&) = delete;
  RandomAside& operator=(const RandomAside&) = delete;

 private:
  uint32_t& lent_;
  uint32_t kept_;
};
