// Sharp scaling in one pass: what enlarging the picture by a whole factor without blending, then linearly to the
// window's size, gives, worked out per window pixel by a fragment program instead of through a second picture in
// between. At a factor of 1 it is plain linear (smooth) scaling.
#pragma once

#include "platform/sdl/picture_layout.h"

namespace platform {

struct SharpProgram {
  unsigned program = 0;
  bool tried = false;  // made once per context; program stays 0 when the context cannot run it
  int texelAt = -1;  // where the program takes its uniforms
  int factorAt = -1;
  int unblendedAt = -1;
};

// Draws the picture texture (of the picture's size) into the bound framebuffer at the placement (GL's rectangle, from
// the bottom), enlarged by `factor` without blending and linearly from there. The GL state is left as it was, but for
// the picture texture's filters, which each draw sets. False when the context cannot run the program, with nothing
// drawn.
bool DrawSharp(SharpProgram& sharp, unsigned pictureTexture, Extent picture, int factor, int x, int y, int width,
               int height);

}  // namespace platform
