// Starts SDL's video and event subsystems on first need, with the hints the layer relies on.
#include "platform/sdl/sdl_video.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/cursor.h"
#include "platform/sdl/game_pads.h"
#include "platform/sdl/renderer_threads.h"
#include "platform/sdl/silenced_stderr.h"
#include "platform/services.h"
#include "platform/win32.h"
#include "platform/sdl/x_errors.h"

namespace {

// Only drivers that show a window to a person: given the choice, SDL would fall back to an invisible one, and the game
// would run unseen until killed. SDL_VIDEODRIVER still names any driver.
constexpr const char* VISIBLE_DRIVERS[] = {"x11", "wayland"};

// An X server started a moment before the game may not accept connections yet, so the first start waits for it.
constexpr int SERVER_START_TRIES = 30;
constexpr Uint32 SERVER_START_PAUSE_MS = 100;

bool gVideoEverStarted = false;
bool gWaitedForServer = false;

bool StartDriver(const char* driver) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
  const bool mayWait = std::strcmp(driver, "x11") == 0 && std::getenv("DISPLAY") != nullptr && !gWaitedForServer;
  if (mayWait) gWaitedForServer = true;
  int triesLeft = mayWait ? SERVER_START_TRIES : 1;
  while (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (--triesLeft == 0) return false;
    SDL_Delay(SERVER_START_PAUSE_MS);
  }
  return true;
}

bool StartVideo() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  if (chosen != nullptr && *chosen != '\0') {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    std::fprintf(stderr, "durnavel: the video driver %s does not start: %s\n", chosen, SDL_GetError());
    return false;
  }
  std::string reasons;
  for (const char* driver : VISIBLE_DRIVERS) {
    {
      // The display libraries print their own complaints about a missing display; the one line below says it all.
      const platform::SilencedStandardError quiet;
      if (StartDriver(driver)) return true;
    }
    reasons += std::string(reasons.empty() ? "" : "; ") + driver + ": " + SDL_GetError();
  }
  std::fprintf(stderr, "durnavel: no display to show the game on; set DISPLAY or WAYLAND_DISPLAY (%s)\n",
               reasons.c_str());
  return false;
}

}  // namespace

namespace platform {

bool StartDisplay() {
  if (!EnsureVideo()) return false;
  // The settings file, read later, may still turn the cap off; the renderer keeps the capped count then.
  SizeSoftwareRenderer(GameFrameCapOption().value_or(FrameCap()));
  SDL_GL_LoadLibrary(nullptr);
  return true;
}

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool EnsureVideo() {
  if (VideoRunning()) return true;
  // Closing the window must arrive as WM_CLOSE only; a separate SDL_QUIT would ask the game to quit twice.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A window that has not captured the mouse is told only of positions inside it, also while a button is held.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  if (!StartVideo()) return false;
  gVideoEverStarted = true;
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) CatchXErrors();
  SDL_StartTextInput();
  ApplyCursorVisibility();
  StartPads();
  return true;
}

}  // namespace platform

int ProcessExitCode(int winMainResult) { return winMainResult == 0 && !gVideoEverStarted ? EXIT_FAILURE : winMainResult; }
