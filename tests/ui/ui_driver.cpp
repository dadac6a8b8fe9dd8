// Input and sound plumbing for the menu tests.
#include "ui_driver.h"

#include <string>

#include "app/data_files.h"
#include "app/frame_clock.h"
#include "harness/harness.h"
#include "platform/test_hooks.h"

namespace ui_test {
namespace {

// Feeds pointer, key and frame-time input to the menu tests and turns the platform's sound log
// into effect ids. ForgetEffects clears nothing: it moves this mark to the log's end, and
// PlayedEffects reads from the mark on, so counts cover only what was logged since.
size_t gForgottenSounds = 0;

bool IsEffectCommand(const std::string& command) {
  return command.rfind("mci:play ", 0) == 0 || command.rfind("playsound:", 0) == 0;
}

}  // namespace

void ResetUiInput() {
  harness::ResetGlobals();
  // Comes after the reset so that the mark is taken from the log as the reset leaves it.
  ForgetEffects();
}

void MoveMouse(int32_t x, int32_t y) { harness::Mouse(WM_MOUSEMOVE, x, y); }

void PressLeft(int32_t x, int32_t y) { harness::Mouse(WM_LBUTTONDOWN, x, y); }

void ReleaseLeft(int32_t x, int32_t y) { harness::Mouse(WM_LBUTTONUP, x, y); }

void TypeKey(int32_t virtualKey, uint8_t character) {
  harness::Key(virtualKey, true);
  harness::Char(character);
}

void SetFrameDelta(uint32_t milliseconds) { gFrameClock.frameDelta = milliseconds; }

std::vector<int32_t> PlayedEffects() {
  std::vector<int32_t> effects;
  const std::vector<std::string>& log = platform_test::SoundLog();
  for (size_t i = gForgottenSounds; i < log.size(); ++i) {
    if (!IsEffectCommand(log[i])) continue;
    // The loop does not stop at a match, so two ids sharing one file would both be reported for
    // one sound.
    for (int32_t id = 0; id < EFFECT_COUNT; ++id) {
      if (log[i].ends_with(DataPath(EFFECT_FILES[id]))) effects.push_back(id);
    }
  }
  return effects;
}

int32_t CountEffect(int32_t id) {
  int32_t count = 0;
  for (int32_t played : PlayedEffects()) count += played == id;
  return count;
}

void ForgetEffects() { gForgottenSounds = platform_test::SoundLog().size(); }

}  // namespace ui_test
