// The cells the match wrote since each view last brought its texture up to date (one box per view, so a frame compares
// and sends only what can have changed), and since the match checksum last hashed them.
#pragma once

#include <cstdint>

#include "match/cell.h"

// Map columns left to right and rows top to bottom, inclusive; empty (right < left, bottom < top) until one is added.
struct CellBox {
  int32_t left = INT32_MAX;
  int32_t top = INT32_MAX;
  int32_t right = -1;
  int32_t bottom = -1;

  void Add(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow);
};

// Every write to Match.cells is noted here: the whole map when a match builds it, and each cell dug or blasted.
void NoteCellsChanged(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow);
// A cell of the map, found by its place in the map's block.
void NoteCellChanged(const Cell& cell);

// Who takes the boxes: views 0 and 1, and the running cell hash of a network match's checksum.
constexpr int32_t CHANGED_CELLS_CHECKSUM = 2;

// What changed for that taker since its last take; its box is empty afterwards.
CellBox TakeChangedCells(int32_t taker);

// Every taker's box empty, as the program starts.
void ForgetChangedCells();
