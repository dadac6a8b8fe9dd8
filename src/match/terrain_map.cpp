// Column-by-column allocation of the terrain, with a seam that lets tests make one allocation fail.
#include "match/terrain_map.h"

#include <cstdlib>

namespace {
int32_t gFailingAllocation = -1;

void* Allocate(int32_t index, size_t bytes) {
  if (index == gFailingAllocation) return nullptr;
  return std::malloc(bytes);
}
}  // namespace

Cell** AllocateTerrain(int32_t cols, int32_t rows) {
  Cell** cells = static_cast<Cell**>(Allocate(0, sizeof(Cell*) * static_cast<size_t>(cols)));
  if (cells == nullptr) return nullptr;
  for (int32_t x = 0; x < cols; ++x) {
    cells[x] = static_cast<Cell*>(Allocate(1 + x, sizeof(Cell) * static_cast<size_t>(rows)));
    if (cells[x] == nullptr) {
      FreeTerrain(cells, x);
      return nullptr;
    }
  }
  return cells;
}

void FreeTerrain(Cell** cells, int32_t cols) {
  if (cells == nullptr) return;
  for (int32_t x = cols - 1; x >= 0; --x) std::free(cells[x]);
  std::free(cells);
}

namespace terrain_test {
void FailAllocation(int32_t index) { gFailingAllocation = index; }
}  // namespace terrain_test
