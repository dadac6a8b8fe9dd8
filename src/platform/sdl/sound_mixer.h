// The sound layer's test control.
#pragma once

namespace platform {

// Silences everything, frees the decoded sounds and closes the audio device; the log is emptied.
void ResetSound();

}  // namespace platform
