// Process start-up, the main loop, and the resource load and release sequences around it.
#pragma once

#include <cstdint>

struct DisplaySettings {
  int32_t width = 0;
  int32_t height = 0;
  int32_t colourBits = 0;
};

extern DisplaySettings gDisplaySettings;

bool LoadResources();
bool ReleaseResources();
bool ReleaseGlResources();

// Ends the program: posts WM_QUIT to the game window and clears keepRunning.
void RequestQuit();

// Asks for the window to be rebuilt in the other display mode.
void RequestDisplayToggle();

// Shows the back buffer at once (the "LOADING ..." frames before a long enter step).
void PresentFrame();
