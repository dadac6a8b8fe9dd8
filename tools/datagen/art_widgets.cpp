// Faces of the menu widgets: big and small buttons, the sliding panels, the profile list and the results banner.
#include <cmath>
#include <string>

#include "art.h"
#include "materials.h"
#include "tank_drawing.h"
#include "text_art.h"

namespace datagen {
namespace {

// Pictures are drawn stretched over these on-screen sizes; positions below are in picture pixels.
constexpr int BUTTON_WIDTH = 256, BUTTON_HEIGHT = 60;
constexpr int SMALL_BUTTON_WIDTH = 170, SMALL_BUTTON_HEIGHT = 90;
constexpr int LARGE_PANEL_WIDTH = 364, LARGE_PANEL_HEIGHT = 321;
constexpr int MENU_PANEL_WIDTH = 240, MENU_PANEL_HEIGHT = 333;
constexpr int LIST_FACE_SIZE = 350;
constexpr int BANNER_WIDTH = 420, BANNER_HEIGHT = 100;

constexpr Rgba BUTTON_FACE = Rgb8(26, 30, 22);
constexpr Rgba BUTTON_FACE_LIT = Rgb8(44, 34, 20);
constexpr Rgba PANEL_FACE = Rgb8(20, 22, 18);

struct BoxF {
  float left, top, right, bottom;
};

// A button: bevelled gunmetal rim, dark face for the caption, an accent bar left of the caption and a
// small lamp at the right end; `lit` is the look under the pointer.
void DrawButtonBody(Image& image, BoxF box, float accentLeft, bool lit) {
  const auto body = RoundedBox(box.left, box.top, box.right, box.bottom, 7);
  if (lit) {
    FillShape(image, [&](float x, float y) { return body(x, y) - 5; },
              [&](float x, float y) {
                return WithAlpha(palette::ACCENT_ORANGE, 0.45f * (1.0f - SmoothStep(-1, 5, body(x, y))));
              });
  }
  DrawSoftShadow(image, body, 2, 3, 3, 0.6f);
  DrawPlate(image, body, lit ? Rgb8(92, 84, 60) : Rgb8(70, 76, 60), 3.5f, 5);
  const BoxF face{box.left + 5, box.top + 5, box.right - 5, box.bottom - 5};
  const auto faceShape = RoundedBox(face.left, face.top, face.right, face.bottom, 4);
  DrawRecess(image, faceShape, lit ? BUTTON_FACE_LIT : BUTTON_FACE, 3);
  const float midY = (face.top + face.bottom) / 2;
  const float barHalf = (face.bottom - face.top) * 0.3f;
  FillShape(image, RoundedBox(accentLeft, midY - barHalf, accentLeft + 3.5f, midY + barHalf, 1.2f),
            lit ? Rgb8(255, 170, 50) : Rgb8(150, 90, 30));
  const float lampX = face.right - 10, lampR = std::min(4.0f, barHalf * 0.8f);
  if (lit) {
    FillShape(image, Circle(lampX, midY, lampR * 2.5f), [&](float x, float y) {
      return WithAlpha(Rgb8(255, 190, 60), 0.5f * Clamp01(1.0f - Length(x - lampX, y - midY) / (lampR * 2.5f)));
    });
  }
  FillShape(image, Circle(lampX, midY, lampR), lit ? Rgb8(255, 214, 110) : Rgb8(70, 60, 40));
}

// A plate attached to a screen edge: its shape reaches past the picture on the attached side.
template <class Sdf>
void DrawPanelPlate(Image& image, Sdf body, uint32_t seed) {
  DrawSoftShadow(image, body, 3, 4, 5, 0.65f);
  DrawPlate(image, body, palette::OLIVE_DRAB, 5, seed);
}

void DrawRivetRow(Image& image, float x0, float x1, float y, int count) {
  for (int k = 0; k < count; ++k) {
    DrawRivet(image, x0 + (x1 - x0) * k / (count - 1), y, 2.6f);
  }
}

// One dark recess holding a caption above `dividerY` and the content below it; `markerX` > 0 puts an
// orange marker just before a left-aligned caption.
void DrawCaptionedWell(Image& image, BoxF well, float dividerY, float markerX) {
  const auto shape = RoundedBox(well.left, well.top, well.right, well.bottom, 6);
  FillShape(image, shape, [&](float x, float y) {
    const float light = BevelLight(shape, x, y, 4);
    const float below = Clamp01((y - dividerY) / (well.bottom - dividerY));
    const Rgba base = y < dividerY ? Rgb8(26, 28, 22) : Mix(Rgb8(15, 17, 13), Rgb8(24, 26, 20), below);
    return light > 0 ? Mix(base, palette::SHADOW, light * 0.8f) : Mix(base, palette::STEEL_LIGHT, -light * 0.3f);
  });
  FillShape(image, RoundedBox(well.left + 6, dividerY - 1, well.right - 6, dividerY + 1, 0.5f), Rgb8(70, 74, 58));
  if (markerX > 0) {
    FillShape(image, RoundedBox(markerX, well.top + 8, markerX + 4, dividerY - 6, 1.2f), palette::ACCENT_ORANGE);
  }
}

void DrawWell(Image& image, BoxF well) { DrawCaptionedWell(image, well, well.top - 10, 0); }

// A faint outline of a tank pressed into the metal, as a maker's emblem.
void DrawEmblem(Image& image, float cx, float cy, float scale) {
  Image stamp(image.width, image.height);
  const Livery ghost{Rgb8(60, 66, 40), Rgb8(66, 72, 44), Rgb8(80, 86, 56)};
  DrawTopDownTank(stamp, cx, cy, scale, ghost, 1.5708f);
  DrawImage(image, stamp, 0, 0, 1.0f, 0.22f);
}

}  // namespace

Image MakeMenuButton(bool selected) {
  Image image(BUTTON_WIDTH, BUTTON_HEIGHT);
  // The on-screen hit box is (3, 2)-(180, 32) of the 200 x 40 quad.
  DrawButtonBody(image, {4, 3, 230, 48}, 10, selected);
  return image;
}

Image MakeSmallButton() {
  Image image(SMALL_BUTTON_WIDTH, SMALL_BUTTON_HEIGHT);
  DrawButtonBody(image, {12, 14, 164, 46}, 18, false);
  return image;
}

Image MakeLargePanel() {
  Image image(LARGE_PANEL_WIDTH, LARGE_PANEL_HEIGHT);
  const auto body = RoundedBox(-30, 46, 360, 318, 16);
  DrawPanelPlate(image, body, 21);
  // Caption baseline 90 at x 55; content from y 100.
  DrawCaptionedWell(image, {36, 66, 354, 312}, 96, 44);
  DrawRivetRow(image, 12, 348, 57, 9);
  DrawRivetRow(image, 22, 30, 140, 2);
  DrawRivetRow(image, 22, 30, 270, 2);
  return image;
}

Image MakeMenuPanel() {
  Image image(MENU_PANEL_WIDTH, MENU_PANEL_HEIGHT);
  const auto body = RoundedBox(4, 38, 280, 331, 16);
  DrawPanelPlate(image, body, 31);
  // Heading baseline 80, then the three tabs down to baseline 140.
  DrawCaptionedWell(image, {10, 58, 202, 150}, 85, 0);
  // A striped rail along the screen edge and the emblem under the tabs.
  DrawHazardStripes(image, RoundedBox(210, 62, 232, 318, 3), 14);
  DrawWell(image, {10, 158, 202, 318});
  DrawEmblem(image, 106, 238, 1.3f);
  DrawRivetRow(image, 22, 226, 49, 7);
  return image;
}

Image MakeProfileListFace() {
  Image image(LIST_FACE_SIZE, LIST_FACE_SIZE);
  const auto body = RoundedBox(-30, 46, 348, 349, 16);
  DrawPanelPlate(image, body, 41);
  // Caption baseline 90; rows from baseline 113 in x 56-337, y 96-305.
  DrawCaptionedWell(image, {36, 66, 342, 312}, 95, 44);
  // Scroll gutter for the arrows the list shows when it is long.
  FillShape(image, RoundedBox(307, 104, 333, 306, 4), Rgb8(28, 31, 24));
  // Two slots for the "new" and "delete" labels along the bottom edge.
  DrawRecess(image, RoundedBox(46, 324, 198, 348, 5), Rgb8(24, 26, 20), 3);
  DrawRecess(image, RoundedBox(216, 324, 344, 348, 5), Rgb8(24, 26, 20), 3);
  DrawRivetRow(image, 12, 336, 57, 9);
  return image;
}

Image MakeTitleBanner(const ArtFonts& fonts, const std::string& title) {
  // Drawn without blending, so every pixel is opaque.
  Image image(BANNER_WIDTH, BANNER_HEIGHT, Rgb8(20, 22, 18));
  const auto body = RoundedBox(0, 0, BANNER_WIDTH, BANNER_HEIGHT, 6);
  DrawPlate(image, body, palette::OLIVE_DRAB, 6, 51);
  DrawRecess(image, RoundedBox(14, 10, BANNER_WIDTH - 14, 62, 6), Rgb8(22, 22, 16), 4);
  // The winner heading is printed by the game at the bottom middle.
  DrawRecess(image, RoundedBox(140, 68, 280, 94, 5), Rgb8(18, 20, 16), 3);
  for (float x : {8.0f, BANNER_WIDTH - 8.0f}) {
    DrawRivet(image, x, 8, 3);
    DrawRivet(image, x, BANNER_HEIGHT - 8, 3);
  }
  DrawLettering(image, fonts.bold, title, BANNER_WIDTH / 2.0f, 50,
                {.size = 36, .tracking = 4, .outline = 1.5f, .top = Rgb8(255, 230, 130), .bottom = Rgb8(200, 110, 20)});
  const Image trophy = fonts.emoji.RenderColourGlyph(U'\U0001F3C6');
  if (trophy.width > 0) {
    const float scale = 46.0f / trophy.height;
    DrawImage(image, trophy, 30, 13, scale);
    DrawImage(image, trophy, BANNER_WIDTH - 30 - trophy.width * scale, 13, scale);
  }
  return image;
}

}  // namespace datagen
