// A colour by its three 8-bit channels, the game's green, and the one call that makes a colour current for drawing.
#pragma once

#include <cstdint>

struct Colour {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

// The pointer's fill, and the green of enabled captions, headings, names and the loading text.
constexpr Colour POINTER_GREEN = {84, 188, 44};

void SetColour(const Colour& colour);
