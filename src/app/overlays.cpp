// The drawn mouse pointer and the frame-rate and pointer-position lines drawn over every frame on request.
#include "app/overlays.h"

#include <cstdio>

#include "app/frame_clock.h"
#include "app/input_state.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/shape_lists.h"
#include "text/language.h"

// Draws straight from the shared input state and frame clock, in the window's pixel units with y
// running down. The frame counter advances only when its line is drawn, so it counts calls to
// DrawFps.
FpsCounter gFpsCounter;
CursorOverlay gCursorOverlay;

namespace {

constexpr uint32_t FPS_REFRESH_MS = 1000;
constexpr int32_t OVERLAY_LEFT = 10;
constexpr int32_t FPS_LINE_Y = 20;
constexpr int32_t MOUSE_X_LINE_Y = 40;
constexpr int32_t MOUSE_Y_LINE_Y = 60;

void OverlayColour() { SetColour(WHITE); }

}  // namespace

void DrawCursor() {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The identity load above makes this an absolute pixel position; this function does not restore
  // the matrix afterwards.
  glTranslatef(static_cast<GLfloat>(gInputState.mouse.x), static_cast<GLfloat>(gInputState.mouse.y), 0);
  CallShapeList(LIST_CURSOR);
}

void DrawFps() {
  ++gFpsCounter.frames;
  // Unsigned subtraction keeps the interval right across a counter wrap. With 16 ms frames, the
  // 63rd call (1008 ms) refreshes and shows 63, a plain count not scaled to one second.
  if (gFrameClock.frameStart - gFpsCounter.lastRefresh > FPS_REFRESH_MS) {
    gFpsCounter.lastRefresh = gFrameClock.frameStart;
    // The translated text is the format string, so its conversions must match this single
    // argument.
    std::snprintf(gFpsCounter.text, sizeof gFpsCounter.text, Tr(Text::OverlayFrameRate), gFpsCounter.frames);
    gFpsCounter.frames = 0;
  }
  OverlayColour();
  PrintText(OVERLAY_LEFT, FPS_LINE_Y, gFpsCounter.text, GLYPH_SET_LARGE);
}

void DrawMouseCoords() {
  std::snprintf(gCursorOverlay.xLine, sizeof gCursorOverlay.xLine, "x:%d", gInputState.mouse.x);
  std::snprintf(gCursorOverlay.yLine, sizeof gCursorOverlay.yLine, "y:%d", gInputState.mouse.y);
  OverlayColour();
  PrintText(OVERLAY_LEFT, MOUSE_X_LINE_Y, gCursorOverlay.xLine, GLYPH_SET_LARGE);
  PrintText(OVERLAY_LEFT, MOUSE_Y_LINE_Y, gCursorOverlay.yLine, GLYPH_SET_LARGE);
}
