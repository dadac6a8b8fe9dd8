// The glyph sheet of the game's bitmap font: a 16 x 16 grid, small set in cells 0-95, large set in 128-223.
#pragma once

#include "fonts.h"
#include "image.h"

namespace datagen {

Image MakeFontSheet(const TypeFace& face);

}  // namespace datagen
