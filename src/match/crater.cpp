// Craters: random walks from the struck cell that open the earth they cross and leave rock and walls alone.
#include "match/crater.h"

#include "match/cell_paint.h"
#include "match/changed_cells.h"
#include "match/match.h"

namespace {
constexpr int32_t MIN_WALKS = 2;
constexpr uint32_t EXTRA_WALKS = 8;
constexpr int32_t MIN_WALK_LENGTH = 2;
// The longest walk grows with Match.step: cells of 5 units give step 2, so walks of 2 to 13 moves.
constexpr int32_t WALK_LENGTH_PER_STEP = 6;

bool Odd(int32_t value) { return (value & 1) != 0; }
}  // namespace

void BlastCrater(int32_t x, int32_t y) {
  const int32_t step = gMatch.step;
  LocalRandom random;
  for (int32_t round = 0; round < step; ++round) {
    const int32_t walks = random.Range(MIN_WALKS, EXTRA_WALKS);
    const int32_t length = random.Range(MIN_WALK_LENGTH, static_cast<uint32_t>(WALK_LENGTH_PER_STEP * step));
    for (int32_t walk = 0; walk < walks; ++walk) {
      int32_t dx = 0;
      int32_t dy = 0;
      for (int32_t move = 0; move < length; ++move) {
        // Two odd draws cancel, so each axis moves by -1, 0 or +1. The move comes before the test:
        // the struck cell itself opens only if a walk stays on it or returns.
        if (Odd(random.Draw())) dx -= 1;
        if (Odd(random.Draw())) dx += 1;
        if (Odd(random.Draw())) dy -= 1;
        if (Odd(random.Draw())) dy += 1;
        Cell& cell = gMatch.cells[x + dx][y + dy];
        // Other cells don't end the walk, so earth behind rock can still open.
        if (cell.kind != CELL_DIRT) continue;
        PaintOpen(cell, random);
        NoteCellsChanged(x + dx, y + dy, x + dx, y + dy);
      }
    }
  }
}
