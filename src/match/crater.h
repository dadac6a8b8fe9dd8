// The ragged crater a shot blasts where it strikes earth.
#pragma once

#include <cstdint>

// Match.step rounds of 2 to 9 random walks from (x, y); every earth cell a walk steps on opens. Nothing else changes.
void BlastCrater(int32_t x, int32_t y);
