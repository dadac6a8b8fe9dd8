// The scaling and window factor the settings keep: Windows shows the picture at its own size, so they are only held.
#include <algorithm>
#include <iterator>

#include "platform/services.h"

namespace {
int gScaling = 0;
int gWindowScale = 0;
}  // namespace

void ChooseScaling(int scaling) {
  if (scaling >= 0 && scaling < static_cast<int>(std::size(SCALING_NAMES))) gScaling = scaling;
}
int CurrentScaling() { return gScaling; }

void ChooseWindowScale(int factor) { gWindowScale = std::clamp(factor, 0, LARGEST_WINDOW_SCALE); }
int CurrentWindowScale() { return gWindowScale; }
