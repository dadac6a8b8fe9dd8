// Where the game's fixed-size picture lands in a drawable of any size, how it is filtered there, and how points of the
// drawable map back onto it.
#pragma once

#include "platform/win32.h"

namespace platform {

// How a picture is enlarged to a size that is not a whole multiple of it.
enum class Scaling {
  Sharp,    // nearest neighbour up to the largest whole factor, then linear for the rest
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

// The whole factor a scaled copy is made at first: the largest one that the placement holds, at least 1.
int WholeFactorOf(Extent picture, const Placement& placement);

// The picture point under a drawable point; points in the bars clamp to the picture's nearest edge.
POINT PicturePointAt(Extent picture, const Placement& placement, int x, int y);

// The whole factor a captioned window opens at: the largest whose window fits in 85 % of the desktop's usable area
// each way, at least 1.
int WindowScaleFor(Extent picture, Extent usableArea);

// The largest whole factor at which the picture fits the area at all, at least 1: what a chosen scale is capped to.
int LargestFittingScale(Extent picture, Extent area);

}  // namespace platform
