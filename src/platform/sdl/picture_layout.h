// Where the game's fixed-size picture lands in a drawable of any size, how it is filtered there, and how points of the
// drawable map back onto it.
#pragma once

#include "platform/win32.h"

namespace platform {

// How a picture is enlarged to a size that is not a whole multiple of it.
enum class Scaling {
  Sharp,    // nearest neighbour up to the whole factor rounded up, then linear down to the size
  Smooth,   // linear all the way
  Nearest,  // nearest neighbour all the way, so some rows and columns come out one pixel wider
};

struct Extent {
  int width = 0;
  int height = 0;
  bool operator==(const Extent&) const = default;
};

// A rectangle of the drawable in pixels, measured from its top left.
struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Placement&) const = default;
};

// The largest rectangle with the picture's proportions that fits the drawable, centred; the rest is black bars.
Placement PlacePicture(Extent picture, Extent drawable);

// The whole factor sharp scaling enlarges by before it shrinks linearly to the placement: the smallest one at least as
// large as the placement either way, at least 1. Shrinking from it by less than two keeps every seam between two
// picture pixels one window pixel wide at most.
int SharpFactorOf(Extent picture, const Placement& placement);

// The picture point under a drawable point; points in the bars clamp to the picture's nearest edge.
POINT PicturePointAt(Extent picture, const Placement& placement, int x, int y);

// The whole factor a captioned window opens at: the largest whose window fits in 85 % of the desktop's usable area
// each way, at least 1.
int WindowScaleFor(Extent picture, Extent usableArea);

// The largest whole factor at which the picture fits the area at all, at least 1: what a chosen scale is capped to.
int LargestFittingScale(Extent picture, Extent area);

}  // namespace platform
