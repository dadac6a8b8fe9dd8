// Keyboard and mouse as the window procedure last saw them, with the latches that turn a held press into one action.
#pragma once

#include <cstdint>

#include "platform/win32.h"

constexpr int KEY_CODE_COUNT = 256;
constexpr int KEY_NAME_SIZE = 12;  // 11 characters and the terminating zero

struct MouseState {
  int32_t x = 0;
  int32_t y = 0;
  bool leftDown = false;
  bool rightDown = false;
  bool leftLatch = false;   // the current left press has been consumed
  bool rightLatch = false;  // the current right press has been consumed
};

struct InputState {
  MouseState mouse;
  bool keyDown[KEY_CODE_COUNT] = {};
  bool keyLatch[KEY_CODE_COUNT] = {};
  uint8_t lastChar = 0;
  char keyName[KEY_NAME_SIZE] = {};
  int32_t lastKey = 0;
};

extern InputState gInputState;

void ResetInput();

// Windows gives Shift and Ctrl one code for either side. A press holds that code and the side's own (VK_LSHIFT ...
// VK_RCONTROL), and a key field captures the side's, so two players can each fire with one Ctrl; profiles that hold
// the shared code work as before, with either side.
// True when one press can hold both codes: the same code, or a side's code and the shared one.
bool KeyCodesOverlap(int32_t a, int32_t b);

// True while the key with this virtual-key code is held. Codes outside 1..255 (0 means "no key") are never down.
bool KeyIsDown(int32_t code);

// The latch of a key code, with the same bounds as KeyIsDown; setting an out-of-range latch does nothing.
bool KeyIsLatched(int32_t code);
void LatchKey(int32_t code);

// The latch protocol in one call: true (and the latch set) when the key is down and its press not yet consumed.
bool TakeKeyPress(int32_t code);

// Edges included.
bool MouseInRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
bool MouseInBox(int32_t left, int32_t top, int32_t width, int32_t height);

// Records one window message into the input state. True when the message needs no default handling (key messages
// with codes up to 255); mouse and character messages are recorded and still go to the default handling.
bool RecordInputMessage(UINT message, WPARAM wParam, LPARAM lParam);

// F5 quits, F1 toggles the display mode, F2 the frame-rate overlay, F3 the mouse-coordinate overlay.
void HandleHotKeys();
