// The top-down tank, drawn at any size and angle: for the tank sprites and for the menu art.
#pragma once

#include "art.h"
#include "image.h"

namespace datagen {

struct Livery {
  Rgba hull;
  Rgba turret;
  Rgba stripe;
};

Livery TankLivery(TankTeam team);

// Centre (cx, cy); `scale` 1 is a 64-pixel tank; `angle` in radians turns it clockwise on the y-down picture
// from its rest pose, in which the barrel points to the left.
void DrawTopDownTank(Image& image, float cx, float cy, float scale, const Livery& livery, float angle = 0.0f);

}  // namespace datagen
