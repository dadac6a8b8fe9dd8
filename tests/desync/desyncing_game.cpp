// The game, but on this machine alone one fort loses a point early in a network match: the other machine's state
// parts from ours there, as it would through a real fault, and both must find it. Built only for the tests, with the
// linker sending the game's calls to AdvanceMatchStep here first.
#include <cstdint>

#include "match/match.h"

namespace {
constexpr uint32_t NUDGED_STEP = 100;  // before the second checksum, after the first
uint32_t gStepsRun = 0;
}  // namespace

extern "C" void __real__Z16AdvanceMatchStepRK8StepKeysj(const StepKeys& keys, uint32_t stepMs);

extern "C" void __wrap__Z16AdvanceMatchStepRK8StepKeysj(const StepKeys& keys, uint32_t stepMs) {
  __real__Z16AdvanceMatchStepRK8StepKeysj(keys, stepMs);
  if (++gStepsRun == NUDGED_STEP) gMatch.forts[0].hp -= 1;
}
