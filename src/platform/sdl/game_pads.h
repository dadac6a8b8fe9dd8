// Up to two SDL game controllers as keys: each pad's D-pad and left stick give its four directions, and A, B, X and Y
// four more, sent to the game window as WM_KEYDOWN / WM_KEYUP with the pad's own codes (pad_keys.h).
//
// Pads take the two slots in the order they arrive, plugged in before the game or while it runs; a third waits for a
// free slot. Unplugging a pad, or the window losing the focus, releases the keys it holds.
#pragma once

#include <SDL.h>

#include "platform/sdl/pad_keys.h"

struct HWND__;

namespace platform {

// The controller button that gives a pad input (the stick gives the directions too).
SDL_GameControllerButton ButtonOfPadInput(PadInput input);

// Starts SDL's game-controller support (with the video); without it there are simply no pads.
void StartPads();

// True for the SDL events this part handles.
bool IsPadEvent(Uint32 type);
void TranslatePadEvent(const SDL_Event& event);

// Key releases for every pad key held, as for the keyboard when the focus goes.
void ReleasePadKeys(HWND__* window);

// Every pad closed and forgotten.
void ResetPads();

}  // namespace platform
