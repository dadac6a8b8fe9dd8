// A view's cells drawn per cell, or through the view's texture as one quad.
#include "match/view_cells.h"

#include <bit>
#include <cstring>

#include "app/random.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "match/match.h"
#include "match/view_texture.h"

int32_t gViewCellsPath = VIEW_CELLS_PATH_AT_START;

namespace {

constexpr int32_t NOISE_GREYS = 250;

void DrawCellRect(int32_t column, int32_t row, GLubyte red, GLubyte green, GLubyte blue) {
  const int32_t size = gMatch.cellSize;
  SetColour({red, green, blue});
  glRecti(size * column, size * row, size * (column + 1), size * (row + 1));
}

GLubyte NoiseGrey() { return static_cast<GLubyte>(DrawRandom() % NOISE_GREYS); }

Texel OpaqueTexel(const Cell& cell) {
  static_assert(std::endian::native == std::endian::little, "a Cell's fourth byte is the top of a little-endian word");
  Texel texel;
  std::memcpy(&texel, &cell, sizeof texel);
  return texel | OPAQUE_TEXEL;
}

// Whole words at a time: the cell's fourth byte is its kind and the texel's is alpha. The inner loop has a fixed
// count and the two arrays cannot overlap, so the compiler turns it into vector instructions even at -O2.
void CopyOpaque(const Cell* __restrict cells, int32_t count, Texel* __restrict out) {
  constexpr int32_t BLOCK = 8;
  int32_t i = 0;
  for (; i + BLOCK <= count; i += BLOCK) {
    for (int32_t k = 0; k < BLOCK; ++k) out[i + k] = OpaqueTexel(cells[i + k]);
  }
  for (; i < count; ++i) out[i] = OpaqueTexel(cells[i]);
}

// The map from column firstCol and row firstRow on.
class TerrainTexels final : public TexelSource {
 public:
  TerrainTexels(int32_t firstCol, int32_t firstRow) : firstCol_(firstCol), firstRow_(firstRow) {}

  void Fill(int32_t column, int32_t firstRow, int32_t count, Texel* out) const override {
    CopyOpaque(gMatch.cells[firstCol_ + column] + firstRow_ + firstRow, count, out);
  }

 private:
  int32_t firstCol_;
  int32_t firstRow_;
};

// One grey of 0 to 249 per cell, from the shared generator in the order the cells are asked for.
class NoiseTexels final : public TexelSource {
 public:
  void Fill(int32_t, int32_t, int32_t count, Texel* out) const override {
    for (int32_t i = 0; i < count; ++i) {
      const Texel grey = NoiseGrey();
      out[i] = grey | grey << 8 | grey << 16 | OPAQUE_TEXEL;
    }
  }
};

}  // namespace

void DrawViewTerrain(int32_t view, int32_t firstCol, int32_t firstRow) {
  if (gViewCellsPath == VIEW_CELLS_TEXTURED) {
    const CellBox changed = TakeChangedCells(view);
    DrawViewTexels(view, firstCol, firstRow, TerrainTexels(firstCol, firstRow), &changed);
    return;
  }
  for (int32_t column = 0; column < gMatch.viewCols; ++column) {
    const Cell* cells = gMatch.cells[firstCol + column] + firstRow;
    for (int32_t row = 0; row < gMatch.viewRows; ++row) {
      DrawCellRect(column, row, cells[row].red, cells[row].green, cells[row].blue);
    }
  }
}

// The static has no place on the map; it takes the texture's first texels.
void DrawViewNoise(int32_t view) {
  if (gViewCellsPath == VIEW_CELLS_TEXTURED) {
    DrawViewTexels(view, 0, 0, NoiseTexels(), nullptr);
    return;
  }
  for (int32_t column = 0; column < gMatch.viewCols; ++column) {
    for (int32_t row = 0; row < gMatch.viewRows; ++row) {
      const GLubyte grey = NoiseGrey();
      DrawCellRect(column, row, grey, grey, grey);
    }
  }
}
