// Full-screen pictures: the menu background, the background of the versus, ranking and loading screens, and the desks.
#include <cmath>
#include <vector>

#include "art.h"
#include "materials.h"
#include "ring_pad.h"
#include "tank_drawing.h"
#include "text_art.h"

namespace datagen {
namespace {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr float PI = 3.14159265f;

// Ring positions of the versus screen (top-left corners of the 140 x 46 frames).
constexpr Point RED_RING{100, 220};
constexpr Point BLUE_RING{420, 222};

// The split views of the match and the panels under them.
constexpr float VIEW_TOP = 30, VIEW_BOTTOM = 330, VIEW_WIDTH = 260;
constexpr float LEFT_VIEW_X = 30, RIGHT_VIEW_X = 350;
constexpr float STATUS_TOP = 356, STATUS_BOTTOM = 438;

// Earth with veins of rock, as the terrain the tanks dig through.
Rgba UndergroundAt(float x, float y, uint32_t seed) {
  auto rockField = [seed](float fx, float fy) { return FractalNoise(fx * 0.008f, fy * 0.012f, 5, seed + 20); };
  const float field = rockField(x, y);
  const Rgba earth = EarthAt(x, y, seed);
  // Earth close to rock lies in its shadow.
  const float nearRock = SmoothStep(0.5f, 0.64f, field);
  const float rock = SmoothStep(0.64f, 0.66f, field);
  if (rock <= 0) {
    return Scaled(earth, 1.0f - 0.35f * nearRock);
  }
  // Rock bulges: shade it by the slope of its field, lit from the top left.
  const float slope = rockField(x - 1.5f, y - 1.5f) - rockField(x + 1.5f, y + 1.5f);
  const float light = std::clamp(slope * 40.0f, -1.0f, 1.0f);
  Rgba stone = Scaled(RockAt(x, y, seed + 1), 0.78f + 0.3f * SmoothStep(0.66f, 0.8f, field));
  stone = light > 0 ? Mix(stone, Rgb8(190, 184, 170), light * 0.35f) : Mix(stone, palette::SHADOW, -light * 0.45f);
  return Mix(Scaled(earth, 0.65f), stone, rock);
}

float Vignette(float x, float y, float strength) {
  const float dx = (x / SCREEN_WIDTH - 0.5f) * 2, dy = (y / SCREEN_HEIGHT - 0.5f) * 2;
  return 1.0f - strength * Clamp01(Length(dx * 0.8f, dy) - 0.4f);
}

// Dug passages: round-ended strokes through `points`, dark open ground with a lit lower rim.
void DrawTunnel(Image& image, const std::vector<Point>& points, float halfWidth) {
  auto shape = [&](float x, float y) {
    float best = 1e9f;
    for (size_t k = 1; k < points.size(); ++k) {
      best = std::min(best, Segment(points[k - 1], points[k], halfWidth)(x, y));
    }
    return best;
  };
  FillShape(image, [&](float x, float y) { return shape(x, y) - 3; },
            [&](float x, float y) { return WithAlpha(palette::SHADOW, 0.5f * (1 - SmoothStep(-3, 3, shape(x, y)))); });
  FillShape(image, shape, [&](float x, float y) {
    const float depth = Clamp01(-shape(x, y) / halfWidth);
    const float grit = HashUnit(static_cast<int>(x), static_cast<int>(y), 5) - 0.5f;
    const Rgba floor = Mix(Rgb8(62, 54, 30), Rgb8(40, 36, 20), depth);
    return Scaled(floor, 1.0f + grit * 0.15f);
  });
}

void DrawShot(Image& image, float cx, float cy, Rgba tint) {
  const Image star = MakeStar();
  Image tinted = star;
  for (Rgba& p : tinted.pixels) {
    p = {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a};
  }
  DrawImage(image, tinted, cx - star.width * 0.5f, cy - star.height * 0.5f, 1.0f);
}

template <class Sdf>
void DrawConsole(Image& image, Sdf shape, uint32_t seed) {
  DrawSoftShadow(image, shape, 4, 5, 6, 0.7f);
  DrawPlate(image, shape, palette::GUNMETAL, 5, seed);
}

void Darken(Image& image, float factor, float vignette) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      Rgba& p = image.At(x, y);
      p = Scaled(p, factor * Vignette(x + 0.5f, y + 0.5f, vignette));
    }
  }
}

// The ground under a ring's frame turns into the flat floor colour, feathered into the ground around it.
void DrawRingFloor(Image& image, Point ring) {
  constexpr float FEATHER = 40;
  const auto frame = RoundedBox(ring.x, ring.y, ring.x + RING_WIDTH, ring.y + RING_HEIGHT, 0);
  for (int y = static_cast<int>(ring.y - FEATHER); y < ring.y + RING_HEIGHT + FEATHER; ++y) {
    for (int x = static_cast<int>(ring.x - FEATHER); x < ring.x + RING_WIDTH + FEATHER; ++x) {
      Rgba& p = image.At(x, y);
      p = Mix(p, RING_FLOOR_COLOUR, 1 - SmoothStep(0, FEATHER, frame(x + 0.5f, y + 0.5f)));
    }
  }
}

void DrawDeskPlate(Image& image, uint32_t seed) {
  PaintAll(image, [](float, float) { return Rgb8(30, 32, 24); });
  DrawPlate(image, RoundedBox(-10, -10, SCREEN_WIDTH + 10, SCREEN_HEIGHT + 10, 0), palette::OLIVE_DRAB, 1, seed);
  DrawHazardStripes(image, RoundedBox(-10, 448, SCREEN_WIDTH + 10, 470, 0), 24);
  FillShape(image, RoundedBox(-10, 446, SCREEN_WIDTH + 10, 448, 0), Rgb8(20, 20, 16));
  FillShape(image, RoundedBox(-10, 470, SCREEN_WIDTH + 10, 472, 0), Rgb8(20, 20, 16));
  for (float x = 12; x < SCREEN_WIDTH; x += 44) {
    DrawRivet(image, x, 8, 2.5f);
    DrawRivet(image, x, 476, 2.5f);
  }
}

void DrawLamp(Image& image, float cx, float cy, Rgba colour) {
  FillShape(image, Circle(cx, cy, 10), [&](float x, float y) {
    return WithAlpha(colour, 0.45f * Clamp01(1 - Length(x - cx, y - cy) / 10));
  });
  FillShape(image, Circle(cx, cy, 4), [&](float x, float y) {
    return Mix(Mix(colour, Rgba{1, 1, 1, 1}, 0.6f), colour, Clamp01(Length(x - cx + 1, y - cy + 1) / 4));
  });
}

}  // namespace

Image MakeMenuBackground(const ArtFonts& fonts, const std::string& tagline) {
  Image image(SCREEN_WIDTH, SCREEN_HEIGHT);
  PaintAll(image, [](float x, float y) { return UndergroundAt(x, y, 1); });
  DrawTunnel(image, {{-20, 404}, {90, 400}, {180, 410}, {300, 396}, {400, 402}}, 31);
  DrawTunnel(image, {{180, 410}, {196, 470}, {170, 520}}, 24);
  DrawTunnel(image, {{300, 396}, {320, 330}, {380, 300}, {430, 250}}, 22);
  DrawTopDownTank(image, 88, 401, 1.0f, TankLivery(TankTeam::Red), PI);
  DrawTopDownTank(image, 360, 401, 1.0f, TankLivery(TankTeam::Blue), 0);
  DrawShot(image, 170, 404, Rgb8(220, 150, 0));
  DrawShot(image, 262, 399, Rgb8(200, 250, 60));
  Darken(image, 0.9f, 0.55f);

  // Console behind the five menu buttons at the right edge.
  const auto console = RoundedBox(426, 186, 700, 452, 14);
  DrawConsole(image, console, 3);
  for (int k = 0; k < 5; ++k) {
    const float top = 200 + 50.0f * k;
    DrawRecess(image, RoundedBox(438, top - 2, 634, top + 36, 8), Rgb8(22, 24, 18), 3);
  }
  // The title stays inside the area the sliding panels cover, so none of it peeks past them.
  DrawLettering(image, fonts.bold, "DURNAVEL", 176, 118,
                {.size = 52, .tracking = 3, .outline = 3, .top = Rgb8(255, 222, 120), .bottom = Rgb8(214, 104, 24)});
  DrawLettering(
      image, fonts.bold, tagline, 176, 150,
      {.size = 17, .tracking = 1, .outline = 1.5f, .top = Rgb8(226, 214, 186), .bottom = Rgb8(170, 150, 120)});
  return image;
}

Image MakePlayBackground(const ArtFonts& /*fonts*/) {
  Image image(SCREEN_WIDTH, SCREEN_HEIGHT);
  PaintAll(image, [](float x, float y) { return UndergroundAt(x, y, 7); });
  Darken(image, 0.5f, 0.6f);

  // Name strip behind "Red Player" and "Blue Player": light, so both pure red and pure blue read on it.
  const auto strip = RoundedBox(-10, 52, SCREEN_WIDTH + 10, 80, 0);
  DrawSoftShadow(image, strip, 0, 4, 4, 0.7f);
  DrawPlate(image, strip, Rgb8(176, 178, 168), 3, 9);
  for (float x : {20.0f, 300.0f, 340.0f, 620.0f}) {
    DrawRivet(image, x, 66, 3);
  }
  // Nothing that belongs to one screen alone: the ranking and the loading frame are drawn on this picture too.
  DrawRingFloor(image, RED_RING);
  DrawRingFloor(image, BLUE_RING);
  return image;
}

Image MakeSpareDesk() {
  Image image(SCREEN_WIDTH, SCREEN_HEIGHT);
  DrawDeskPlate(image, 61);
  DrawRecess(image, RoundedBox(40, 40, 600, 420, 12), Rgb8(26, 28, 22), 5);
  return image;
}

Image MakeMatchDesk(const ArtFonts& /*fonts*/) {
  Image image(SCREEN_WIDTH, SCREEN_HEIGHT);
  DrawDeskPlate(image, 71);
  for (float viewX : {LEFT_VIEW_X, RIGHT_VIEW_X}) {
    const auto bezel = RoundedBox(viewX - 12, VIEW_TOP - 12, viewX + VIEW_WIDTH + 12, VIEW_BOTTOM + 12, 10);
    DrawSoftShadow(image, bezel, 3, 4, 5, 0.7f);
    DrawPlate(image, bezel, palette::GUNMETAL, 5, 73);
    DrawRecess(image, RoundedBox(viewX - 3, VIEW_TOP - 3, viewX + VIEW_WIDTH + 3, VIEW_BOTTOM + 3, 3), Rgb8(6, 6, 4),
               3);
    DrawRecess(image, RoundedBox(viewX - 8, STATUS_TOP, viewX + VIEW_WIDTH + 8, STATUS_BOTTOM, 8), Rgb8(20, 22, 16), 4);
  }
  DrawLamp(image, 320, 40, Rgb8(240, 40, 20));
  DrawLamp(image, 320, 70, Rgb8(40, 100, 255));
  DrawHazardStripes(image, RoundedBox(310, 96, 330, 420, 3), 14);
  return image;
}

}  // namespace datagen
