// The terrain's memory: a table of column pointers and, behind it, every column one after the other in one block, so
// that Match.cells[x][y] reads as a table of columns while the map is paged in and freed as a whole.
#pragma once

#include <cstdint>

#include "match/cell.h"

// One allocation for the table and the cells; null when it fails (it never throws). The cells are left uninitialised.
Cell** AllocateTerrain(int32_t cols, int32_t rows);

// A null map is ignored.
void FreeTerrain(Cell** cells);

namespace terrain_test {
// While set, every AllocateTerrain fails.
void FailAllocation(bool fail);
}  // namespace terrain_test
