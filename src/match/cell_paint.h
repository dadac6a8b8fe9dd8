// Gives a cell its kind and the colour that kind is painted with: each component is a fresh draw, red first.
#pragma once

#include "app/random.h"
#include "match/cell.h"

inline void PaintOpen(Cell& cell, RandomStream& random) {
  const uint8_t red = static_cast<uint8_t>(random.Range(50, 10));
  const uint8_t green = static_cast<uint8_t>(random.Range(50, 10));
  const uint8_t blue = static_cast<uint8_t>(random.Range(10, 10));
  cell = Cell{red, green, blue, CELL_OPEN};
}

inline void PaintDirt(Cell& cell, RandomStream& random) {
  const uint8_t red = static_cast<uint8_t>(random.Range(160, 20));
  const uint8_t green = static_cast<uint8_t>(random.Range(140, 20));
  const uint8_t blue = static_cast<uint8_t>(random.Range(100, 20));
  cell = Cell{red, green, blue, CELL_DIRT};
}

// Rock is grey: one draw for all three components.
inline void PaintRock(Cell& cell, RandomStream& random) {
  const uint8_t grey = static_cast<uint8_t>(random.Range(75, 20));
  cell = Cell{grey, grey, grey, CELL_ROCK};
}

// Red walls for team 0, blue walls otherwise; the other strong component stays dark.
inline void PaintFortWall(Cell& cell, int32_t team, RandomStream& random) {
  constexpr int32_t STRONG = 180;
  constexpr int32_t WEAK = 20;
  const uint8_t red = static_cast<uint8_t>(random.Range(team == 0 ? STRONG : WEAK, 40));
  const uint8_t green = static_cast<uint8_t>(random.Range(20, 10));
  const uint8_t blue = static_cast<uint8_t>(random.Range(team == 1 ? STRONG : WEAK, 40));
  cell = Cell{red, green, blue, static_cast<uint8_t>(team == 0 ? CELL_FORT_RED : CELL_FORT_BLUE)};
}

// Rock and both forts' walls stop tanks; open ground and earth do not.
inline bool TankCanEnter(const Cell& cell) { return cell.kind == CELL_OPEN || cell.kind == CELL_DIRT; }
