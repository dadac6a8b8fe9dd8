// One terrain cell: its colour, chosen once when it gets its kind, and the kind itself.
#pragma once

#include <cstdint>

enum CellKind : uint8_t {
  CELL_OPEN = 0,
  CELL_DIRT = 1,
  CELL_ROCK = 2,
  CELL_FORT_RED = 3,
  CELL_FORT_BLUE = 4,
};

struct Cell {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  uint8_t kind;  // a CellKind
};
static_assert(sizeof(Cell) == 4);

// Eight-way directions: a horizontal part (-2 left, +2 right) plus a vertical part (+3 up, -3 down).
enum Direction : int32_t {
  DIR_UP = 3,
  DIR_DOWN = -3,
  DIR_RIGHT = 2,
  DIR_LEFT = -2,
  DIR_UP_RIGHT = 5,
  DIR_UP_LEFT = 1,
  DIR_DOWN_RIGHT = -1,
  DIR_DOWN_LEFT = -5,
};
