// Turns SDL events into the window messages Windows would deliver.
#pragma once

#include <SDL.h>

namespace platform {

// Queues the messages for one SDL event (none for events the game has no message for).
void TranslateSdlEvent(const SDL_Event& event);

// Forgets which keys are held.
void ResetKeyTracking();

}  // namespace platform
