// Global-state reset and the frame and input helpers that need no window.
#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/input_state.h"
#include "app/program_start.h"
#include "app/scene_manager.h"
#include "harness.h"

namespace harness {

// Resets the global state and drives the game's update and window procedure directly, without a
// message loop or drawing. The input helpers call WndProc themselves, so a message has been
// handled when they return, and the next Frame runs an update after it. The key tables, which the
// scripted typing steps also use, map keys to characters and back.
void ResetGlobals() {
  platform_test::ResetPlatform();
#ifndef _WIN32
  ForgetEffects();  // of an empty log: every effect from here on counts
#endif
  ResetToProgramStart();
  ReadPixelsFrom(PixelSource::Back);
}

void Frame(uint32_t deltaMs) {
  // The new start is counted from the last one, not read from a clock: 1000 plus 16 gives 1016.
  BeginFrame(gFrameClock.lastFrameStart + deltaMs);
  UpdateScene();
  EndFrameUpdate();
}

LRESULT Key(int virtualKey, bool down) {
  // The second argument of KeyMessageLParam is true for a release, hence the negation.
  return WndProc(gGlWindow.window, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(virtualKey),
                 platform_test::KeyMessageLParam(virtualKey, !down));
}

LRESULT Char(uint8_t character) { return WndProc(gGlWindow.window, WM_CHAR, character, 1); }

LRESULT Mouse(UINT message, int32_t x, int32_t y) {
  return WndProc(gGlWindow.window, message, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

uint8_t TypedCharacter(int virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') return static_cast<uint8_t>(virtualKey - 'A' + 'a');
  if (virtualKey >= '0' && virtualKey <= '9') return static_cast<uint8_t>(virtualKey);
  switch (virtualKey) {
    case VK_SPACE:
    case VK_RETURN:
    case VK_BACK:
    case VK_TAB:
    case VK_ESCAPE:
      return static_cast<uint8_t>(virtualKey);  // these keys type their own code
    default:
      return 0;
  }
}

int KeyForCharacter(char character) {
  if (character >= 'a' && character <= 'z') return character - 'a' + 'A';
  // Both 'a' and 'A' give key 65, which TypedCharacter turns back into 'a', so a caller that wants
  // the capital must send the character itself.
  if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')) return character;
  switch (character) {
    case ' ':
      return VK_SPACE;
    case '\r':
    case '\n':
      return VK_RETURN;
    case '\b':
      return VK_BACK;
    default:
      return 0;
  }
}

}  // namespace harness
