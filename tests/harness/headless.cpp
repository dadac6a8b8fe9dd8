// Global-state reset and the frame and input helpers that need no window.
#include <gtest/gtest.h>

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/input_state.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/image_bank.h"
#include "gfx/overlays.h"
#include "gfx/shape_lists.h"
#include "harness.h"
#include "match/match.h"
#include "match/match_reset.h"
#include "profiles/profile_store.h"
#include "ui/main_menu_scene.h"
#include "ui/results_scene.h"
#include "ui/settings_scene.h"
#include "ui/versus_scene.h"

namespace harness {

namespace {
// The rendering contexts went with the windows, so the names of what they held are only forgotten.
void ResetGraphics() {
  for (TgaImage& image : gImageBank.images) ReleasePixels(image);
  gImageBank = ImageBank{};
  gShapeLists = ShapeLists{};
  gBitmapFont = BitmapFont{};
  gDisplaySettings = DisplaySettings{};
  gFpsCounter = FpsCounter{};
  gCursorOverlay = CursorOverlay{};
}

void ResetScenes() {
  ResetSceneManager();
  gMainMenuScene = MainMenuScene{};
  gSettingsScene = SettingsScene{};
  gVersusScene = VersusScene{};
  gResultsScene = ResultsScene{};
  results_test::FailSnapshotAllocation(false);
}
}  // namespace

void ResetGlobals() {
  platform_test::ResetPlatform();
#ifndef _WIN32
  ForgetEffects();  // of an empty log: every effect from here on counts
#endif
  gInputState = InputState{};
  ResetInput();
  gFrameClock = FrameClock{};
  gGlWindow = GlWindow{};
  ResetGraphics();
  gSoundPlayer = SoundPlayer{};
  ResetProfileStore();
  ResetScenes();
  ResetMatchModule();
  SeedRandom(RANDOM_STATE_AT_START);
  ReadPixelsFrom(PixelSource::Back);
}

void Frame(uint32_t deltaMs) {
  BeginFrame(gFrameClock.lastFrameStart + deltaMs);
  UpdateScene();
  EndFrameUpdate();
}

LRESULT Key(int virtualKey, bool down) {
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
