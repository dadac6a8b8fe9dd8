// The generator's state lives here and nowhere else; LocalRandom only borrows it.
#include "app/random.h"

namespace {
uint32_t gRandomState = RANDOM_STATE_AT_START;
}

void SeedRandom(uint32_t seed) { gRandomState = seed; }

int32_t DrawRandom() { return AdvanceRandom(gRandomState); }

uint32_t RandomState() { return gRandomState; }

// Applying the draw n times is again a multiply and an add; the n-fold one is built from the 1-, 2-, 4-, ... fold ones
// that its binary digits select, all modulo 2^32 as the draw itself.
uint32_t JumpRandom(uint32_t state, uint64_t draws) {
  uint32_t stepMultiplier = RANDOM_MULTIPLIER;
  uint32_t stepIncrement = RANDOM_INCREMENT;
  uint32_t multiplier = 1;
  uint32_t increment = 0;
  for (; draws > 0; draws >>= 1) {
    if ((draws & 1) != 0) {
      multiplier *= stepMultiplier;
      increment = increment * stepMultiplier + stepIncrement;
    }
    stepIncrement *= stepMultiplier + 1;
    stepMultiplier *= stepMultiplier;
  }
  return multiplier * state + increment;
}
