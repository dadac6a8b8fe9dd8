// One-cell tank moves: the wedge-shaped leading edge that is tested and dug, the other tank, and the map bounds.
#include "match/tank_motion.h"

#include <cstdint>

#include "match/cell_paint.h"
#include "match/changed_cells.h"
#include "match/match.h"

namespace {
struct OneCellMove {
  int32_t dx;
  int32_t dy;
};
constexpr OneCellMove MOVE_UP{0, -1};
constexpr OneCellMove MOVE_RIGHT{1, 0};
constexpr OneCellMove MOVE_LEFT{-1, 0};
constexpr OneCellMove MOVE_DOWN{0, 1};

// The line just outside the footprint on the side a move goes to.
int32_t FrontLine(int32_t centre, int32_t d, int32_t half) { return d > 0 ? centre + half : centre - half - 1; }

Cell& LeadingCell(const Tank& tank, OneCellMove move, int32_t m) {
  const int32_t half = gMatch.tankSize / 2;
  const int32_t back = WedgeSetBack(gMatch.tankSize, m);
  if (move.dx == 0) return gMatch.cells[tank.x - half + m][FrontLine(tank.y, move.dy, half) - back * move.dy];
  return gMatch.cells[FrontLine(tank.x, move.dx, half) - back * move.dx][tank.y - half + m];
}

bool Blocked(const Tank& tank, OneCellMove move) {
  for (int32_t m = 0; m < gMatch.tankSize; ++m) {
    if (!TankCanEnter(LeadingCell(tank, move, m))) return true;
  }
  return !TankClearOf(*tank.enemy, tank.x + move.dx, tank.y + move.dy);
}

// The cost is one running single-precision sum over the whole action step, cell by cell.
void Dig(Tank& tank, OneCellMove move, float& cost) {
  LocalRandom random;
  for (int32_t m = 0; m < gMatch.tankSize; ++m) {
    Cell& cell = LeadingCell(tank, move, m);
    if (cell.kind == CELL_OPEN) continue;
    PaintOpen(cell, random);
    NoteCellChanged(cell);
    tank.digTimer += gMatch.digTimePerCell;
    cost += gMatch.digEnergyPerCell;
  }
}

// Only the bound ahead is checked; the rock border keeps a tank far from every bound anyway.
bool WithinBounds(int32_t position, int32_t d, int32_t borderCells, int32_t mapCells) {
  return d > 0 ? position + d <= mapCells - borderCells : position + d >= borderCells;
}

void TryMove(Tank& tank, OneCellMove move, float& cost) {
  if (Blocked(tank, move)) return;
  Dig(tank, move, cost);
  if (move.dx != 0 && WithinBounds(tank.x, move.dx, gMatch.viewCols / 2, gMatch.mapCols)) tank.x += move.dx;
  if (move.dy != 0 && WithinBounds(tank.y, move.dy, gMatch.viewRows / 2, gMatch.mapRows)) tank.y += move.dy;
}
}  // namespace

int32_t WedgeSetBack(int32_t n, int32_t m) {
  const int32_t q = n / 4;
  if (m <= q) return q - m;
  if (m < 3 * q) return 0;
  return m - 3 * q + 1;
}

float MoveTank(Tank& tank) {
  float cost = 0;
  for (int32_t repeat = 0; repeat < gMatch.step; ++repeat) {
    if (tank.moveY == DIR_UP) TryMove(tank, MOVE_UP, cost);
    if (tank.moveX == DIR_RIGHT) TryMove(tank, MOVE_RIGHT, cost);
    if (tank.moveX == DIR_LEFT) TryMove(tank, MOVE_LEFT, cost);
    if (tank.moveY == DIR_DOWN) TryMove(tank, MOVE_DOWN, cost);
  }
  return cost;
}
