// The system pointer's display counter, kept as Windows keeps it.
#pragma once

namespace platform {

// Shows or hides SDL's pointer to match the counter (hidden while it is below 0).
void ApplyCursorVisibility();

// Counter back to 0, pointer shown.
void ResetCursor();

}  // namespace platform
