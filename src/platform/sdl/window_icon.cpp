// The generator's icon, compiled in so the window has it whichever data folder the game reads.
#include "platform/sdl/window_icon.h"

#include <SDL.h>

#include <cstdint>

namespace platform {
namespace {

constexpr int ICON_SIZE = 64;
constexpr uint8_t ICON_PIXELS[] = {
#include "window_icon.inc"
};
static_assert(sizeof(ICON_PIXELS) == ICON_SIZE * ICON_SIZE * 4, "the generator writes a 64 x 64 RGBA icon");

}  // namespace

void SetProgramIcon(SDL_Window* window) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(ICON_PIXELS), ICON_SIZE, ICON_SIZE, 32,
                                                         ICON_SIZE * 4, SDL_PIXELFORMAT_RGBA32);
  if (icon == nullptr) return;  // a window without its icon still plays
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace platform
