// Small blended sprites: the two tanks, the shot's star and the frames of the glowing ring.
#include <cmath>

#include "art.h"
#include "materials.h"
#include "ring_pad.h"
#include "tank_drawing.h"

namespace datagen {
namespace {

constexpr int TANK_PIXELS = 64;
constexpr int STAR_PIXELS = 32;
constexpr int RING_FRAMES = 7;

}  // namespace

Image MakeTank(TankTeam team) {
  Image image(TANK_PIXELS, TANK_PIXELS);
  DrawTopDownTank(image, TANK_PIXELS / 2.0f, TANK_PIXELS / 2.0f, TANK_PIXELS / 64.0f, TankLivery(team));
  return image;
}

Image MakeStar() {
  Image image(STAR_PIXELS, STAR_PIXELS, Rgba{1, 1, 1, 0});
  const float c = STAR_PIXELS / 2.0f;
  PaintAll(image, [c](float x, float y) {
    const float dx = std::fabs(x - c), dy = std::fabs(y - c);
    const float r = Length(dx, dy);
    // Drawn 16 units wide, so every feature is at least two texels thick.
    const float core = std::exp(-r * r / 22.0f);
    const float glow = std::exp(-r * r / 90.0f) * 0.7f;
    // Four long rays and four short diagonal ones.
    const float rayStraight = std::max(std::exp(-dy * dy / 3.0f) * Clamp01(1.0f - dx / c),
                                       std::exp(-dx * dx / 3.0f) * Clamp01(1.0f - dy / c));
    const float u = (dx + dy) * 0.7071f, v = std::fabs(dx - dy) * 0.7071f;
    const float rayDiagonal = std::exp(-v * v / 2.0f) * Clamp01(1.0f - u / (c * 0.65f)) * 0.8f;
    // Fades out before the border so the square of the quad never shows.
    const float border = 1.0f - SmoothStep(c * 0.7f, c, std::max(dx, dy));
    const float a = Clamp01(1.2f * std::max({core, glow, rayStraight * rayStraight, rayDiagonal}) * border);
    // A slightly grey rim lets the tint read as colour rather than washing out to white.
    const float shade = 0.8f + 0.2f * core;
    return Rgba{shade, shade, shade, a};
  });
  return image;
}

Image MakeRingFrame(int frame) {
  Image image(RING_WIDTH, RING_HEIGHT);
  const float growth = static_cast<float>(frame) / (RING_FRAMES - 1);
  const float rx = 44.0f + 20.0f * growth;
  const float ry = 11.0f + 6.0f * growth;
  const float brightness = 0.55f + 0.45f * growth;
  const auto ring = Ellipse(RING_WIDTH / 2.0f, RING_HEIGHT / 2.0f, rx, ry);
  PaintAll(image, [&](float x, float y) {
    const float d = std::fabs(ring(x, y));
    const float line = std::exp(-d * d / 1.6f);
    const float halo = std::exp(-d * d / (18.0f + 20.0f * growth)) * 0.6f;
    // The glow dies out a few pixels before the frame's edges, which then hold the floor colour alone.
    const float edge = std::min({x, RING_WIDTH - x, y, RING_HEIGHT - y});
    const float glow = Clamp01((line + halo) * brightness) * SmoothStep(1.5f, 5.5f, edge);
    const Rgba hot = Mix(Rgb8(250, 120, 20), Rgb8(255, 236, 150), line * brightness);
    // Stored colour is the ring already laid over the floor disc; alpha carries the glow.
    const Rgba over = Mix(RingPadAt(x, y), hot, glow);
    return WithAlpha(over, glow);
  });
  return image;
}

}  // namespace datagen
