// TGA reader (stub until the graphics module lands).
#include "gfx/tga_image.h"

bool LoadTga(TgaImage&, const char*) { return false; }
