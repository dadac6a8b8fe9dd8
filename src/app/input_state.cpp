// The input state's single instance, the window messages that write it and the queries the frame code makes of it.
#include "app/input_state.h"

#include <cstring>

InputState gInputState;

namespace {
// Code 255 is no real key: it is held like any other but never reported as the last key.
constexpr WPARAM KEY_CODE_UNREPORTED = 255;

bool IsKeyCode(int32_t code) { return code > 0 && code < KEY_CODE_COUNT; }

constexpr uint32_t SCAN_CODE_SHIFT = 16;
constexpr uint32_t EXTENDED_BIT = 1u << 24;
constexpr uint32_t RIGHT_SHIFT_SCAN_CODE = 0x36;

// The side's own code of a Shift or Ctrl message, 0 for every other key. Right Ctrl carries the extended bit; the
// two Shifts differ only by their scan codes.
int32_t SideCode(WPARAM code, LPARAM lParam) {
  const auto bits = static_cast<uint32_t>(lParam);
  if (code == VK_CONTROL) return (bits & EXTENDED_BIT) != 0 ? VK_RCONTROL : VK_LCONTROL;
  if (code == VK_SHIFT) return ((bits >> SCAN_CODE_SHIFT) & 0xFF) == RIGHT_SHIFT_SCAN_CODE ? VK_RSHIFT : VK_LSHIFT;
  return 0;
}

// The shared code of a side's code, or the code itself.
int32_t SharedCode(int32_t code) {
  switch (code) {
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    default:
      return code;
  }
}

void RecordPointer(LPARAM lParam) {
  gInputState.mouse.x = LOWORD(static_cast<uintptr_t>(lParam));
  gInputState.mouse.y = HIWORD(static_cast<uintptr_t>(lParam));
}

void RecordKeyDown(WPARAM code, LPARAM lParam) {
  const int32_t side = SideCode(code, lParam);
  gInputState.keyDown[code] = true;
  if (side != 0) gInputState.keyDown[side] = true;
  if (code == KEY_CODE_UNREPORTED) {
    gInputState.lastKey = 0;
  } else {
    gInputState.lastKey = side != 0 ? side : static_cast<int32_t>(code);
  }
  GetKeyNameTextA(static_cast<LONG>(lParam), gInputState.keyName, KEY_NAME_SIZE);
}

void Release(WPARAM code) {
  gInputState.keyDown[code] = false;
  gInputState.keyLatch[code] = false;
}

// Releasing either side releases the shared code, as it always did.
void RecordKeyUp(WPARAM code, LPARAM lParam) {
  gInputState.lastKey = 0;
  Release(code);
  if (const int32_t side = SideCode(code, lParam); side != 0) Release(static_cast<WPARAM>(side));
}
}  // namespace

void ResetInput() {
  std::memset(gInputState.keyDown, 0, sizeof gInputState.keyDown);
  std::memset(gInputState.keyLatch, 0, sizeof gInputState.keyLatch);
  gInputState.mouse.leftDown = false;
  gInputState.mouse.rightDown = false;
  gInputState.mouse.leftLatch = false;
  gInputState.mouse.rightLatch = false;
}

bool KeyCodesOverlap(int32_t a, int32_t b) { return a == b || SharedCode(a) == b || SharedCode(b) == a; }

bool KeyIsDown(int32_t code) { return IsKeyCode(code) && gInputState.keyDown[code]; }

bool KeyIsLatched(int32_t code) { return IsKeyCode(code) && gInputState.keyLatch[code]; }

void LatchKey(int32_t code) {
  if (IsKeyCode(code)) gInputState.keyLatch[code] = true;
}

bool TakeKeyPress(int32_t code) {
  if (!KeyIsDown(code) || KeyIsLatched(code)) return false;
  LatchKey(code);
  return true;
}

bool MouseInRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const MouseState& mouse = gInputState.mouse;
  return left <= mouse.x && mouse.x <= right && top <= mouse.y && mouse.y <= bottom;
}

bool MouseInBox(int32_t left, int32_t top, int32_t width, int32_t height) {
  return MouseInRect(left, top, left + width, top + height);
}

bool RecordInputMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  MouseState& mouse = gInputState.mouse;
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (wParam >= KEY_CODE_COUNT) return false;
      if (message == WM_KEYDOWN) {
        RecordKeyDown(wParam, lParam);
      } else {
        RecordKeyUp(wParam, lParam);
      }
      return true;
    case WM_CHAR:
      if (wParam < KEY_CODE_COUNT) gInputState.lastChar = static_cast<uint8_t>(wParam);
      return false;
    case WM_LBUTTONDOWN:
      mouse.leftDown = true;
      break;
    case WM_LBUTTONUP:
      mouse.leftDown = false;
      mouse.leftLatch = false;
      break;
    case WM_RBUTTONDOWN:
      mouse.rightDown = true;
      break;
    case WM_RBUTTONUP:
      mouse.rightDown = false;
      mouse.rightLatch = false;
      break;
    case WM_MOUSEMOVE:
      break;
    default:
      return false;
  }
  RecordPointer(lParam);
  return false;
}
