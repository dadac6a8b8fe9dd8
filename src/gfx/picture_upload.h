// Turns a decoded picture into a texture of the current rendering context.
#pragma once

#include "gfx/tga_image.h"

// Generates the picture's texture name into the record, with linear filters and its mipmap levels, and leaves the
// texture bound. The rows are read packed, as the reader stores them.
void UploadPicture(TgaImage& image);
