// Drives the menus as a person would: pointer moves, left presses, typed keys, and frames of a chosen length.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/widget.h"

namespace ui_test {

// Back to a quiet start: no buttons held, no latches, pointer at (0, 0), no typed input, empty sound log.
void ResetUiInput();

void MoveMouse(int32_t x, int32_t y);
void PressLeft(int32_t x, int32_t y);
void ReleaseLeft(int32_t x, int32_t y);

// A key press with its character, as the window procedure records a key-down followed by its character.
void TypeKey(int32_t virtualKey, uint8_t character);

void SetFrameDelta(uint32_t milliseconds);

inline bool SameColour(const Colour& a, const Colour& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The effect ids played since the last reset, in order.
std::vector<int32_t> PlayedEffects();
int32_t CountEffect(int32_t id);
void ForgetEffects();

}  // namespace ui_test
