// One frame of match logic: music, Escape, shots, tanks, forts, the destruction checks, round wins and the match end.
#pragma once

#include <cstdint>

#include "match/match.h"

void UpdateMatch();
// One step of a stepped match: these keys, stepMs of game time. The frame clock's delta is the step's while it runs.
void AdvanceMatchStep(const StepKeys& keys, uint32_t stepMs);
