// The process-wide pseudo-random generator. The number and order of draws are part of every algorithm that uses it.
#pragma once

#include <cstdint>

// Sets the 32-bit state.
void SeedRandom(uint32_t seed);

// state = state * 214013 + 2531011 (mod 2^32); returns (state >> 16) & 0x7FFF, a value from 0 to 32767.
int32_t DrawRandom();

// The current state, for tests and benchmarks.
uint32_t RandomState();
