// Every picture the game shows, each made by one function from shapes, noise and fonts.
#pragma once

#include <string>

#include "fonts.h"
#include "image.h"

namespace datagen {

// Faces the art needs; all of them open or the generator gives up.
struct ArtFonts {
  const TypeFace& sans;
  const TypeFace& bold;
  const TypeFace& emoji;
};

enum class TankTeam { Red, Blue };

// Profile pictures in image-bank order, from IMG_AVATAR_FIRST.
enum class AvatarKind { Devil, Dragon, Girl, Hunter, Skeleton, Tiger, Wolf, RobotCop, Woman };

Image MakeMenuBackground(const ArtFonts& fonts, const std::string& tagline);
Image MakePlayBackground(const ArtFonts& fonts);
Image MakeSpareDesk();
Image MakeMatchDesk(const ArtFonts& fonts);

Image MakeMenuButton(bool selected);
Image MakeNetworkButton(bool selected);
Image MakeSmallButton();
Image MakeLargePanel();
Image MakeMenuPanel();
Image MakeProfileListFace();
Image MakeTitleBanner(const ArtFonts& fonts, const std::string& title);

Image MakeTank(TankTeam team);
Image MakeStar();
Image MakeRingFrame(int frame);  // 0..6
Image MakeAvatar(const ArtFonts& fonts, AvatarKind kind);

// The square desktop icon, `size` pixels wide.
Image MakeIcon(int size);

}  // namespace datagen
