// The generator's state lives here and nowhere else; LocalRandom only borrows it.
#include "app/random.h"

namespace {
uint32_t gRandomState = RANDOM_STATE_AT_START;
}

void SeedRandom(uint32_t seed) { gRandomState = seed; }

int32_t DrawRandom() { return AdvanceRandom(gRandomState); }

uint32_t RandomState() { return gRandomState; }
