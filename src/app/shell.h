// Process start-up, the main loop, and the resource load and release sequences around it.
#pragma once

#include <cstdint>

#include "platform/win32.h"

#include "gfx/virtual_screen.h"

// The full-screen display mode, which is also the window's client size: one pixel per unit of the virtual screen.
constexpr int32_t DISPLAY_MODE_WIDTH = VIRTUAL_SCREEN_WIDTH;
constexpr int32_t DISPLAY_MODE_HEIGHT = VIRTUAL_SCREEN_HEIGHT;
constexpr int32_t DISPLAY_MODE_COLOUR_BITS = 16;

// WinMain's results.
constexpr int EXIT_NORMAL = 0;
constexpr int EXIT_START_FAILED = -1;

struct DisplaySettings {
  int32_t width = 0;
  int32_t height = 0;
  int32_t colourBits = 0;
};

extern DisplaySettings gDisplaySettings;

// Sets the display mode, decodes every image and reads the profiles; false when an image cannot be loaded.
bool LoadResources();
// Frees the images and saves the profiles at the end of the program; always true.
bool ReleaseResources();
// What must go before a window and its rendering context are destroyed; always true.
bool ReleaseGlResources();

// WinMain's start-up and window steps, in its order; the test harness and the benchmarks open the game with them too.
// After LoadResources: the window record's class, title and instance, and the display mode's size and colour depth.
void DescribeGameWindow(HINSTANCE instance);
// The mode the next window opens in.
void ChooseFullScreen(bool fullScreen);
enum class WindowOpening { OPENED, NO_WINDOW, NO_GL };
// Creates the window in the chosen mode and runs GLInit; when both work the window is shown and active (frames run).
// NO_GL leaves a window to close; NO_WINDOW leaves nothing.
WindowOpening OpenGameWindow();
// The per-window release and the window's teardown.
void CloseGameWindow();

// Ends the program: posts WM_QUIT to the game window and clears keepRunning.
void RequestQuit();

// Asks for the window to be rebuilt in the other display mode.
void RequestDisplayToggle();

// Shows the back buffer at once (the "LOADING ..." frames before a long enter step).
void PresentFrame();
