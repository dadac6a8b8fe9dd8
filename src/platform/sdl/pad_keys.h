// The keys of two gamepads: virtual-key codes of their own in ranges Windows leaves unassigned, and their names.
//
// Each pad has eight keys: its four directions (D-pad or left stick) and its face buttons A, B, X and Y. The codes pass
// through the input state, the profile editor's key capture and the profile file like any key's. The scan code in a
// pad key's lParam is its virtual-key code, a value no keyboard sends, so GetKeyNameTextA can name it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/sdl/key_table.h"

namespace platform {

enum class PadInput : uint8_t { Up, Down, Left, Right, A, B, X, Y };
constexpr int PAD_INPUT_COUNT = 8;
constexpr int PAD_COUNT = 2;

// The first code of each pad's eight, in PadInput order.
constexpr int PAD_FIRST_KEY[PAD_COUNT] = {0x88, 0x97};

// The key of one input of the pad in slot 0 or 1.
KeyStroke PadKeyStroke(int pad, PadInput input);

// The pad key a virtual-key code stands for, or nullopt.
std::optional<KeyStroke> PadKeyStrokeForVirtualKey(int virtualKey);

// "Pad1 Up" ... "Pad2 Y" for a pad key's scan code, or null for any other.
const char* PadKeyName(uint8_t scanCode, bool extended);

}  // namespace platform
