// Text in two glyph sets from the font picture, one display list per glyph cell.
#pragma once

#include <cstdint>

#include "gfx/gl.h"

enum GlyphSet : uint8_t {
  GLYPH_SET_SMALL = 0,
  GLYPH_SET_LARGE = 1,
};

struct BitmapFont {
  GLuint listBase = 0;
};

extern BitmapFont gBitmapFont;

void BuildFont();
void DeleteFont();

// (x, y) is the lower-left corner of the first glyph in virtual-screen coordinates; the caller sets the colour.
void PrintText(int32_t x, int32_t y, const char* text, uint8_t set);
void PrintCentered(int32_t x, int32_t y, int32_t width, const char* text, uint8_t set);
