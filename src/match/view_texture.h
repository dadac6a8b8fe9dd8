// The textured form of a view: a texture that wraps around and mirrors the part of the map the view shows, so that a
// frame sends only the texels whose colour changed.
#pragma once

#include <cstdint>

#include "match/changed_cells.h"

// A texel as uploaded: red, green and blue in the low three bytes (a Cell's layout), opaque alpha in the top one.
using Texel = uint32_t;
constexpr Texel OPAQUE_TEXEL = 0xFF000000u;

// What a view should show. Fill writes the wanted texels of one view column, rows firstRow to firstRow + count - 1 of
// the view, into `out`. The calls come column by column and, within a column, in row order, so a source may draw
// random numbers as it goes.
class TexelSource {
 public:
  virtual void Fill(int32_t column, int32_t firstRow, int32_t count, Texel* out) const = 0;

 protected:
  ~TexelSource() = default;
};

// Brings view `view`'s texture up to date with the viewCols x viewRows texels of `source` for the view whose top-left
// cell is map column mapCol, row mapRow, then draws it as one quad of cellSize units per texel at the current
// model-view origin, with nearest sampling. Texturing is off afterwards and the colour of the last texel is current.
// `changed` holds the map cells whose texels may differ from what the same source gave at the view's last draw, or is
// null for a source that may differ anywhere (the static), which compares and refills every texel.
void DrawViewTexels(int32_t view, int32_t mapCol, int32_t mapRow, const TexelSource& source, const CellBox* changed);

// Deletes the views' textures of the current rendering context and frees their column buffer; the next draw makes new
// ones.
void DeleteViewTextures();
