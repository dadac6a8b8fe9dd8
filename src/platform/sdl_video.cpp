// Starts SDL's video and event subsystems on first need, with the hints the layer relies on.
#include "platform/sdl_video.h"

#include <SDL.h>

#include "platform/cursor.h"

namespace platform {

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool EnsureVideo() {
  if (VideoRunning()) return true;
  // Closing the window must arrive as WM_CLOSE only; a separate SDL_QUIT would ask the game to quit twice.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // A window that has not captured the mouse is told only of positions inside it, also while a button is held.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_StartTextInput();
  ApplyCursorVisibility();
  return true;
}

}  // namespace platform
