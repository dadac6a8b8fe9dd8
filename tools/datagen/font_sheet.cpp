// The glyph sheet of the game's bitmap font: a 16 x 16 grid, small set in cells 0-95, large set in 128-223.
#include "font_sheet.h"

namespace datagen {
namespace {

constexpr int kGridCells = 16;
constexpr int kCellPixels = 16;
constexpr int kSheetPixels = kGridCells * kCellPixels;
constexpr int kFirstCharacter = 32;
constexpr int kCharacterCount = 96;
constexpr int kLargeSetFirstCell = 128;

// The game advances 14 of the cell's 16 units per glyph, so ink is centred in the first 14 columns;
// the outermost rows and columns stay empty so filtering never pulls in a neighbouring cell.
constexpr float kInkCentreX = 7.0f;
constexpr int kMaxInkWidth = 13;
constexpr int kBaselineRow = 12;
constexpr float kEmPixels = 14.0f;
// Every glyph gets the same 14-unit slot, far wider than a text face's letters: widening them keeps
// words from looking letter-spaced.
constexpr float kWidening = 1.3f;

void PlaceGlyph(Image& sheet, const TypeFace& face, char32_t code, int cell) {
  GlyphMask glyph = face.RenderGlyph(code, kEmPixels, kWidening);
  if (glyph.width > kMaxInkWidth) {
    glyph = face.RenderGlyph(code, kEmPixels, kWidening * static_cast<float>(kMaxInkWidth) / glyph.width);
  }
  const int cellLeft = (cell % kGridCells) * kCellPixels;
  const int cellTop = (cell / kGridCells) * kCellPixels;
  const int inkLeft = static_cast<int>(std::lround(kInkCentreX - glyph.width / 2.0f));
  const int inkTop = kBaselineRow - glyph.top;
  for (int gy = 0; gy < glyph.height; ++gy) {
    for (int gx = 0; gx < glyph.width; ++gx) {
      const int x = inkLeft + gx, y = inkTop + gy;
      if (x < 0 || y < 1 || x >= kCellPixels - 1 || y >= kCellPixels - 1) {
        continue;
      }
      sheet.At(cellLeft + x, cellTop + y).a = glyph.coverage[static_cast<size_t>(gy) * glyph.width + gx];
    }
  }
}

}  // namespace

Image MakeFontSheet(const TypeFace& face) {
  // White everywhere; the coverage lives in alpha so the caller's colour tints the text.
  Image sheet(kSheetPixels, kSheetPixels, Rgba{1, 1, 1, 0});
  // Code 127 is a control character; its cell stays empty rather than showing a missing-glyph box.
  for (int k = 0; k < kCharacterCount - 1; ++k) {
    const char32_t code = static_cast<char32_t>(kFirstCharacter + k);
    PlaceGlyph(sheet, face, code, k);
    PlaceGlyph(sheet, face, code, kLargeSetFirstCell + k);
  }
  return sheet;
}

}  // namespace datagen
