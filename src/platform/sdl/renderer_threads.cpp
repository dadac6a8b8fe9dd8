// Mesa's software renderer (llvmpipe) starts one drawing thread per core and wakes every one of them for each batch of
// drawing, twice a frame (the picture, then its copy into the window). Uncapped, that draws the most frames. At the
// capped rate a frame has a whole tick, and the threads, woken from sleep on cold cores, cost more than the drawing
// they share: with fifteen threads a capped match frame took 8 ms of processor time, on the game's thread alone 5 ms.
// So a capped game asks for as many threads as a full-screen frame on the largest display needs to be drawn well
// within its tick. A player's own LP_NUM_THREADS stays, and other drivers never read it.
#include "platform/sdl/renderer_threads.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services.h"

namespace {

// Measured on 15 cores with AVX2: a 1920 x 1080 full-screen frame took 9.6 ms with three threads (13 with two), well
// within a tick of 15.6 ms; every thread more made a 640 x 480 window's frame dearer.
constexpr int64_t PIXELS_PER_THREAD = 1920 * 1080 / 3;

int64_t LargestDisplayPixels() {
  int64_t largest = 0;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) largest = std::max(largest, int64_t{mode.w} * mode.h);
  }
  return largest;
}

}  // namespace

namespace platform {

void SizeSoftwareRenderer(int frameCap) {
  if (frameCap == FRAME_CAP_NONE) return;
  const int64_t pixels = LargestDisplayPixels();
  if (pixels == 0) return;
  const int64_t wanted = std::min<int64_t>((pixels + PIXELS_PER_THREAD - 1) / PIXELS_PER_THREAD, SDL_GetCPUCount());
  // A single helper thread would only add its wake-up to the game's thread, which waits for it.
  const int64_t threads = wanted <= 1 ? 0 : wanted;
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace platform
