// The nine profile pictures: a colour emoji on a glowing round backdrop inside a metal frame.
#include <cmath>

#include "art.h"
#include "materials.h"

namespace datagen {
namespace {

constexpr int AVATAR_PIXELS = 128;

struct AvatarLook {
  char32_t emoji;
  Rgba glow;              // backdrop colour around the face
  char32_t capFrom = 0;  // a figure whose cap (the top of its glyph) is put on the face
};

constexpr char32_t POLICE_OFFICER = U'\U0001F46E';
// Share of a figure glyph's height taken by its cap, and how far the cap sits down on the face below.
constexpr float CAP_SHARE = 0.31f;
constexpr float CAP_DROP = 0.02f;

// The top rows of `figure`, faded out at the bottom so the cut does not show.
Image CapOf(const Image& figure) {
  const int rows = static_cast<int>(figure.height * CAP_SHARE);
  Image cap(figure.width, rows);
  for (int y = 0; y < rows; ++y) {
    const float fade = Clamp01((rows - 1 - y) / 3.0f);
    for (int x = 0; x < figure.width; ++x) {
      const Rgba p = figure.At(x, y);
      cap.At(x, y) = WithAlpha(p, p.a * fade);
    }
  }
  return cap;
}

AvatarLook LookOf(AvatarKind kind) {
  switch (kind) {
    case AvatarKind::Devil: return {U'\U0001F608', Rgb8(200, 40, 30)};
    case AvatarKind::Dragon: return {U'\U0001F409', Rgb8(220, 140, 30)};
    case AvatarKind::Girl: return {U'\U0001F467', Rgb8(220, 120, 170)};
    case AvatarKind::Hunter: return {U'\U0001F479', Rgb8(90, 150, 40)};
    case AvatarKind::Skeleton: return {U'\U0001F480', Rgb8(110, 120, 140)};
    case AvatarKind::Tiger: return {U'\U0001F42F', Rgb8(60, 140, 60)};
    case AvatarKind::Wolf: return {U'\U0001F43A', Rgb8(70, 100, 170)};
    case AvatarKind::RobotCop: return {U'\U0001F916', Rgb8(40, 90, 200), POLICE_OFFICER};
    case AvatarKind::Woman: return {U'\U0001F469', Rgb8(170, 80, 190)};
  }
  return {U'?', Rgb8(128, 128, 128)};
}

}  // namespace

Image MakeAvatar(const ArtFonts& fonts, AvatarKind kind) {
  // Opaque square: some screens draw the pictures without blending.
  const AvatarLook look = LookOf(kind);
  Image image(AVATAR_PIXELS, AVATAR_PIXELS);
  const float c = AVATAR_PIXELS / 2.0f;
  PaintAll(image, [&](float x, float y) {
    const float r = Length(x - c, y - c) / c;
    return Mix(Mix(look.glow, Rgba{1, 1, 1, 1}, 0.15f), Rgb8(16, 16, 14), SmoothStep(0.0f, 1.05f, r));
  });
  const auto frame = Subtract(RoundedBox(0, 0, AVATAR_PIXELS, AVATAR_PIXELS, 10),
                              RoundedBox(6, 6, AVATAR_PIXELS - 6, AVATAR_PIXELS - 6, 6));
  DrawPlate(image, frame, palette::GUNMETAL, 3, 81);

  const Image face = fonts.emoji.RenderColourGlyph(look.emoji);
  if (face.width > 0) {
    const float scale = 100.0f / std::max(face.width, face.height);
    const float left = c - face.width * scale / 2, top = c - face.height * scale / 2 + 2;
    Image shadow = face;
    for (Rgba& p : shadow.pixels) {
      p = WithAlpha(palette::SHADOW, p.a * 0.5f);
    }
    DrawImage(image, shadow, left + 3, top + 4, scale);
    DrawImage(image, face, left, top, scale);
    if (look.capFrom != 0) {
      const Image cap = CapOf(fonts.emoji.RenderColourGlyph(look.capFrom));
      if (cap.width > 0) {
        DrawImage(image, cap, left + 2, top + face.height * scale * CAP_DROP, scale);
      }
    }
  }
  return image;
}

}  // namespace datagen
