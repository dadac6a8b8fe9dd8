// Turns SDL events into the window messages Windows would deliver.
#pragma once

#include <SDL.h>

namespace platform {

// Queues the messages for one SDL event (none for events the game has no message for).
void TranslateSdlEvent(const SDL_Event& event);

// Forgets which keys are held.
void ResetKeyTracking();

// While set, the keyboard, typed text and the mouse of the real display are dropped, and a lost focus sends no
// WM_KILLFOCUS (other window events still pass).
void IgnoreRealInput(bool ignore);

}  // namespace platform
