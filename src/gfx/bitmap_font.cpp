// Bitmap font: one display list per glyph cell, text drawn with one list call in its own y-up projection, and batches
// of texts drawn with one vertex-array call that give the same pixels.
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

// The first glyph's left edge of a centred text; the per-character width stands in for the true advance.
GLfloat CentredStart(int32_t x, int32_t width, int32_t length, const GlyphSetLayout& layout) {
  return static_cast<GLfloat>(x + (width - length * layout.centringAdvance) / 2);
}

// Texture coordinates of one glyph cell: the s span, and t from the glyph's bottom to just under the row above.
struct CellSpan {
  float left, right, lower, upper;
};

CellSpan CellSpanOf(int32_t cell) {
  const float left = static_cast<float>(cell % GRID_SIDE) * CELL_SPAN;
  const float rowTop = 1.0f - static_cast<float>(cell / GRID_SIDE) * CELL_SPAN;
  return {left, left + CELL_SPAN, rowTop - CELL_SPAN, rowTop - CELL_TOP_INSET};
}

// Text is placed on the whole virtual screen with y up, whatever the scene's matrices: the glyph lists in the screen's
// projection, a batch with its corners already in clip coordinates.
enum class TextSpace { Screen, Clip };

void BeginText(TextSpace space) {
  glEnable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, ImageTexture(IMG_FONT));
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  if (space == TextSpace::Screen) glOrtho(0, VIRTUAL_SCREEN_WIDTH, 0, VIRTUAL_SCREEN_HEIGHT, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

void EndText() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glDisable(GL_BLEND);
}

GLfloat BaseLine(int32_t y) { return static_cast<GLfloat>(VIRTUAL_SCREEN_HEIGHT - y); }

std::vector<PlacedText>* gTextLog = nullptr;

void DrawGlyphs(GLfloat x, int32_t y, const uint8_t* codes, int32_t length, const GlyphSetLayout& layout) {
  if (gTextLog != nullptr) {
    const uint8_t set = &layout == &SMALL_SET ? GLYPH_SET_SMALL : GLYPH_SET_LARGE;
    gTextLog->push_back({x, y, std::string(codes, codes + length), set});
  }
  BeginText(TextSpace::Screen);
  glTranslatef(x, BaseLine(y), 0);
  glListBase(gBitmapFont.listBase + static_cast<GLuint>(layout.listOffset));
  glScalef(layout.scale, layout.scale, 1);
  glCallLists(length, GL_UNSIGNED_BYTE, codes);
  EndText();
}

}  // namespace

void BuildFont() {
  gBitmapFont.listBase = glGenLists(FONT_GLYPH_CELLS);
  glBindTexture(GL_TEXTURE_2D, ImageTexture(IMG_FONT));
  for (int32_t cell = 0; cell < FONT_GLYPH_CELLS; ++cell) {
    const CellSpan span = CellSpanOf(cell);
    glNewList(gBitmapFont.listBase + cell, GL_COMPILE);
    glBegin(GL_QUADS);
    glTexCoord2f(span.left, span.lower);
    glVertex2f(0, 0);
    glTexCoord2f(span.right, span.lower);
    glVertex2f(GLYPH_SIZE, 0);
    glTexCoord2f(span.right, span.upper);
    glVertex2f(GLYPH_SIZE, GLYPH_SIZE);
    glTexCoord2f(span.left, span.upper);
    glVertex2f(0, GLYPH_SIZE);
    glEnd();
    glTranslatef(GLYPH_ADVANCE, 0, 0);
    glEndList();
  }
}

void DeleteFont() { glDeleteLists(gBitmapFont.listBase, FONT_GLYPH_CELLS); }

float TextWidth(const char* text, uint8_t set) {
  const GlyphString glyphs = ToGlyphString(text);
  if (glyphs.length == 0) return 0;
  const GlyphSetLayout& layout = LayoutOf(set);
  return ((glyphs.length - 1) * GLYPH_ADVANCE + GLYPH_SIZE) * layout.scale;
}

void bitmap_font_test::RecordTexts(std::vector<PlacedText>* log) { gTextLog = log; }

void PrintText(int32_t x, int32_t y, const char* text, uint8_t set) {
  const GlyphString glyphs = ToGlyphString(text);
  DrawGlyphs(static_cast<GLfloat>(x), y, glyphs.codes, glyphs.length, LayoutOf(set));
}

void PrintCentered(int32_t x, int32_t y, int32_t width, const char* text, uint8_t set) {
  const GlyphString glyphs = ToGlyphString(text);
  const GlyphSetLayout& layout = LayoutOf(set);
  DrawGlyphs(CentredStart(x, width, glyphs.length, layout), y, glyphs.codes, glyphs.length, layout);
}

int32_t gTextBatchPath = TEXT_BATCH_PATH_AT_START;

void TextBatch::AddCentered(int32_t x, int32_t y, int32_t width, const char* text, uint8_t set, const Colour& colour) {
  const GlyphString glyphs = ToGlyphString(text);
  const GlyphSetLayout& layout = LayoutOf(set);
  texts_.push_back({CentredStart(x, width, glyphs.length, layout), y,
                    std::vector<uint8_t>(glyphs.codes, glyphs.codes + glyphs.length), set, colour});
}

void TextBatch::Draw() {
  if (texts_.empty()) return;
  if (gTextBatchPath == TEXT_BATCH_GLYPH_LISTS) {
    DrawWithGlyphLists();
  } else {
    DrawInOneCall();
  }
  SetColour(texts_.back().colour);
  texts_.clear();
}

void TextBatch::DrawWithGlyphLists() const {
  for (const Text& text : texts_) {
    SetColour(text.colour);
    DrawGlyphs(text.x, text.y, text.glyphs.data(), static_cast<int32_t>(text.glyphs.size()), LayoutOf(text.set));
  }
}

// The corners the glyph lists give, computed as the GL computes them in single precision: the screen projection times
// the model-view matrix, which each list call moves on by one advance, applied to the glyph quad. Every product and
// sum below is one rounding step of that computation (multiplying by the glyph size, a power of two, rounds nothing),
// so the batch's corners are the very same floats and the pixels are the same.
void TextBatch::DrawInOneCall() {
  const GLfloat projectX = 2.0f / static_cast<GLfloat>(VIRTUAL_SCREEN_WIDTH);
  const GLfloat projectY = 2.0f / static_cast<GLfloat>(VIRTUAL_SCREEN_HEIGHT);
  constexpr GLfloat PROJECTION_OFFSET = -1;
  vertices_.clear();
  for (const Text& text : texts_) {
    const GlyphSetLayout& layout = LayoutOf(text.set);
    const GLfloat advance = layout.scale * GLYPH_ADVANCE;
    const GLfloat width = GLYPH_SIZE * (projectX * layout.scale);
    const GLfloat height = GLYPH_SIZE * (projectY * layout.scale);
    const GLfloat baseLine = projectY * BaseLine(text.y);
    const GLfloat bottom = baseLine + PROJECTION_OFFSET;
    const GLfloat top = height + bottom;
    const Colour& c = text.colour;
    GLfloat origin = text.x;  // the model-view matrix's x translation
    for (const uint8_t code : text.glyphs) {
      const CellSpan span = CellSpanOf(code + layout.listOffset);
      const GLfloat projected = projectX * origin;
      const GLfloat left = projected + PROJECTION_OFFSET;
      const GLfloat right = width + left;
      vertices_.push_back({span.left, span.lower, {c.red, c.green, c.blue, 255}, left, bottom});
      vertices_.push_back({span.right, span.lower, {c.red, c.green, c.blue, 255}, right, bottom});
      vertices_.push_back({span.right, span.upper, {c.red, c.green, c.blue, 255}, right, top});
      vertices_.push_back({span.left, span.upper, {c.red, c.green, c.blue, 255}, left, top});
      origin = advance + origin;
    }
  }
  BeginText(TextSpace::Clip);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  constexpr GLsizei STRIDE = sizeof(Vertex);
  glTexCoordPointer(2, GL_FLOAT, STRIDE, &vertices_[0].s);
  glColorPointer(4, GL_UNSIGNED_BYTE, STRIDE, vertices_[0].colour);
  glVertexPointer(2, GL_FLOAT, STRIDE, &vertices_[0].x);
  glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(vertices_.size()));
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  EndText();
}
