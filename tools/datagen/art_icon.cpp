// The desktop icon: the red tank in its tunnel on a tile of earth and rock, drawn afresh at each size.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "materials.h"
#include "tank_drawing.h"

namespace datagen {
namespace {

constexpr float DESIGN_SIZE = 64.0f;  // the icon is laid out on a 64-unit square
constexpr uint32_t EARTH_SEED = 71;
constexpr uint32_t ROCK_SEED = 72;
constexpr float PI = 3.14159265f;
constexpr Rgba TUNNEL = Rgb8(30, 21, 14);

}  // namespace

Image MakeIcon(int size) {
  Image image(size, size);
  const float u = size / DESIGN_SIZE;
  // Earth and rock are textured in design units, so every size shows the same tile.
  const auto earth = [u](float x, float y) { return EarthAt(x / u * 3.0f, y / u * 3.0f, EARTH_SEED); };
  const auto tile = RoundedBox(2 * u, 2 * u, 62 * u, 62 * u, 11 * u);
  DrawSoftShadow(image, tile, 0, u, 1.5f * u, 0.5f);
  FillShape(image, tile, [&](float x, float y) {
    const float light = BevelLight(tile, x, y, 3 * u);
    const Rgba c = earth(x, y);
    return light > 0 ? Mix(c, palette::EARTH_LIGHT, light * 0.6f) : Mix(c, palette::SHADOW, -light * 0.5f);
  });
  const auto onTile = [&tile](auto shape) { return [=](float x, float y) { return std::max(shape(x, y), tile(x, y)); }; };
  const auto rock = onTile(Union(Circle(12 * u, 12 * u, 12 * u), Circle(26 * u, 6 * u, 8 * u)));
  FillShape(image, rock, [&](float x, float y) {
    const float light = BevelLight(rock, x, y, 2 * u);
    const Rgba c = RockAt(x / u * 3.0f, y / u * 3.0f, ROCK_SEED);
    return light > 0 ? Mix(c, Rgba{1, 1, 1, 1}, light * 0.3f) : Mix(c, palette::SHADOW, -light * 0.4f);
  });
  // The tunnel the tank has dug, corner to corner, cut into the earth.
  DrawRecess(image, onTile(Segment({8 * u, 56 * u}, {56 * u, 8 * u}, 14 * u)), TUNNEL, 2.5f * u);
  DrawTopDownTank(image, 31 * u, 33 * u, 0.56f * u, TankLivery(TankTeam::Red), 0.75f * PI);
  return image;
}

}  // namespace datagen
