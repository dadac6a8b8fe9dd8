// Makes a colour current for the fixed-function pipeline.
#include "gfx/colour.h"

#include "gfx/gl.h"

void SetColour(const Colour& colour) { glColor3ub(colour.red, colour.green, colour.blue); }
