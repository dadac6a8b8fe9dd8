// The scaling filter and window factor chosen for this run.
#include "platform/sdl/picture_options.h"

#include <algorithm>

namespace {
platform::Scaling gScaling = platform::Scaling::Sharp;
int gWindowScale = 0;
}  // namespace

namespace platform {

void SetScaling(Scaling scaling) { gScaling = scaling; }
Scaling ChosenScaling() { return gScaling; }

void SetWindowScale(int factor) { gWindowScale = std::max(factor, 0); }
int ChosenWindowScale() { return gWindowScale; }

void ResetPictureOptions() {
  gScaling = Scaling::Sharp;
  gWindowScale = 0;
}

}  // namespace platform
