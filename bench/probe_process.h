// Benchmarks that watch the real WinMain: the probe runs in a fresh process of the benchmark itself, under the system
// clock, with its script after every swap, and prints its figures on one line for the parent to read.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "platform/sdl/sdl_video.h"
#include "platform/services.h"
#include "platform/test_hooks.h"
#include "platform/win32.h"

namespace probe_process {

using Clock = std::chrono::steady_clock;

inline double MsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

inline double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const size_t middle = samples.size() / 2;
  return samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// WinMain in a sandbox after the display is started as the program's main starts it, "Yes" to the window question,
// `onSwap` after every swap. Sound goes to SDL's dummy driver
// unless SDL_AUDIODRIVER names another, so the sounds are decoded and mixed as on a machine with a sound card.
inline void RunGameWithProbe(const std::function<void()>& onSwap) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  harness::Sandbox sandbox;
  platform_test::IgnoreRealInput(true);
  platform_test::ScriptMessageBoxes({IDYES});
  platform_test::SetSwapHook(onSwap);
  if (!platform::StartDisplay()) return;
  WinMain(nullptr, nullptr, nullptr, 0);
  platform_test::SetSwapHook(nullptr);
}

inline void PrintFigures(const double* figures, size_t count) {
  for (size_t i = 0; i < count; ++i) std::printf("%.3f ", figures[i]);
  std::printf("\n");
}

// Runs the probe command and reads its `count` figures; false when it fails or prints fewer.
inline bool ReadFigures(const std::string& command, double* figures, size_t count) {
  FILE* probe = popen(command.c_str(), "r");
  if (probe == nullptr) return false;
  bool complete = true;
  for (size_t i = 0; i < count; ++i) complete = complete && std::fscanf(probe, "%lf", &figures[i]) == 1;
  return pclose(probe) == 0 && complete;
}

}  // namespace probe_process
