// A colour by its three 8-bit channels, the colours the game uses on many screens, and the one call that makes a
// colour current for drawing.
#pragma once

#include <cstdint>

#include "gfx/colour.h"
#include "gfx/gl.h"

struct Colour {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

// The pointer's fill, and the green of enabled captions, headings, names and the loading text.
constexpr Colour POINTER_GREEN = {84, 188, 44};

// Headings and option texts on the menu screens, and the wins label of a match.
constexpr Colour HEADING_BLUE = {100, 100, 200};

// What a texture is drawn in to show its own colours.
constexpr Colour WHITE = {255, 255, 255};

inline void SetColour(const Colour& colour) { glColor3ub(colour.red, colour.green, colour.blue); }
