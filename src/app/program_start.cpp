// Every module of the game back in the state the program starts in, listed once.
#include "app/program_start.h"

#include "app/frame_clock.h"
#include "app/gl_window.h"
#include "app/input_state.h"
#include "app/overlays.h"
#include "app/random.h"
#include "app/scene_manager.h"
#include "app/shell.h"
#include "audio/sound_player.h"
#include "gfx/gfx_reset.h"
#include "match/match_reset.h"
#include "net/net_session.h"
#include "profiles/profile_store.h"
#include "text/language.h"
#include "ui/ui_reset.h"

namespace {

// Runs first in ResetToProgramStart and covers the state held in globals here and the app modules
// with a reset of their own.
void ResetAppModule() {
  gInputState = InputState{};
  ResetInput();
  gFrameClock = FrameClock{};
  ResetGlWindow();
  // Width, height and colour depth return to zero, so LoadResources must run again before
  // DescribeGameWindow copies them.
  gDisplaySettings = DisplaySettings{};
  gFpsCounter = FpsCounter{};
  gCursorOverlay = CursorOverlay{};
  ResetSceneManager();
  // State 1 makes the draws repeat: the first one is again 41.
  SeedRandom(RANDOM_STATE_AT_START);
}

}  // namespace

void ResetToProgramStart() {
  ResetAppModule();
  ResetGfxModule();
  ResetAudioModule();
  ResetProfileStore();
  ResetLanguage();
  ResetMatchModule();
  ResetNetSession();
  ResetUiModule();
}
