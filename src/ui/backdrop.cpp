// Draws a menu background over the whole virtual screen.
#include "ui/backdrop.h"

#include "gfx/gl.h"
#include "gfx/image_bank.h"

namespace {
constexpr int32_t SCREEN_WIDTH = 640;
constexpr int32_t SCREEN_HEIGHT = 480;
}  // namespace

void DrawBackdrop(int32_t image) {
  glLoadIdentity();
  DrawImageQuad(ImageTexture(image), 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}
