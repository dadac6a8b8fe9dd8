// The graphics module's program-start state, on demand.
#include "gfx/gfx_reset.h"

#include "gfx/bitmap_font.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"

void ResetGfxModule() {
  for (TgaImage& image : gImageBank.images) ReleasePixels(image);
  gImageBank = ImageBank{};
  gShapeLists = ShapeLists{};
  gBitmapFont = BitmapFont{};
  gTextBatchPath = TEXT_BATCH_PATH_AT_START;
}
