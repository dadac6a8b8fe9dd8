// The scaling filter and window factor chosen for this run.
#include "platform/sdl/picture_options.h"

#include <algorithm>
#include <iterator>

#include "platform/services.h"

namespace {
platform::Scaling gScaling = platform::Scaling::Sharp;
int gWindowScale = 0;
}  // namespace

namespace platform {

void SetScaling(Scaling scaling) { gScaling = scaling; }
Scaling ChosenScaling() { return gScaling; }

// A negative factor is stored as 0, so it also leaves the choice to the desktop.
void SetWindowScale(int factor) { gWindowScale = std::max(factor, 0); }
int ChosenWindowScale() { return gWindowScale; }

// ChooseScaling checks its number against the count of names and then casts it, so names and
// enumerators must stay equal in number.
static_assert(std::size(SCALING_NAMES) == 3 && static_cast<int>(Scaling::Nearest) == 2, "SCALING_NAMES by Scaling");

void ResetPictureOptions() {
  gScaling = Scaling::Sharp;
  gWindowScale = 0;
}

}  // namespace platform

void ChooseScaling(int scaling) {
  // A number outside 0 to 2 is ignored and the earlier choice stays.
  if (scaling >= 0 && scaling < static_cast<int>(std::size(SCALING_NAMES))) platform::SetScaling(platform::Scaling(scaling));
}
int CurrentScaling() { return static_cast<int>(platform::ChosenScaling()); }

// Only the upper limit is applied here; SetWindowScale supplies the lower one.
void ChooseWindowScale(int factor) { platform::SetWindowScale(std::min(factor, LARGEST_WINDOW_SCALE)); }
int CurrentWindowScale() { return platform::ChosenWindowScale(); }
