// Bitmap font (stub until the graphics module lands).
#include "gfx/bitmap_font.h"

BitmapFont gBitmapFont;

void BuildFont() {}
void DeleteFont() {}
void PrintText(int32_t, int32_t, const char*, uint8_t) {}
void PrintCentered(int32_t, int32_t, int32_t, const char*, uint8_t) {}
