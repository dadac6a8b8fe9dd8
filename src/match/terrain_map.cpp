// The terrain in one block, with a seam that lets tests make the allocation fail.
#include "match/terrain_map.h"

#include <cstdlib>

namespace {
// Puts the column pointers and all cells into one malloc block that starts with the table, so
// freeing the table pointer releases everything. The flag makes allocation return null before
// malloc is reached.
bool gFailAllocation = false;
}  // namespace

Cell** AllocateTerrain(int32_t cols, int32_t rows) {
  static_assert(alignof(Cell*) % alignof(Cell) == 0, "the cells start right after the pointer table");
  const size_t tableBytes = sizeof(Cell*) * static_cast<size_t>(cols);
  const size_t columnCells = static_cast<size_t>(rows);
  if (gFailAllocation) return nullptr;
  void* block = std::malloc(tableBytes + sizeof(Cell) * columnCells * static_cast<size_t>(cols));
  if (block == nullptr) return nullptr;
  Cell** table = static_cast<Cell**>(block);
  Cell* first = reinterpret_cast<Cell*>(static_cast<char*>(block) + tableBytes);
  // Columns lie rows cells apart: with 3 rows, table[2] points at the seventh cell, first + 6.
  for (int32_t x = 0; x < cols; ++x) table[x] = first + columnCells * static_cast<size_t>(x);
  return table;
}

void FreeTerrain(Cell** cells) { std::free(cells); }

namespace terrain_test {
void FailAllocation(bool fail) { gFailAllocation = fail; }
}  // namespace terrain_test
