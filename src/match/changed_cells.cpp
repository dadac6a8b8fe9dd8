// Three boxes that grow with every noted write and are emptied when their taker takes them.
#include "match/changed_cells.h"

#include <algorithm>
#include <utility>

#include "match/match.h"

namespace {
CellBox gChanged[3];
}  // namespace

void CellBox::Add(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow) {
  left = std::min(left, fromCol);
  top = std::min(top, fromRow);
  right = std::max(right, toCol);
  bottom = std::max(bottom, toRow);
}

void NoteCellsChanged(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow) {
  for (CellBox& box : gChanged) box.Add(fromCol, fromRow, toCol, toRow);
}

// The map's columns lie one after the other in one block (see terrain_map.h).
void NoteCellChanged(const Cell& cell) {
  const auto index = static_cast<int32_t>(&cell - gMatch.cells[0]);
  const int32_t col = index / gMatch.mapRows;
  const int32_t row = index % gMatch.mapRows;
  NoteCellsChanged(col, row, col, row);
}

CellBox TakeChangedCells(int32_t taker) { return std::exchange(gChanged[taker], CellBox{}); }

void ForgetChangedCells() {
  for (CellBox& box : gChanged) box = CellBox{};
}
