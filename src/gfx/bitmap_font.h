// Text in two glyph sets from the font picture, one display list per glyph cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/colour.h"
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

// How far right of its start a text's glyphs reach on the screen: the advances of all but the last glyph, then its
// whole width.
float TextWidth(const char* text, uint8_t set);

// A text as PrintText or PrintCentered placed it.
struct PlacedText {
  float left;
  int32_t baseline;
  std::string text;
  uint8_t set;
};

namespace bitmap_font_test {
// Every text PrintText and PrintCentered draw from now on is added to `log`; null stops it.
void RecordTexts(std::vector<PlacedText>* log);
}  // namespace bitmap_font_test

// Texts drawn together: one state set-up and one vertex-array draw for all their glyphs, each text in its own colour,
// with the same pixels as PrintCentered would give for each text in turn. The glyph-list path stays as the reference
// the batch is checked against.
enum TextBatchPath : int32_t {
  TEXT_BATCH_ONE_DRAW = 0,
  TEXT_BATCH_GLYPH_LISTS = 1,  // each text through PrintCentered
};

constexpr int32_t TEXT_BATCH_PATH_AT_START = TEXT_BATCH_ONE_DRAW;
extern int32_t gTextBatchPath;

class TextBatch {
 public:
  void AddCentered(int32_t x, int32_t y, int32_t width, const char* text, uint8_t set, const Colour& colour);
  // Draws every text added and empties the batch. Afterwards, as after PrintCentered, blending is off, the font's
  // texture is bound and the last text's colour is current.
  void Draw();

 private:
  struct Text {
    GLfloat x;
    int32_t y;
    std::vector<uint8_t> glyphs;  // each character already inside its glyph set
    uint8_t set;
    Colour colour;
  };
  struct Vertex {
    GLfloat s, t;
    GLubyte colour[4];
    GLfloat x, y;
  };

  void DrawWithGlyphLists() const;
  void DrawInOneCall();

  std::vector<Text> texts_;
  std::vector<Vertex> vertices_;
};
