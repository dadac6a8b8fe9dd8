// The top-down tank, drawn at any size and angle: for the tank sprites and for the menu art.
#include "tank_drawing.h"

#include <cmath>

#include "materials.h"
#include "shapes.h"

namespace datagen {
namespace {

// Paints the tank from back to front: shadow, tracks, hull, stripe, barrel, turret and hatch, so
// later layers hide the edges of earlier ones. Shapes are laid out once in a 64-unit square with
// the barrel to the left. The image is filled in picture coordinates, and TankFrame carries each
// point back into that square, so the same numbers serve any size and angle. TankLivery supplies
// the team colours that DrawTopDownTank takes.
constexpr float DESIGN_SIZE = 64.0f;

// Maps picture coordinates to the 64-unit design space of the tank and back.
struct TankFrame {
  float cx, cy, scale, cosA, sinA;
  Point ToDesign(float x, float y) const {
    const float dx = (x - cx) / scale, dy = (y - cy) / scale;
    // Undoes the rotation, then moves the origin from the tank's centre to the square's corner. At
    // a quarter turn and scale 1, a point 10 pixels above the centre becomes (22, 32), on the
    // barrel, which therefore points up.
    return {dx * cosA + dy * sinA + DESIGN_SIZE / 2, -dx * sinA + dy * cosA + DESIGN_SIZE / 2};
  }
};

template <class Sdf>
auto InPicture(const TankFrame& frame, Sdf design) {
  return [=](float x, float y) {
    const Point p = frame.ToDesign(x, y);
    // The distance goes back to picture pixels, so edges keep the same softness at any scale: 2
    // units outside at scale 0.5 is 1 pixel.
    return design(p.x, p.y) * frame.scale;
  };
}

void DrawTrack(Image& image, const TankFrame& frame, Bounds bounds, float top) {
  const auto shape = RoundedBox(9, top, 61, top + 13, 4);
  FillShape(
      image, InPicture(frame, shape),
      [&](float x, float y) {
        const Point p = frame.ToDesign(x, y);
        // Grooves repeat every 4 units, the first 1.6 of them dark: x = 9 leaves 1 and is dark, x
        // = 11 leaves 3 and is light. Adding 100 keeps fmod's argument positive for points left of
        // the square.
        const float tread = std::fmod(p.x + 100.0f, 4.0f) < 1.6f ? 0.55f : 1.0f;
        const float light = BevelLight(shape, p.x, p.y, 2.5f);
        Rgba c = Scaled(Rgb8(62, 60, 54), tread);
        return light > 0 ? Mix(c, Rgb8(150, 146, 130), light * 0.5f) : Mix(c, palette::SHADOW, -light * 0.5f);
      },
      bounds);
}

}  // namespace

Livery TankLivery(TankTeam team) {
  if (team == TankTeam::Red) {
    return {Rgb8(168, 44, 30), Rgb8(196, 64, 42), Rgb8(236, 190, 60)};
  }
  // Any team other than Red gets the blue livery.
  return {Rgb8(38, 82, 170), Rgb8(56, 106, 200), Rgb8(220, 230, 240)};
}

void DrawTopDownTank(Image& image, float cx, float cy, float scale, const Livery& livery, float angle) {
  const TankFrame frame{cx, cy, scale, std::cos(angle), std::sin(angle)};
  // 48 units exceed the 45.3 from the square's centre to its corners, so turning the tank does not
  // cut it off.
  const Bounds bounds = Around(cx, cy, DESIGN_SIZE * 0.75f * scale);

  const auto hull = RoundedBox(13, 16, 58, 48, 5);
  DrawSoftShadow(image, InPicture(frame, RoundedBox(9, 7, 61, 57, 6)), 1.5f * scale, 2.0f * scale, 2.5f * scale, 0.55f,
                 bounds);
  // The tracks span 7 to 20 and 44 to 57, so the hull, at 16 to 48, must come afterwards to cover
  // their inner edges.
  DrawTrack(image, frame, bounds, 7);
  DrawTrack(image, frame, bounds, 44);

  FillShape(
      image, InPicture(frame, hull),
      [&](float x, float y) {
        // Bevel and grime are computed in design space, so both turn with the tank.
        const Point p = frame.ToDesign(x, y);
        const float light = BevelLight(hull, p.x, p.y, 4.0f);
        const float grime = FractalNoise(p.x * 0.15f, p.y * 0.15f, 3, 11) - 0.5f;
        Rgba c = Scaled(livery.hull, 1.0f + grime * 0.25f);
        // Rear engine deck: darker slats.
        if (p.x > 50 && p.x < 56 && p.y > 22 && p.y < 42 && std::fmod(p.y, 3.0f) < 1.3f) {
          c = Scaled(c, 0.45f);
        }
        return light > 0 ? Mix(c, Rgba{1, 0.95f, 0.85f, 1}, light * 0.4f) : Mix(c, palette::SHADOW, -light * 0.55f);
      },
      bounds);
  // Team stripe across the front of the hull.
  FillShape(image, InPicture(frame, RoundedBox(16, 19, 20, 45, 1.5f)), WithAlpha(livery.stripe, 0.85f), bounds);

  // Barrel with a muzzle brake, pointing to the left.
  const auto barrel = RoundedBox(4, 29.5f, 34, 34.5f, 1.5f);
  const auto muzzle = RoundedBox(2, 28, 9, 36, 1.5f);
  // Joined into one shape so that the overlap is neither shadowed nor blended twice.
  const auto barrelShape = Union(barrel, muzzle);
  DrawSoftShadow(image, InPicture(frame, barrelShape), 1.0f * scale, 1.5f * scale, 1.5f * scale, 0.5f, bounds);
  FillShape(
      image, InPicture(frame, barrelShape),
      [&](float x, float y) {
        const Point p = frame.ToDesign(x, y);
        // Runs from -1 at y = 28 to 1 at y = 36, shading the barrel as a cylinder from light to
        // dark.
        const float across = (p.y - 32.0f) / 4.0f;
        return Mix(Rgb8(150, 150, 140), Rgb8(40, 40, 36), Clamp01(0.5f + across * 0.6f));
      },
      bounds);

  // Turret: a domed disc with a hatch, lit from the top left.
  const auto turret = Circle(39, 32, 11);
  DrawSoftShadow(image, InPicture(frame, turret), 1.5f * scale, 2.0f * scale, 2.0f * scale, 0.6f, bounds);
  FillShape(
      image, InPicture(frame, turret),
      [&](float x, float y) {
        const Point p = frame.ToDesign(x, y);
        const float dome = Clamp01(0.5f + ((p.x - 39) + (p.y - 32)) / 26.0f);
        return Mix(Mix(livery.turret, Rgba{1, 1, 0.9f, 1}, 0.25f), Scaled(livery.turret, 0.45f), dome);
      },
      bounds);
  const auto hatch = Circle(42, 35, 4);
  FillShape(image, InPicture(frame, hatch), Scaled(livery.turret, 0.55f), bounds);
  FillShape(image, InPicture(frame, Outline(hatch, 0.6f)), Rgb8(20, 16, 12, 0.8f), bounds);
}

}  // namespace datagen
