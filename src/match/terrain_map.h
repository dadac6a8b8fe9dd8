// The terrain's memory: one array per column behind a table of column pointers, built and freed as a whole.
#pragma once

#include <cstdint>

#include "match/cell.h"

// Allocates the column table, then each column, first column first. On failure frees whatever was allocated and
// returns null; it never throws. The cells are left uninitialised.
Cell** AllocateTerrain(int32_t cols, int32_t rows);

// Frees the columns from the last to the first, then the table. A null map is ignored.
void FreeTerrain(Cell** cells, int32_t cols);

namespace terrain_test {
// Makes allocation number `index` of each later AllocateTerrain fail (0 the column table, 1 + x column x); -1 for none.
void FailAllocation(int32_t index);
}  // namespace terrain_test
