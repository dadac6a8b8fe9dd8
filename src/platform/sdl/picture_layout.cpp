// The arithmetic of the scaled picture: placement with bars, the whole factor, points mapped back, the window's factor.
#include "platform/sdl/picture_layout.h"

#include <algorithm>

namespace {

// A window may take this share of the usable area each way, leaving room for its frame and the desktop around it.
constexpr int USABLE_PERCENT = 85;
constexpr int PERCENT = 100;

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

namespace platform {

Placement PlacePicture(Extent picture, Extent drawable) {
  if (picture.width <= 0 || picture.height <= 0 || drawable.width <= 0 || drawable.height <= 0) return {};
  // Compared crosswise, so the narrower side decides without rounding.
  const long long widthLimited = static_cast<long long>(drawable.width) * picture.height;
  const long long heightLimited = static_cast<long long>(drawable.height) * picture.width;
  Extent size = drawable;
  if (widthLimited <= heightLimited) {
    size.height = static_cast<int>(widthLimited / picture.width);
  } else {
    size.width = static_cast<int>(heightLimited / picture.height);
  }
  return {(drawable.width - size.width) / 2, (drawable.height - size.height) / 2, size.width, size.height};
}

int SharpFactorOf(Extent picture, const Placement& placement) {
  if (picture.width <= 0 || picture.height <= 0) return 1;
  const auto roundedUp = [](int size, int unit) { return (size + unit - 1) / unit; };
  return std::max({1, roundedUp(placement.width, picture.width), roundedUp(placement.height, picture.height)});
}

POINT PicturePointAt(Extent picture, const Placement& placement, int x, int y) {
  if (placement.width <= 0 || placement.height <= 0) return {0, 0};
  const long long insideX = Clamp(x - placement.x, 0, placement.width - 1);
  const long long insideY = Clamp(y - placement.y, 0, placement.height - 1);
  return {static_cast<LONG>(insideX * picture.width / placement.width),
          static_cast<LONG>(insideY * picture.height / placement.height)};
}

int WindowScaleFor(Extent picture, Extent usableArea) {
  if (picture.width <= 0 || picture.height <= 0) return 1;
  const long long roomX = static_cast<long long>(usableArea.width) * USABLE_PERCENT;
  const long long roomY = static_cast<long long>(usableArea.height) * USABLE_PERCENT;
  int factor = 1;
  while (static_cast<long long>(factor + 1) * picture.width * PERCENT <= roomX &&
         static_cast<long long>(factor + 1) * picture.height * PERCENT <= roomY) {
    ++factor;
  }
  return factor;
}

int LargestFittingScale(Extent picture, Extent area) {
  if (picture.width <= 0 || picture.height <= 0) return 1;
  return std::max(1, std::min(area.width / picture.width, area.height / picture.height));
}

}  // namespace platform
