// The test controls that span several parts of the layer: key lParams, the window's looks and the full reset.
#include "platform/test_hooks.h"

#include "platform/sdl/cursor.h"
#include "platform/sdl/display_mode.h"
#include "platform/sdl/event_translation.h"
#include "platform/sdl/failure_injection.h"
#include "platform/sdl/game_pads.h"
#include "platform/sdl/game_location.h"
#include "platform/sdl/key_table.h"
#include "platform/sdl/message_queue.h"
#include "platform/sdl/picture_options.h"
#include "platform/scripted_services.h"
#include "platform/sdl/sound_mixer.h"
#include "platform/sdl/virtual_pads.h"
#include "platform/sdl/window_registry.h"

namespace platform_test {

// Codes no key gives still get a well-formed lParam, with scan code 0 (which has no name).
LPARAM KeyMessageLParam(int virtualKey, bool release) {
  const platform::KeyStroke stroke =
      platform::KeyStrokeForVirtualKey(virtualKey).value_or(platform::KeyStroke{virtualKey, 0, false});
  // A Windows key-up message has both its previous-state and transition bits set, so release is
  // passed twice.
  return platform::KeyLParam(stroke, release, release, false);
}

void IgnoreRealInput(bool ignore) { platform::IgnoreRealInput(ignore); }

// Fills the result from the newest window's record, then lets SDL's live values replace the
// record's where an SDL window exists. The client size stays what the game asked for: a 640 x 480
// client opened at factor 2 reports a 1280 x 960 window.
WindowInfo CurrentWindow() {
  WindowInfo info;
  const HWND__* window = platform::GameWindow();
  if (window == nullptr) return info;
  info.exists = true;
  info.visible = window->visible;
  // Taken from the mode stored at creation, so a popup made without one does not count as full
  // screen.
  info.fullScreen = window->fullScreenMode.has_value();
  info.clientWidth = window->clientWidth;
  info.clientHeight = window->clientHeight;
  info.windowWidth = window->clientWidth;
  info.windowHeight = window->clientHeight;
  info.title = window->title;
  // RealizeWindow makes the SDL window later than the record; until then window and client size
  // are reported as equal.
  if (window->sdlWindow != nullptr) {
    const Uint32 flags = SDL_GetWindowFlags(window->sdlWindow);
    info.visible = (flags & SDL_WINDOW_SHOWN) != 0;
    info.resizable = (flags & SDL_WINDOW_RESIZABLE) != 0;
    SDL_GetWindowPosition(window->sdlWindow, &info.windowX, &info.windowY);
    SDL_GetWindowSize(window->sdlWindow, &info.windowWidth, &info.windowHeight);
    info.title = SDL_GetWindowTitle(window->sdlWindow);
  }
  return info;
}

// Moves only the SDL window, leaving the record's own position and client size alone.
// DestroyWindowRecord reads the place back for the next captioned window. SDL holds a captioned
// window to its 320 x 240 minimum, so asking for 100 x 100 gives that.
void PlaceWindow(int x, int y, int width, int height) {
  const HWND__* window = platform::GameWindow();
  if (window == nullptr || window->sdlWindow == nullptr) return;
  SDL_SetWindowPosition(window->sdlWindow, x, y);
  SDL_SetWindowSize(window->sdlWindow, width, height);
}

void ResetPlatform() {
  // Also forgets the window classes and the remembered place, so a class must be registered again
  // before the next window is created.
  platform::DestroyAllWindows();
  // Empties the pad table, so ids start again at 0.
  platform::UnplugVirtualPads();
  platform::ResetPads();
  platform::ClearMessageQueue();
  platform::ResetKeyTracking();
  platform::IgnoreRealInput(false);
  platform::ResetDisplayMode();
  platform::ResetPictureOptions();
  platform::ClearFailures();
  platform::ResetScriptedServices();
  platform::ResetCursor();
  platform::ResetSound();
  platform::ResetGameLocation();
  SetSwapHook(nullptr);
}

// The reset comes first because windows and virtual pads must be released while their SDL
// subsystems still run.
void StopVideo() {
  ResetPlatform();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO);
}

}  // namespace platform_test
