// The terrain layer of one view, one square of cellSize units per cell, drawn in two ways that give the same pixels.
#pragma once

#include <cstdint>

// The textured path keeps the view's cells in a texture and draws one quad; the per-cell path draws one rectangle per
// cell and is kept as the reference the textured one is checked against.
enum ViewCellsPath : int32_t {
  VIEW_CELLS_TEXTURED = 0,
  VIEW_CELLS_PER_CELL = 1,
};

constexpr int32_t VIEW_CELLS_PATH_AT_START = VIEW_CELLS_TEXTURED;
extern int32_t gViewCellsPath;

// Both draw Match.viewCols x Match.viewRows cells at the current model-view origin with texturing off, and leave
// texturing off and the colour of the last cell current.
// The terrain from map column firstCol and row firstRow on.
void DrawViewTerrain(int32_t view, int32_t firstCol, int32_t firstRow);
// Static: one grey of 0 to 249 per cell, drawn from the shared generator column by column.
void DrawViewNoise(int32_t view);
