// The movement of one action step: up to Match.step one-cell moves, each digging through the earth in its way.
#pragma once

#include <cstdint>

struct Tank;

// Tries the requested moves (up, right, left, down, in that order) Match.step times; returns the energy the digging
// cost, not yet truncated. Raises Tank.digTimer by the delay the digging earned.
float MoveTank(Tank& tank);

// How far the leading edge steps back into the footprint at lateral index m of an n-cell tank side.
int32_t WedgeSetBack(int32_t n, int32_t m);
