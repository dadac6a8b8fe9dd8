// Fills a freshly allocated map and grows the rock bands; the draw order here decides every map a seed yields.
#include "match/terrain_fill.h"

#include <algorithm>

#include "match/cell_paint.h"
#include "match/match.h"

namespace {
constexpr int32_t LEFT_BAND_START = 30;
constexpr int32_t OTHER_BAND_START = 10;
constexpr uint32_t BAND_WANDER_SPAN = 5;  // each line adds 0..4 and takes 0..4

template <typename CellAt>
void GrowBand(int32_t lines, int32_t thickness, int32_t limit, LocalRandom& random, CellAt cellAt) {
  for (int32_t i = 0; i < lines; ++i) {
    const int32_t grow = random.Range(0, BAND_WANDER_SPAN);
    const int32_t shrink = random.Range(0, BAND_WANDER_SPAN);
    thickness = std::clamp(thickness + grow - shrink, 0, limit);
    for (int32_t j = 0; j < thickness; ++j) PaintRock(cellAt(i, j), random);
  }
}
}  // namespace

void FillTerrain(Match& match) {
  const int32_t cols = match.mapCols;
  const int32_t rows = match.mapRows;
  const int32_t borderCols = match.viewCols / 2;
  const int32_t borderRows = match.viewRows / 2;
  LocalRandom random;
  for (int32_t x = 0; x < cols; ++x) {
    Cell* column = match.cells[x];
    if (x < borderCols || x >= cols - borderCols) {
      for (int32_t y = 0; y < rows; ++y) PaintRock(column[y], random);
      continue;
    }
    int32_t y = 0;
    for (; y < borderRows; ++y) PaintRock(column[y], random);
    for (; y < rows - borderRows; ++y) PaintDirt(column[y], random);
    for (; y < rows; ++y) PaintRock(column[y], random);
  }
}

void GrowRockBands(Match& match) {
  Cell** cells = match.cells;
  const int32_t cx = match.viewCols / 2;
  const int32_t cy = match.viewRows / 2;
  const int32_t sideLines = match.mapRows - match.viewRows;
  const int32_t endLines = match.mapCols - match.viewCols;
  const int32_t right = match.mapCols - cx;
  const int32_t bottom = match.mapRows - cy;
  LocalRandom random;
  // The right and bottom bands start on the border's first line, so inside the play area they are one cell thinner.
  GrowBand(sideLines, LEFT_BAND_START, match.viewCols, random,
           [&](int32_t i, int32_t j) -> Cell& { return cells[cx + j][cy + i]; });
  GrowBand(sideLines, OTHER_BAND_START, match.viewCols, random,
           [&](int32_t i, int32_t j) -> Cell& { return cells[right - j][cy + i]; });
  GrowBand(endLines, OTHER_BAND_START, match.viewRows, random,
           [&](int32_t i, int32_t j) -> Cell& { return cells[cx + i][cy + j]; });
  GrowBand(endLines, OTHER_BAND_START, match.viewRows, random,
           [&](int32_t i, int32_t j) -> Cell& { return cells[cx + i][bottom - j]; });
}
