// Headline lettering painted into pictures: a vertical colour gradient, a dark outline and a drop shadow.
#pragma once

#include <string>

#include "fonts.h"
#include "image.h"

namespace datagen {

struct Lettering {
  float size = 32;
  float tracking = 0;
  float outline = 0;  // pixels of dark rim around the letters
  Rgba top;
  Rgba bottom;
};

// Draws `text` with its baseline at `baseline`, centred on `centreX`.
void DrawLettering(Image& image, const TypeFace& face, const std::string& text, float centreX, float baseline,
                   const Lettering& style);

}  // namespace datagen
