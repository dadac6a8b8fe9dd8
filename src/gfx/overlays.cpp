// Overlays (stub until the graphics module lands).
#include "gfx/overlays.h"

FpsCounter gFpsCounter;
CursorOverlay gCursorOverlay;

void DrawCursor() {}
void DrawFps() {}
void DrawMouseCoords() {}
