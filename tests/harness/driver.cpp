// Headless input as a person gives it: the pointer, presses held over frames, typed keys and text.
#include "app/frame_clock.h"
#include "harness.h"

namespace harness {
namespace {
constexpr uint32_t SETTLE_FRAME_MS = 50;
constexpr int SETTLE_FRAMES = 30;  // 1.5 s: the slowest slide, 364 units at half of frameDelta, ends well before
}  // namespace

void SetFrameDelta(uint32_t milliseconds) { gFrameClock.frameDelta = milliseconds; }

void Frames(int count, uint32_t deltaMs) {
  for (int i = 0; i < count; ++i) Frame(deltaMs);
}

void SettleSlides() { Frames(SETTLE_FRAMES, SETTLE_FRAME_MS); }

void MoveMouse(Point at) { Mouse(WM_MOUSEMOVE, at.x, at.y); }

void PressLeft(Point at) { Mouse(WM_LBUTTONDOWN, at.x, at.y); }

void ReleaseLeft(Point at) { Mouse(WM_LBUTTONUP, at.x, at.y); }

void Click(Point at) { HoldLeft(at, 1); }

void HoldLeft(Point at, int frames) {
  MoveMouse(at);
  PressLeft(at);
  Frames(frames);
  ReleaseLeft(at);
  Frames(1);
}

void TypeKey(int virtualKey, uint8_t character) {
  Key(virtualKey, true);
  Char(character);
}

void PressKey(int virtualKey) {
  Key(virtualKey, true);
  if (const uint8_t typed = TypedCharacter(virtualKey)) Char(typed);
  Frames(1);
  Key(virtualKey, false);
  Frames(1);
}

void TypeText(const std::string& text) {
  for (const char character : text) {
    const auto byte = static_cast<uint8_t>(character);
    const int key = KeyForCharacter(character);
    if (key == 0) {
      Char(byte);
      Frames(1);
      continue;
    }
    TypeKey(key, byte);
    Frames(1);
    Key(key, false);
    Frames(1);
  }
}

}  // namespace harness
