// Bitmap font: one display list per glyph cell, and text drawn with one list call in its own y-up projection.
#include "gfx/bitmap_font.h"

#include <cstring>

#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"

BitmapFont gBitmapFont;

namespace {

constexpr int32_t GRID_SIDE = 16;
constexpr float CELL_SPAN = 1.0f / GRID_SIDE;
constexpr float CELL_TOP_INSET = 0.001f;  // keeps the row above from bleeding into a glyph
constexpr GLfloat GLYPH_SIZE = 16;
constexpr GLfloat GLYPH_ADVANCE = 14;  // neighbouring glyphs overlap by 2 units

constexpr uint8_t FIRST_CHAR = 32;
constexpr uint8_t LAST_CHAR = 127;
constexpr uint8_t REPLACEMENT_CHAR = ' ';

struct GlyphSetLayout {
  int32_t listOffset;  // added to the list base so that a character code selects its cell
  GLfloat scale;
  int32_t centringAdvance;  // per-character width used to centre text
};

constexpr GlyphSetLayout SMALL_SET = {-FIRST_CHAR, 0.7f, 10};  // cells 0 to 95
constexpr GlyphSetLayout LARGE_SET = {96, 0.8f, 11};           // cells 128 to 223

const GlyphSetLayout& LayoutOf(uint8_t set) { return set == GLYPH_SET_SMALL ? SMALL_SET : LARGE_SET; }

// The drawable form of a text: cut to the longest text and with every character outside both glyph sets replaced,
// so no list outside the font's 256 is ever called.
struct GlyphString {
  uint8_t codes[MAX_TEXT_LENGTH];
  int32_t length = 0;
};

GlyphString ToGlyphString(const char* text) {
  GlyphString glyphs;
  if (!text) return glyphs;
  glyphs.length = static_cast<int32_t>(strnlen(text, MAX_TEXT_LENGTH));
  for (int32_t i = 0; i < glyphs.length; ++i) {
    const uint8_t code = static_cast<uint8_t>(text[i]);
    glyphs.codes[i] = code >= FIRST_CHAR && code <= LAST_CHAR ? code : REPLACEMENT_CHAR;
  }
  return glyphs;
}

void DrawGlyphs(GLfloat x, int32_t y, const GlyphString& glyphs, const GlyphSetLayout& layout) {
  glEnable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, ImageTexture(IMG_FONT));
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, VIRTUAL_SCREEN_WIDTH, 0, VIRTUAL_SCREEN_HEIGHT, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(x, static_cast<GLfloat>(VIRTUAL_SCREEN_HEIGHT - y), 0);
  glListBase(gBitmapFont.listBase + static_cast<GLuint>(layout.listOffset));
  glScalef(layout.scale, layout.scale, 1);
  glCallLists(glyphs.length, GL_UNSIGNED_BYTE, glyphs.codes);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glDisable(GL_BLEND);
}

}  // namespace

void BuildFont() {
  gBitmapFont.listBase = glGenLists(FONT_GLYPH_CELLS);
  glBindTexture(GL_TEXTURE_2D, ImageTexture(IMG_FONT));
  for (int32_t cell = 0; cell < FONT_GLYPH_CELLS; ++cell) {
    const float left = static_cast<float>(cell % GRID_SIDE) * CELL_SPAN;
    const float right = left + CELL_SPAN;
    const float rowTop = 1.0f - static_cast<float>(cell / GRID_SIDE) * CELL_SPAN;
    const float lower = rowTop - CELL_SPAN;
    const float upper = rowTop - CELL_TOP_INSET;
    glNewList(gBitmapFont.listBase + cell, GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2f(left, lower);
    glVertex2f(0, 0);
    glTexCoord2f(right, lower);
    glVertex2f(GLYPH_SIZE, 0);
    glTexCoord2f(right, upper);
    glVertex2f(GLYPH_SIZE, GLYPH_SIZE);
    glTexCoord2f(left, upper);
    glVertex2f(0, GLYPH_SIZE);
    glEnd();
    glTranslatef(GLYPH_ADVANCE, 0, 0);
    glEndList();
  }
}

void DeleteFont() { glDeleteLists(gBitmapFont.listBase, FONT_GLYPH_CELLS); }

void PrintText(int32_t x, int32_t y, const char* text, uint8_t set) {
  DrawGlyphs(static_cast<GLfloat>(x), y, ToGlyphString(text), LayoutOf(set));
}

void PrintCentered(int32_t x, int32_t y, int32_t width, const char* text, uint8_t set) {
  const GlyphString glyphs = ToGlyphString(text);
  const GlyphSetLayout& layout = LayoutOf(set);
  const int32_t shift = (width - glyphs.length * layout.centringAdvance) / 2;
  DrawGlyphs(static_cast<GLfloat>(x + shift), y, glyphs, layout);
}
