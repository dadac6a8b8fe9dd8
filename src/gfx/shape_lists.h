// The shared display lists: pointer, fixed-size textured quads, arrowheads, the centred quad and the scroll arrows.
#pragma once

#include <cstdint>

#include "gfx/gl.h"

enum ShapeList : int32_t {
  LIST_CURSOR = 0,
  LIST_QUAD_200X40 = 1,
  LIST_QUAD_170X90 = 2,
  LIST_QUAD_364X322 = 3,
  LIST_QUAD_240X333 = 4,
  LIST_ARROW_LEFT = 5,
  LIST_ARROW_RIGHT = 6,
  LIST_QUAD_350X350 = 7,
  LIST_QUAD_CENTRED_16 = 8,
  LIST_UPDOWN_ARROWS = 9,
};

// Where LIST_UPDOWN_ARROWS draws, in screen units: the top left of the up arrow's box (the results screen's arrows).
constexpr int32_t UPDOWN_ARROWS_LEFT = 570;
constexpr int32_t UPDOWN_ARROWS_TOP = 280;

constexpr int32_t SHAPE_LIST_NAMES = 11;  // reserved together; the last is never compiled

struct ShapeLists {
  GLuint base = 0;
};

extern ShapeLists gShapeLists;

bool BuildShapeLists();
void DeleteShapeLists();
void CallShapeList(int32_t list);
// The pair of shaded scroll arrows that LIST_UPDOWN_ARROWS holds, drawn at once with the up arrow's box at (left, top)
// in the current matrix; leaves the colour white.
void DrawUpDownArrows(int32_t left, int32_t top);
