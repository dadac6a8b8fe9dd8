// The drawn mouse pointer and the two debugging overlays (frame rate, pointer position).
#pragma once

#include <cstdint>

struct FpsCounter {
  uint32_t lastRefresh = 0;
  int32_t frames = 0;
  char text[32] = {};
};

struct CursorOverlay {
  char xLine[10] = {};
  char yLine[10] = {};
};

extern FpsCounter gFpsCounter;
extern CursorOverlay gCursorOverlay;

void DrawCursor();
void DrawFps();
void DrawMouseCoords();
