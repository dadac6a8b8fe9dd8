// Starts SDL's video and event subsystems on first need; every SDL-facing part of the layer goes through here.
#pragma once

namespace platform {

// True when SDL video is up (started now if it was not); false when no display can be reached.
bool EnsureVideo();

// EnsureVideo, then the GL library and its driver loaded ahead of the first window, where they were most of its
// making; they stay loaded until video ends. A driver that does not load is left for the window to report.
bool StartDisplay();

// True when SDL video has been started, without starting it.
bool VideoRunning();

}  // namespace platform
