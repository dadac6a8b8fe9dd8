// The glyph sheet of the game's bitmap font: a 16 x 16 grid, small set in cells 0-95, large set in 128-223.
#include "font_sheet.h"

namespace datagen {
namespace {

constexpr int GRID_CELLS = 16;
constexpr int CELL_PIXELS = 16;
constexpr int SHEET_PIXELS = GRID_CELLS * CELL_PIXELS;
constexpr int FIRST_CHARACTER = 32;
constexpr int CHARACTER_COUNT = 96;
constexpr int LARGE_SET_FIRST_CELL = 128;

// The game advances 14 of the cell's 16 units per glyph, so ink is centred in the first 14 columns;
// the outermost rows and columns stay empty so filtering never pulls in a neighbouring cell.
constexpr float INK_CENTRE_X = 7.0f;
constexpr int MAX_INK_WIDTH = 13;
constexpr int BASELINE_ROW = 12;
constexpr float EM_PIXELS = 14.0f;
// Every glyph gets the same 14-unit slot, far wider than a text face's letters: widening them keeps
// words from looking letter-spaced.
constexpr float WIDENING = 1.3f;

void PlaceGlyph(Image& sheet, const TypeFace& face, char32_t code, int cell) {
  GlyphMask glyph = face.RenderGlyph(code, EM_PIXELS, WIDENING);
  if (glyph.width > MAX_INK_WIDTH) {
    glyph = face.RenderGlyph(code, EM_PIXELS, WIDENING * static_cast<float>(MAX_INK_WIDTH) / glyph.width);
  }
  const int cellLeft = (cell % GRID_CELLS) * CELL_PIXELS;
  const int cellTop = (cell / GRID_CELLS) * CELL_PIXELS;
  const int inkLeft = static_cast<int>(std::lround(INK_CENTRE_X - glyph.width / 2.0f));
  const int inkTop = BASELINE_ROW - glyph.top;
  for (int gy = 0; gy < glyph.height; ++gy) {
    for (int gx = 0; gx < glyph.width; ++gx) {
      const int x = inkLeft + gx, y = inkTop + gy;
      if (x < 0 || y < 1 || x >= CELL_PIXELS - 1 || y >= CELL_PIXELS - 1) {
        continue;
      }
      sheet.At(cellLeft + x, cellTop + y).a = glyph.coverage[static_cast<size_t>(gy) * glyph.width + gx];
    }
  }
}

}  // namespace

Image MakeFontSheet(const TypeFace& face) {
  // White everywhere; the coverage lives in alpha so the caller's colour tints the text.
  Image sheet(SHEET_PIXELS, SHEET_PIXELS, Rgba{1, 1, 1, 0});
  // Code 127 is a control character; its cell stays empty rather than showing a missing-glyph box.
  for (int k = 0; k < CHARACTER_COUNT - 1; ++k) {
    const char32_t code = static_cast<char32_t>(FIRST_CHARACTER + k);
    PlaceGlyph(sheet, face, code, k);
    PlaceGlyph(sheet, face, code, LARGE_SET_FIRST_CELL + k);
  }
  return sheet;
}

}  // namespace datagen
