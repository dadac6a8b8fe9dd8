// The input state's single instance and the queries the frame code makes of it.
#include "app/input_state.h"

InputState gInputState;

namespace {
bool IsKeyCode(int32_t code) { return code > 0 && code < KEY_CODE_COUNT; }
}  // namespace

void ResetInput() {
  for (int code = 0; code < KEY_CODE_COUNT; ++code) {
    gInputState.keyDown[code] = false;
    gInputState.keyLatch[code] = false;
  }
  gInputState.mouse.leftDown = false;
  gInputState.mouse.rightDown = false;
  gInputState.mouse.leftLatch = false;
  gInputState.mouse.rightLatch = false;
}

bool KeyIsDown(int32_t code) { return IsKeyCode(code) && gInputState.keyDown[code]; }

bool KeyIsLatched(int32_t code) { return IsKeyCode(code) && gInputState.keyLatch[code]; }

void LatchKey(int32_t code) {
  if (IsKeyCode(code)) gInputState.keyLatch[code] = true;
}

bool MouseInRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const MouseState& mouse = gInputState.mouse;
  return left <= mouse.x && mouse.x <= right && top <= mouse.y && mouse.y <= bottom;
}

bool MouseInBox(int32_t left, int32_t top, int32_t width, int32_t height) {
  return MouseInRect(left, top, left + width, top + height);
}

void HandleHotKeys() {}
