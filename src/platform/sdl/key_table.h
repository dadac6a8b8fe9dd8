// The keyboard as Windows reports it: virtual-key codes, PC scan codes and key names.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/win32.h"

namespace platform {

// Bits of a key message's lParam.
constexpr uint32_t KEY_REPEAT_COUNT_ONE = 1;
constexpr int KEY_SCAN_CODE_SHIFT = 16;
constexpr uint32_t KEY_SCAN_CODE_MASK = 0xFF;
constexpr int KEY_EXTENDED_SHIFT = 24;
constexpr uint32_t KEY_ALT_HELD_BIT = 1u << 29;
constexpr uint32_t KEY_WAS_DOWN_BIT = 1u << 30;
constexpr uint32_t KEY_RELEASE_BIT = 1u << 31;

// What a key message carries about its key.
struct KeyStroke {
  int virtualKey;
  uint8_t scanCode;  // PC set 1
  bool extended;     // the E0-prefixed keys: right Ctrl and Alt, the navigation block, keypad Enter and /
};

// The stroke an SDL key gives with the given modifier state; nullopt for keys that have no virtual-key code.
std::optional<KeyStroke> KeyStrokeFor(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers);

// The key that gives a virtual-key code on a US keyboard (left one of a pair, main block before keypad).
std::optional<KeyStroke> KeyStrokeForVirtualKey(int virtualKey);

// lParam of a key message: repeat count 1, scan code, extended bit, Alt bit, previous-state and transition bits.
LPARAM KeyLParam(const KeyStroke& stroke, bool release, bool wasDown, bool altHeld);

}  // namespace platform
