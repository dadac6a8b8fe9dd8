// The keys this machine's seat holds for a step it schedules: the seat's profile keys on the keyboard, or a computer
// opponent's decisions turned into the keys a person would hold for them.
#pragma once

#include <cstdint>

#include "match/match.h"

struct LocalSeat {
  int32_t seat = 0;
  int32_t decidedAt = -1;  // the tank's action step the computer last decided at
  uint8_t held = 0;
  uint32_t random = 1;  // the computer's own draws, apart from the ones both machines share
};

// A seat at the start of a network match; the computer's draws start from the match's seed.
LocalSeat StartLocalSeat(int32_t seat, uint32_t seed);

// The keys for the next step this machine schedules, as a StepKeys bit set. A computer decides once per action step
// of its tank, on the state the match is in, and holds its keys in between.
uint8_t SampleLocalSeat(LocalSeat& local);

// A computer's decision as keys: up or down, left or right, fire.
uint8_t KeysForMoves(int32_t moveX, int32_t moveY, bool fire);
