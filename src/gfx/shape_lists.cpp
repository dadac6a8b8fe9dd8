// Shape lists (stub until the graphics module lands).
#include "gfx/shape_lists.h"

ShapeLists gShapeLists;

bool BuildShapeLists() { return true; }
void DeleteShapeLists() {}
void CallShapeList(int32_t) {}
