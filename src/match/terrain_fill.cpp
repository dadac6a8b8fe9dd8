// Fills a freshly allocated map and grows the rock bands; the draw order here decides every map a seed yields.
#include "match/terrain_fill.h"

#include <algorithm>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "app/random.h"
#include "match/cell_paint.h"
#include "match/match.h"

namespace {
constexpr int32_t LEFT_BAND_START = 30;
constexpr int32_t OTHER_BAND_START = 10;
constexpr uint32_t BAND_WANDER_SPAN = 5;  // each line adds 0..4 and takes 0..4

template <typename CellAt>
void GrowBand(int32_t lines, int32_t thickness, int32_t limit, RandomStream& random, CellAt cellAt) {
  for (int32_t i = 0; i < lines; ++i) {
    const int32_t grow = random.Range(0, BAND_WANDER_SPAN);
    const int32_t shrink = random.Range(0, BAND_WANDER_SPAN);
    thickness = std::clamp(thickness + grow - shrink, 0, limit);
    for (int32_t j = 0; j < thickness; ++j) PaintRock(cellAt(i, j), random);
  }
}
}  // namespace

namespace {
constexpr int32_t MAX_FILL_CHUNKS = 8;
constexpr int64_t CELLS_PER_FILL_CHUNK = 1 << 18;  // below this a thread costs more than it saves

// The columns of the fill and the draws each takes: one per rock cell, three per earth cell.
struct FillLayout {
  int32_t cols;
  int32_t rows;
  int32_t borderCols;
  int32_t borderRows;

  explicit FillLayout(const Match& match)
      : cols(match.mapCols), rows(match.mapRows), borderCols(match.viewCols / 2), borderRows(match.viewRows / 2) {}

  bool BorderColumn(int32_t x) const { return x < borderCols || x >= cols - borderCols; }

  // Draws of all the columns before column x.
  uint64_t DrawsBefore(int32_t x) const {
    constexpr uint64_t EARTH_DRAWS = 3;
    const uint64_t borderColumns = std::min(x, borderCols) + std::max(0, x - (cols - borderCols));
    const uint64_t playColumns = static_cast<uint64_t>(x) - borderColumns;
    const uint64_t playColumnDraws = 2 * static_cast<uint64_t>(borderRows) + EARTH_DRAWS * (rows - 2 * borderRows);
    return borderColumns * static_cast<uint64_t>(rows) + playColumns * playColumnDraws;
  }
};

void FillColumns(const FillLayout& layout, Cell** cells, int32_t firstCol, int32_t endCol, uint32_t state) {
  RandomStream random(state);
  for (int32_t x = firstCol; x < endCol; ++x) {
    Cell* column = cells[x];
    if (layout.BorderColumn(x)) {
      for (int32_t y = 0; y < layout.rows; ++y) PaintRock(column[y], random);
      continue;
    }
    int32_t y = 0;
    for (; y < layout.borderRows; ++y) PaintRock(column[y], random);
    for (; y < layout.rows - layout.borderRows; ++y) PaintDirt(column[y], random);
    for (; y < layout.rows; ++y) PaintRock(column[y], random);
  }
}
}  // namespace

int32_t FillChunks(const Match& match) {
  const int64_t cells = static_cast<int64_t>(match.mapCols) * match.mapRows;
  const auto cores = static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency()));
  return static_cast<int32_t>(std::clamp<int64_t>(std::min(cores, cells / CELLS_PER_FILL_CHUNK), 1, MAX_FILL_CHUNKS));
}

void FillTerrain(Match& match, int32_t chunks) {
  const FillLayout layout(match);
  const uint32_t start = RandomState();
  const int32_t count = std::clamp(chunks, 1, std::max(1, layout.cols));
  std::vector<std::thread> helpers;
  for (int32_t chunk = 1; chunk < count; ++chunk) {
    const int32_t firstCol = layout.cols * chunk / count;
    const int32_t endCol = layout.cols * (chunk + 1) / count;
    const uint32_t state = JumpRandom(start, layout.DrawsBefore(firstCol));
    try {
      helpers.emplace_back(FillColumns, std::cref(layout), match.cells, firstCol, endCol, state);
    } catch (const std::system_error&) {  // no thread to be had: this one does the chunk itself
      FillColumns(layout, match.cells, firstCol, endCol, state);
    }
  }
  FillColumns(layout, match.cells, 0, layout.cols / count, start);
  for (std::thread& helper : helpers) helper.join();
  SeedRandom(JumpRandom(start, layout.DrawsBefore(layout.cols)));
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
