// Draws a background over the whole virtual screen, alone or as the loading frame.
#include "ui/backdrop.h"

#include "app/shell.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/virtual_screen.h"
#include "text/language.h"

namespace {
constexpr int32_t LOADING_TEXT_Y = 245;
}  // namespace

void DrawBackdrop(int32_t image) {
  glLoadIdentity();
  DrawImageQuad(ImageTexture(image), 0, 0, VIRTUAL_SCREEN_WIDTH, VIRTUAL_SCREEN_HEIGHT);
}

void DrawLoadingFrame() {
  DrawBackdrop(IMG_BACKGROUND_PLAY);
  SetColour(POINTER_GREEN);
  PrintCentered(0, LOADING_TEXT_Y, VIRTUAL_SCREEN_WIDTH, Tr(Text::Loading), GLYPH_SET_SMALL);
  PresentFrame();
}
