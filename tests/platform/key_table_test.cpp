// Which virtual-key code and key name each key gives, on the US layout and on others.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/sdl/key_table.h"
#include "platform/test_hooks.h"

namespace {

// Checks the way from a key to its virtual-key code and then to the name the player sees. The
// first test starts from SDL's scancode, keycode and modifiers, takes the stroke from
// KeyStrokeFor, packs it with KeyLParam and reads the name back with GetKeyNameTextA. The second
// starts from a bare virtual-key code instead, and the last cuts names to short buffers. The name
// depends on the lParam alone, so the message has to carry enough to tell keys with the same code
// apart, such as Ctrl and Right Ctrl.
struct KeyCase {
  SDL_Scancode scancode;
  SDL_Keycode keycode;  // what the layout puts on the key
  // Num Lock is the one modifier the cases use; it decides whether a number pad key gives its
  // digit or its movement key.
  Uint16 modifiers;
  int virtualKey;
  const char* name;
};

// The buffer is filled with '#' so that a missing terminator shows: the string length would then
// run past the returned length. The size must be at least 1 here, as a size of 0 leaves the filler
// in place.
std::string NameOf(LPARAM lParam, int bufferSize = 32) {
  std::string buffer(static_cast<size_t>(bufferSize), '#');
  const int length = GetKeyNameTextA(static_cast<LONG>(lParam), buffer.data(), bufferSize);
  EXPECT_EQ(static_cast<size_t>(length), std::strlen(buffer.c_str()));
  return buffer.c_str();
}

TEST(KeyTable, KeysGiveWindowsCodesAndUsNames) {
  constexpr Uint16 NUM_LOCK = KMOD_NUM;
  // Each row follows one key through code and name. Number pad 8 gives VK_NUMPAD0 + 8 with Num
  // Lock and VK_UP without, yet is named "Num 8" both times, since the name belongs to the key and
  // not to the code. The reverse holds for the two backslash keys: one name, two codes.
  const KeyCase cases[] = {
      {SDL_SCANCODE_W, SDLK_w, 0, 'W', "W"},
      {SDL_SCANCODE_1, SDLK_1, 0, '1', "1"},
      {SDL_SCANCODE_1, '&', 0, '1', "1"},  // digits go by position on AZERTY too
      {SDL_SCANCODE_UP, SDLK_UP, 0, VK_UP, "Up"},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 0, VK_DOWN, "Down"},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 0, VK_LEFT, "Left"},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, VK_RIGHT, "Right"},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 0, VK_SPACE, "Space"},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 0, VK_RETURN, "Enter"},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, NUM_LOCK, VK_RETURN, "Num Enter"},
      {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 0, VK_CONTROL, "Ctrl"},
      {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 0, VK_CONTROL, "Right Ctrl"},
      {SDL_SCANCODE_LALT, SDLK_LALT, 0, VK_MENU, "Alt"},
      {SDL_SCANCODE_RALT, SDLK_RALT, 0, VK_MENU, "Right Alt"},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 0, VK_SHIFT, "Shift"},
      {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 0, VK_SHIFT, "Right Shift"},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, VK_ESCAPE, "Esc"},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, VK_BACK, "Backspace"},
      {SDL_SCANCODE_TAB, SDLK_TAB, 0, VK_TAB, "Tab"},
      {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 0, VK_CAPITAL, "Caps Lock"},
      {SDL_SCANCODE_KP_8, SDLK_KP_8, NUM_LOCK, VK_NUMPAD0 + 8, "Num 8"},
      {SDL_SCANCODE_KP_8, SDLK_KP_8, 0, VK_UP, "Num 8"},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, NUM_LOCK, VK_NUMPAD0, "Num 0"},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 0, VK_INSERT, "Num 0"},
      {SDL_SCANCODE_KP_5, SDLK_KP_5, 0, VK_CLEAR, "Num 5"},
      {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, NUM_LOCK, VK_DECIMAL, "Num Del"},
      {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, VK_DELETE, "Num Del"},
      {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, NUM_LOCK, VK_ADD, "Num +"},
      {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, NUM_LOCK, VK_SUBTRACT, "Num -"},
      {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, NUM_LOCK, VK_MULTIPLY, "Num *"},
      {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, NUM_LOCK, VK_DIVIDE, "Num /"},
      {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, VK_PRIOR, "Page Up"},
      {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, VK_NEXT, "Page Down"},
      {SDL_SCANCODE_HOME, SDLK_HOME, 0, VK_HOME, "Home"},
      {SDL_SCANCODE_END, SDLK_END, 0, VK_END, "End"},
      {SDL_SCANCODE_INSERT, SDLK_INSERT, 0, VK_INSERT, "Insert"},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 0, VK_DELETE, "Delete"},
      {SDL_SCANCODE_F1, SDLK_F1, 0, VK_F1, "F1"},
      {SDL_SCANCODE_F12, SDLK_F12, 0, VK_F12, "F12"},
      {SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, 0, VK_NUMLOCK, "Num Lock"},
      {SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, 0, VK_SCROLL, "Scroll Lock"},
      {SDL_SCANCODE_PAUSE, SDLK_PAUSE, 0, VK_PAUSE, "Pause"},
      {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 0, VK_OEM_1, ";"},
      {SDL_SCANCODE_EQUALS, SDLK_EQUALS, 0, VK_OEM_PLUS, "="},
      {SDL_SCANCODE_COMMA, SDLK_COMMA, 0, VK_OEM_COMMA, ","},
      {SDL_SCANCODE_MINUS, SDLK_MINUS, 0, VK_OEM_MINUS, "-"},
      {SDL_SCANCODE_PERIOD, SDLK_PERIOD, 0, VK_OEM_PERIOD, "."},
      {SDL_SCANCODE_SLASH, SDLK_SLASH, 0, VK_OEM_2, "/"},
      {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 0, VK_OEM_3, "`"},
      {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, 0, VK_OEM_4, "["},
      {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, 0, VK_OEM_5, "\\"},
      {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, 0, VK_OEM_6, "]"},
      {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 0, VK_OEM_7, "'"},
      {SDL_SCANCODE_NONUSBACKSLASH, '<', 0, VK_OEM_102, "\\"},
      // QWERTZ: the key in the US Y place prints Z, and is named so.
      {SDL_SCANCODE_Y, SDLK_z, 0, 'Z', "Z"},
      {SDL_SCANCODE_Z, SDLK_y, 0, 'Y', "Y"},
      // AZERTY: the US semicolon place prints M; the US M place prints a comma.
      {SDL_SCANCODE_SEMICOLON, SDLK_m, 0, 'M', "M"},
      {SDL_SCANCODE_M, SDLK_COMMA, 0, VK_OEM_COMMA, ","},
      // Slovak: an accented letter on a punctuation key keeps the position's code.
      {SDL_SCANCODE_SEMICOLON, 0xF4, 0, VK_OEM_1, ";"},
  };
  for (const KeyCase& key : cases) {
    const std::optional<platform::KeyStroke> stroke = platform::KeyStrokeFor(key.scancode, key.keycode, key.modifiers);
    // An ASSERT, because the lines below read the stroke, which must not be done when it is empty.
    ASSERT_TRUE(stroke) << key.name;
    EXPECT_EQ(stroke->virtualKey, key.virtualKey) << key.name;
    // Checks the packing and the name lookup together, as the name is found from the lParam.
    EXPECT_EQ(NameOf(platform::KeyLParam(*stroke, false, false, false)), key.name) << key.name;
  }
}

TEST(KeyTable, KeyMessageLParamNamesTheKeyOfAVirtualKeyCode) {
  // A code shared by several keys gives the main one: VK_CONTROL is "Ctrl" and not "Right Ctrl",
  // VK_INSERT is "Insert" and not "Num 0". The pads' codes run from 0x88 to 0x8F and from 0x97 to
  // 0x9E; their neighbours 0x87, 0x96 and 0x9F must have no name.
  const std::pair<int, const char*> cases[] = {
      {'A', "A"},          {VK_RETURN, "Enter"},  {VK_CONTROL, "Ctrl"},   {VK_SHIFT, "Shift"},
      {VK_MENU, "Alt"},    {VK_INSERT, "Insert"}, {VK_UP, "Up"},          {VK_NUMPAD0 + 8, "Num 8"},
      {VK_CLEAR, "Num 5"}, {VK_F5, "F5"},         {VK_OEM_102, "\\"},     {0xFF, ""},
      {0x1234, ""},        {0x88, "Pad1 Up"},     {0x8B, "Pad1 Right"}, {0x8F, "Pad1 Y"},
      {0x97, "Pad2 Up"},   {0x9B, "Pad2 A"},      {0x9E, "Pad2 Y"},     {0x87, ""},
      {0x96, ""},          {0x9F, ""},
  };
  for (const auto& [virtualKey, name] : cases) {
    EXPECT_EQ(NameOf(platform_test::KeyMessageLParam(virtualKey, false)), name) << virtualKey;
  }
  // Made unsigned because bit 31 is set for a release, and shifting a negative value would bring
  // in copies of the sign bit.
  const auto release = static_cast<uint32_t>(platform_test::KeyMessageLParam('A', true));
  EXPECT_EQ(release >> 30, 3u);  // previous state down, transition up
  // Bits 16 to 23 hold the scan code, which is 0x1E for the A key.
  EXPECT_EQ((release >> 16) & 0xFF, 0x1Eu);
  // Every pad name fits the game's 12-byte buffer whole.
  EXPECT_EQ(NameOf(platform_test::KeyMessageLParam(0x9A, false), 12), "Pad2 Right");
}

TEST(KeyTable, NamesAreCutToTheBuffer) {
  const LPARAM rightWindows = platform_test::KeyMessageLParam(VK_RWIN, false);
  // The full name, "Right Windows", has 13 characters. A buffer of 12 keeps 11 of them and the
  // terminator, and the returned length is that of the cut name.
  EXPECT_EQ(NameOf(rightWindows, 12), "Right Windo");  // the game's 12-byte buffer
  // A single byte has room for the terminator alone.
  EXPECT_EQ(NameOf(rightWindows, 1), "");
  char untouched = 'x';
  // With a size of 0 not even a terminator may be written, so the byte must keep its value.
  EXPECT_EQ(GetKeyNameTextA(static_cast<LONG>(rightWindows), &untouched, 0), 0);
  EXPECT_EQ(untouched, 'x');
  // A null buffer gives 0 whatever size is claimed for it.
  EXPECT_EQ(GetKeyNameTextA(static_cast<LONG>(rightWindows), nullptr, 12), 0);
}

}  // namespace
