// SDL keys to Windows virtual-key codes, PC scan codes and the names Windows gives the keys on a US layout.
//
// Mapping policy. The codes are Windows' because the profile file stores them and must move between builds unchanged.
// - Most keys go by position: the code a US keyboard gives for the key at that place, whatever the layout prints on it.
// - Letters and punctuation follow the layout's character, as on Windows: a QWERTZ player's Z key is 'Z'. Their scan
//   code is then the US key of that character, so the name matches what the player pressed. A character with no
//   virtual-key code of its own (an accented letter on a punctuation key) falls back to the position.
// - Shift, Ctrl and Alt give the generic 16, 17 and 18 for either side; the right Ctrl and Alt carry the extended bit.
// - The keypad gives the NUMPAD codes with Num Lock on and the navigation codes with it off; keypad Enter is VK_RETURN
//   with the extended bit.
// - Gamepads' keys have codes and names of their own (pad_keys.h); the names are found here too.
// - Keys without a code here send nothing. Typed text does not come from this table: it arrives as its own events.
#include "platform/sdl/key_table.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/sdl/pad_keys.h"

namespace {

enum class KeyRule : uint8_t {
  Position,  // the US code for this place
  Layout,    // the layout's character decides, the US code when it names none
  Keypad,    // Num Lock chooses between the two codes
};

struct KeyRow {
  SDL_Scancode scancode;
  int virtualKey;
  int numLockOffKey;
  uint8_t scanCode;
  bool extended;
  KeyRule rule;
  const char* name;
};

constexpr KeyRow Position(SDL_Scancode scancode, int virtualKey, uint8_t scanCode, const char* name) {
  return {scancode, virtualKey, 0, scanCode, false, KeyRule::Position, name};
}
constexpr KeyRow Extended(SDL_Scancode scancode, int virtualKey, uint8_t scanCode, const char* name) {
  return {scancode, virtualKey, 0, scanCode, true, KeyRule::Position, name};
}
constexpr KeyRow Layout(SDL_Scancode scancode, int virtualKey, uint8_t scanCode, const char* name) {
  return {scancode, virtualKey, 0, scanCode, false, KeyRule::Layout, name};
}
constexpr KeyRow Keypad(SDL_Scancode scancode, int numLockOnKey, int numLockOffKey, uint8_t scanCode,
                        const char* name) {
  return {scancode, numLockOnKey, numLockOffKey, scanCode, false, KeyRule::Keypad, name};
}

// In SDL scancode order; the comment every ten rows gives the row's SDL scancode.
constexpr KeyRow KEYS[] = {
    Layout(SDL_SCANCODE_A, 'A', 0x1E, "A"),  // 4
    Layout(SDL_SCANCODE_B, 'B', 0x30, "B"),
    Layout(SDL_SCANCODE_C, 'C', 0x2E, "C"),
    Layout(SDL_SCANCODE_D, 'D', 0x20, "D"),
    Layout(SDL_SCANCODE_E, 'E', 0x12, "E"),
    Layout(SDL_SCANCODE_F, 'F', 0x21, "F"),
    Layout(SDL_SCANCODE_G, 'G', 0x22, "G"),
    Layout(SDL_SCANCODE_H, 'H', 0x23, "H"),
    Layout(SDL_SCANCODE_I, 'I', 0x17, "I"),
    Layout(SDL_SCANCODE_J, 'J', 0x24, "J"),
    Layout(SDL_SCANCODE_K, 'K', 0x25, "K"),  // 14
    Layout(SDL_SCANCODE_L, 'L', 0x26, "L"),
    Layout(SDL_SCANCODE_M, 'M', 0x32, "M"),
    Layout(SDL_SCANCODE_N, 'N', 0x31, "N"),
    Layout(SDL_SCANCODE_O, 'O', 0x18, "O"),
    Layout(SDL_SCANCODE_P, 'P', 0x19, "P"),
    Layout(SDL_SCANCODE_Q, 'Q', 0x10, "Q"),
    Layout(SDL_SCANCODE_R, 'R', 0x13, "R"),
    Layout(SDL_SCANCODE_S, 'S', 0x1F, "S"),
    Layout(SDL_SCANCODE_T, 'T', 0x14, "T"),
    Layout(SDL_SCANCODE_U, 'U', 0x16, "U"),  // 24
    Layout(SDL_SCANCODE_V, 'V', 0x2F, "V"),
    Layout(SDL_SCANCODE_W, 'W', 0x11, "W"),
    Layout(SDL_SCANCODE_X, 'X', 0x2D, "X"),
    Layout(SDL_SCANCODE_Y, 'Y', 0x15, "Y"),
    Layout(SDL_SCANCODE_Z, 'Z', 0x2C, "Z"),
    Position(SDL_SCANCODE_1, '1', 0x02, "1"),
    Position(SDL_SCANCODE_2, '2', 0x03, "2"),
    Position(SDL_SCANCODE_3, '3', 0x04, "3"),
    Position(SDL_SCANCODE_4, '4', 0x05, "4"),
    Position(SDL_SCANCODE_5, '5', 0x06, "5"),  // 34
    Position(SDL_SCANCODE_6, '6', 0x07, "6"),
    Position(SDL_SCANCODE_7, '7', 0x08, "7"),
    Position(SDL_SCANCODE_8, '8', 0x09, "8"),
    Position(SDL_SCANCODE_9, '9', 0x0A, "9"),
    Position(SDL_SCANCODE_0, '0', 0x0B, "0"),
    Position(SDL_SCANCODE_RETURN, VK_RETURN, 0x1C, "Enter"),
    Position(SDL_SCANCODE_ESCAPE, VK_ESCAPE, 0x01, "Esc"),
    Position(SDL_SCANCODE_BACKSPACE, VK_BACK, 0x0E, "Backspace"),
    Position(SDL_SCANCODE_TAB, VK_TAB, 0x0F, "Tab"),
    Position(SDL_SCANCODE_SPACE, VK_SPACE, 0x39, "Space"),  // 44
    Layout(SDL_SCANCODE_MINUS, VK_OEM_MINUS, 0x0C, "-"),
    Layout(SDL_SCANCODE_EQUALS, VK_OEM_PLUS, 0x0D, "="),
    Layout(SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, 0x1A, "["),
    Layout(SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, 0x1B, "]"),
    Layout(SDL_SCANCODE_BACKSLASH, VK_OEM_5, 0x2B, "\\"),
    Layout(SDL_SCANCODE_NONUSHASH, VK_OEM_5, 0x2B, "\\"),
    Layout(SDL_SCANCODE_SEMICOLON, VK_OEM_1, 0x27, ";"),
    Layout(SDL_SCANCODE_APOSTROPHE, VK_OEM_7, 0x28, "'"),
    Layout(SDL_SCANCODE_GRAVE, VK_OEM_3, 0x29, "`"),
    Layout(SDL_SCANCODE_COMMA, VK_OEM_COMMA, 0x33, ","),  // 54
    Layout(SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, 0x34, "."),
    Layout(SDL_SCANCODE_SLASH, VK_OEM_2, 0x35, "/"),
    Position(SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, 0x3A, "Caps Lock"),
    Position(SDL_SCANCODE_F1, VK_F1, 0x3B, "F1"),
    Position(SDL_SCANCODE_F2, VK_F2, 0x3C, "F2"),
    Position(SDL_SCANCODE_F3, VK_F3, 0x3D, "F3"),
    Position(SDL_SCANCODE_F4, VK_F4, 0x3E, "F4"),
    Position(SDL_SCANCODE_F5, VK_F5, 0x3F, "F5"),
    Position(SDL_SCANCODE_F6, VK_F6, 0x40, "F6"),
    Position(SDL_SCANCODE_F7, VK_F7, 0x41, "F7"),  // 64
    Position(SDL_SCANCODE_F8, VK_F8, 0x42, "F8"),
    Position(SDL_SCANCODE_F9, VK_F9, 0x43, "F9"),
    Position(SDL_SCANCODE_F10, VK_F10, 0x44, "F10"),
    Position(SDL_SCANCODE_F11, VK_F11, 0x57, "F11"),
    Position(SDL_SCANCODE_F12, VK_F12, 0x58, "F12"),
    Extended(SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, 0x37, "Prnt Scrn"),
    Position(SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, 0x46, "Scroll Lock"),
    Position(SDL_SCANCODE_PAUSE, VK_PAUSE, 0x45, "Pause"),
    Extended(SDL_SCANCODE_INSERT, VK_INSERT, 0x52, "Insert"),
    Extended(SDL_SCANCODE_HOME, VK_HOME, 0x47, "Home"),  // 74
    Extended(SDL_SCANCODE_PAGEUP, VK_PRIOR, 0x49, "Page Up"),
    Extended(SDL_SCANCODE_DELETE, VK_DELETE, 0x53, "Delete"),
    Extended(SDL_SCANCODE_END, VK_END, 0x4F, "End"),
    Extended(SDL_SCANCODE_PAGEDOWN, VK_NEXT, 0x51, "Page Down"),
    Extended(SDL_SCANCODE_RIGHT, VK_RIGHT, 0x4D, "Right"),
    Extended(SDL_SCANCODE_LEFT, VK_LEFT, 0x4B, "Left"),
    Extended(SDL_SCANCODE_DOWN, VK_DOWN, 0x50, "Down"),
    Extended(SDL_SCANCODE_UP, VK_UP, 0x48, "Up"),
    Extended(SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, 0x45, "Num Lock"),
    Extended(SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, 0x35, "Num /"),  // 84
    Position(SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, 0x37, "Num *"),
    Position(SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, 0x4A, "Num -"),
    Position(SDL_SCANCODE_KP_PLUS, VK_ADD, 0x4E, "Num +"),
    Extended(SDL_SCANCODE_KP_ENTER, VK_RETURN, 0x1C, "Num Enter"),
    Keypad(SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, VK_END, 0x4F, "Num 1"),
    Keypad(SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, VK_DOWN, 0x50, "Num 2"),
    Keypad(SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, VK_NEXT, 0x51, "Num 3"),
    Keypad(SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, VK_LEFT, 0x4B, "Num 4"),
    Keypad(SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, VK_CLEAR, 0x4C, "Num 5"),
    Keypad(SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, VK_RIGHT, 0x4D, "Num 6"),  // 94
    Keypad(SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, VK_HOME, 0x47, "Num 7"),
    Keypad(SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, VK_UP, 0x48, "Num 8"),
    Keypad(SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, VK_PRIOR, 0x49, "Num 9"),
    Keypad(SDL_SCANCODE_KP_0, VK_NUMPAD0, VK_INSERT, 0x52, "Num 0"),
    Keypad(SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, VK_DELETE, 0x53, "Num Del"),
    Layout(SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102, 0x56, "\\"),
    Extended(SDL_SCANCODE_APPLICATION, VK_APPS, 0x5D, "Application"),
    Position(SDL_SCANCODE_LCTRL, VK_CONTROL, 0x1D, "Ctrl"),
    Position(SDL_SCANCODE_LSHIFT, VK_SHIFT, 0x2A, "Shift"),
    Position(SDL_SCANCODE_LALT, VK_MENU, 0x38, "Alt"),  // 226
    Extended(SDL_SCANCODE_LGUI, VK_LWIN, 0x5B, "Left Windows"),
    Extended(SDL_SCANCODE_RCTRL, VK_CONTROL, 0x1D, "Right Ctrl"),
    Position(SDL_SCANCODE_RSHIFT, VK_SHIFT, 0x36, "Right Shift"),
    Extended(SDL_SCANCODE_RALT, VK_MENU, 0x38, "Right Alt"),
    Extended(SDL_SCANCODE_RGUI, VK_RWIN, 0x5C, "Right Windows"),
};

// Virtual-key codes of the characters that have one of their own.
struct CharacterKey {
  SDL_Keycode character;
  int virtualKey;
};
constexpr CharacterKey PUNCTUATION_KEYS[] = {
    {';', VK_OEM_1},      {'=', VK_OEM_PLUS}, {',', VK_OEM_COMMA}, {'-', VK_OEM_MINUS},
    {'.', VK_OEM_PERIOD}, {'/', VK_OEM_2},    {'`', VK_OEM_3},     {'[', VK_OEM_4},
    {'\\', VK_OEM_5},     {']', VK_OEM_6},    {'\'', VK_OEM_7},
};

const KeyRow* RowForScancode(SDL_Scancode scancode) {
  const auto found = std::find_if(std::begin(KEYS), std::end(KEYS),
                                  [scancode](const KeyRow& row) { return row.scancode == scancode; });
  return found == std::end(KEYS) ? nullptr : found;
}

// The first row whose main code is the key, else the first keypad row whose Num-Lock-off code it is.
const KeyRow* RowForVirtualKey(int virtualKey) {
  const auto main = std::find_if(std::begin(KEYS), std::end(KEYS),
                                 [virtualKey](const KeyRow& row) { return row.virtualKey == virtualKey; });
  if (main != std::end(KEYS)) return main;
  const auto keypad = std::find_if(std::begin(KEYS), std::end(KEYS), [virtualKey](const KeyRow& row) {
    return row.rule == KeyRule::Keypad && row.numLockOffKey == virtualKey;
  });
  return keypad == std::end(KEYS) ? nullptr : keypad;
}

std::optional<int> VirtualKeyForCharacter(SDL_Keycode character) {
  if (character >= 'a' && character <= 'z') return static_cast<int>(character - 'a' + 'A');
  for (const CharacterKey& key : PUNCTUATION_KEYS) {
    if (key.character == character) return key.virtualKey;
  }
  return std::nullopt;
}

platform::KeyStroke StrokeOf(const KeyRow& row, int virtualKey) { return {virtualKey, row.scanCode, row.extended}; }

}  // namespace

namespace platform {

std::optional<KeyStroke> KeyStrokeFor(SDL_Scancode scancode, SDL_Keycode keycode, Uint16 modifiers) {
  const KeyRow* row = RowForScancode(scancode);
  if (row == nullptr) return std::nullopt;
  switch (row->rule) {
    case KeyRule::Position:
      break;
    case KeyRule::Keypad:
      if ((modifiers & KMOD_NUM) == 0) return StrokeOf(*row, row->numLockOffKey);
      break;
    case KeyRule::Layout:
      if (const std::optional<int> layoutKey = VirtualKeyForCharacter(keycode)) {
        return StrokeOf(*RowForVirtualKey(*layoutKey), *layoutKey);
      }
      break;
  }
  return StrokeOf(*row, row->virtualKey);
}

std::optional<KeyStroke> KeyStrokeForVirtualKey(int virtualKey) {
  const KeyRow* row = RowForVirtualKey(virtualKey);
  if (row == nullptr) return PadKeyStrokeForVirtualKey(virtualKey);
  return StrokeOf(*row, virtualKey);
}

LPARAM KeyLParam(const KeyStroke& stroke, bool release, bool wasDown, bool altHeld) {
  uint32_t value = KEY_REPEAT_COUNT_ONE | (static_cast<uint32_t>(stroke.scanCode) << KEY_SCAN_CODE_SHIFT);
  if (stroke.extended) value |= 1u << KEY_EXTENDED_SHIFT;
  if (altHeld) value |= KEY_ALT_HELD_BIT;
  if (wasDown || release) value |= KEY_WAS_DOWN_BIT;
  if (release) value |= KEY_RELEASE_BIT;
  return static_cast<LPARAM>(value);
}

}  // namespace platform

int GetKeyNameTextA(LONG lParam, LPSTR buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return 0;
  const auto bits = static_cast<uint32_t>(lParam);
  const auto scanCode = static_cast<uint8_t>((bits >> platform::KEY_SCAN_CODE_SHIFT) & platform::KEY_SCAN_CODE_MASK);
  const bool extended = ((bits >> platform::KEY_EXTENDED_SHIFT) & 1u) != 0;
  const auto found = std::find_if(std::begin(KEYS), std::end(KEYS), [&](const KeyRow& row) {
    return row.scanCode == scanCode && row.extended == extended;
  });
  const char* padName = platform::PadKeyName(scanCode, extended);
  const char* name = found != std::end(KEYS) ? found->name : padName != nullptr ? padName : "";
  const size_t length = std::min(std::strlen(name), static_cast<size_t>(bufferSize - 1));
  std::memcpy(buffer, name, length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}
