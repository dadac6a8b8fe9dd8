// The generator's state lives here and nowhere else.
#include "app/random.h"

namespace {
uint32_t gRandomState = 1;
}

void SeedRandom(uint32_t seed) { gRandomState = seed; }

int32_t DrawRandom() {
  gRandomState = gRandomState * 214013u + 2531011u;
  return static_cast<int32_t>((gRandomState >> 16) & 0x7FFFu);
}

uint32_t RandomState() { return gRandomState; }
