// Text in two glyph sets from the font picture, one display list per glyph cell.
#pragma once

#include <cstdint>

#include "gfx/gl.h"

enum GlyphSet : uint8_t {
  GLYPH_SET_SMALL = 0,
  GLYPH_SET_LARGE = 1,  // any non-zero value
};

constexpr int32_t FONT_GLYPH_CELLS = 256;  // a 16 x 16 grid on the font picture
constexpr int32_t MAX_TEXT_LENGTH = 127;   // longer texts are cut here

struct BitmapFont {
  GLuint listBase = 0;
};

extern BitmapFont gBitmapFont;

void BuildFont();
void DeleteFont();

// (x, y) is the lower-left corner of the first glyph in virtual-screen coordinates; the caller sets the colour.
// Characters outside 32 to 127 draw as a space.
void PrintText(int32_t x, int32_t y, const char* text, uint8_t set);
void PrintCentered(int32_t x, int32_t y, int32_t width, const char* text, uint8_t set);
