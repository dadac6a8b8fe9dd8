// Draws a menu background over the whole virtual screen.
#include "ui/backdrop.h"

#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"

void DrawBackdrop(int32_t image) {
  glLoadIdentity();
  DrawImageQuad(ImageTexture(image), 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
}
