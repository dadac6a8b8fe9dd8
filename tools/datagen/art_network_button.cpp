// The main menu's network button: the menu button's face with two linked screens where its lamp sits.
#include "art.h"
#include "shapes.h"

namespace datagen {

Image MakeNetworkButton(bool selected) {
  Image image = MakeMenuButton(selected);
  const Rgba face = selected ? Rgb8(44, 34, 20) : Rgb8(26, 30, 22);
  const Rgba glow = selected ? Rgb8(255, 196, 80) : Rgb8(150, 96, 36);
  const Rgba glass = selected ? Rgb8(120, 200, 255) : Rgb8(44, 70, 90);
  // Covers the lamp; the face there is flat, so its own colour hides it.
  FillShape(image, RoundedBox(188, 11, 224, 40, 3), face);
  const Point link[] = {{198, 23}, {198, 31}, {212, 31}};
  FillShape(image, Segment(link[0], link[1], 1.1f), glow);
  FillShape(image, Segment(link[1], link[2], 1.1f), glow);
  for (const auto& [left, top] : {Point{191, 13}, Point{209, 25}}) {
    FillShape(image, RoundedBox(left, top, left + 13, top + 10, 1.5f), glow);
    FillShape(image, RoundedBox(left + 2, top + 2, left + 11, top + 8, 0.8f), glass);
  }
  return image;
}

}  // namespace datagen
