// The match of a network session: the match scene's match, stepped in fixed steps as both seats' keys are known.
#pragma once

#include <cstdint>

// Steps a drawn frame may run to catch up after a wait; the rest follow in the next frames.
constexpr int32_t MAX_STEPS_PER_FRAME = 8;
// About a second of steps between checksums.
constexpr uint32_t CHECKSUM_EVERY_STEPS = 64;

struct NetMatchScene {
  bool Enter();
  void Update();
  void Render();
  bool Leave();
};

extern NetMatchScene gNetMatchScene;
