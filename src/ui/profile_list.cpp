// Profile list: slide-in, the labels' requests, row picks and held scroll arrows, and the clipped draw of the rows.
#include "ui/profile_list.h"

#include "app/input_state.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"
#include "gfx/virtual_screen.h"
#include "profiles/profile_store.h"
#include "text/language.h"

namespace {

// Turns clicks into a selected row, a scroll offset and two request flags that stay set until they
// are cleared, once the slide-in has ended. Scroll is counted in the pixels of the row height, so
// it is subtracted when a row is drawn and added when one is picked. Drawing reads the store
// afresh through SlotOfRow, so the list keeps no copy of the names.
constexpr uint32_t SLIDE_DIVISOR = 1;  // the whole frameDelta per update

// Where rows take clicks, and where they are visible (the clip box reaches under the scroll arrows).
constexpr int32_t ROW_AREA_LEFT = 56;
constexpr int32_t ROW_AREA_TOP = 96;
constexpr int32_t ROW_AREA_RIGHT = 305;
constexpr int32_t ROW_AREA_BOTTOM = 305;
constexpr int32_t CLIP_WIDTH = 281;
constexpr int32_t CLIP_HEIGHT = 209;

constexpr Colour SELECTED_ROW_RED = {251, 47, 47};
constexpr Colour ROW_ORANGE = {251, 167, 47};
constexpr int32_t ROW_PICK_ORIGIN = 101;  // the pointer y that maps to the top of row 0
constexpr int32_t ROW_TEXT_LEFT = 58;
constexpr int32_t FIRST_ROW_BASELINE = 113;

constexpr ScrollArrows ARROWS = {310, 160};

// 20 rows give (20 - 13) * 16 = 112; fewer than 13 rows give a negative result.
int32_t MaxScroll() { return (ProfileRowCount() - PROFILE_ROWS_IN_VIEW) * PROFILE_ROW_HEIGHT; }

// The area is tested first, so TakeLeftPress is not called for a pointer outside the rows. At y
// 135 with scroll 16, (135 - 101 + 16) / 16 picks row 3.
void PickRow(ProfileList& list) {
  if (!MouseInRect(ROW_AREA_LEFT, ROW_AREA_TOP, ROW_AREA_RIGHT, ROW_AREA_BOTTOM) || !TakeLeftPress()) return;
  // Integer division truncates toward zero, so the few pixels above the origin still pick row 0.
  list.selected = (gInputState.mouse.y - ROW_PICK_ORIGIN + list.scroll) / PROFILE_ROW_HEIGHT;
  if (list.selected >= ProfileRowCount()) list.selected = ProfileRowCount() - 1;
}

void DrawRows(const ProfileList& list) {
  // OpenGL measures the scissor box from the bottom edge, hence the flipped y. Every row is drawn,
  // and this box cuts off those scrolled out of view.
  glScissor(ROW_AREA_LEFT - list.slide, VIRTUAL_SCREEN_HEIGHT - ROW_AREA_BOTTOM, CLIP_WIDTH, CLIP_HEIGHT);
  glEnable(GL_SCISSOR_TEST);
  for (int32_t row = 0; row < ProfileRowCount(); ++row) {
    if (row == list.selected) {
      SetColour(SELECTED_ROW_RED);
    } else {
      SetColour(ROW_ORANGE);
    }
    PrintText(ROW_TEXT_LEFT - list.slide, FIRST_ROW_BASELINE + PROFILE_ROW_HEIGHT * row - list.scroll,
              gProfileStore.profiles[SlotOfRow(row)].nickname, GLYPH_SET_LARGE);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

ProfileList::ProfileList() {
  InitWidget(newLabel, 156, 17);
  PlaceWidget(newLabel, 44, 328, Tr(Text::EditorNew));
  ShowWidget(newLabel, true, true, false);
  InitWidget(deleteLabel, 124, 17);
  PlaceWidget(deleteLabel, 218, 328, Tr(Text::EditorDelete));
  ShowWidget(deleteLabel, true, true, false);
}

int32_t ProfileRowCount() { return gProfileStore.count - BUILTIN_PROFILES; }

int32_t SlotOfRow(int32_t row) { return row + BUILTIN_PROFILES; }

void ShowProfileList(ProfileList& list, bool visible, bool enabled, bool slide) {
  ShowWidget(list, visible, enabled, slide);
  list.selected = 0;
  list.scroll = 0;
  list.newRequested = 0;
  list.deleteRequested = 0;
}

bool UpdateProfileList(ProfileList& list) {
  if (!AdvanceSlide(list, list.width, SLIDE_DIVISOR, true) || !list.enabled) return false;
  // Both labels come before the area test, so they are updated even while the pointer is outside
  // the list.
  if (UpdateClickLabel(list.newLabel)) list.newRequested = 1;
  if (UpdateClickLabel(list.deleteLabel)) list.deleteRequested = 1;
  if (!MouseInRect(list.x, list.y, list.x + PROFILE_LIST_SIZE, list.y + PROFILE_LIST_SIZE)) {
    list.hover = 0;
    return false;
  }
  PickRow(list);
  ScrollWithArrows(ARROWS, list.scroll, MaxScroll());
  list.hover = 1;
  return gInputState.mouse.leftDown;
}

void DrawProfileList(const ProfileList& list) {
  if (!list.visible) return;
  const int32_t left = list.x - list.slide;
  DrawPanelFace(IMG_PROFILE_LIST, LIST_QUAD_350X350, left, list.y, list.caption);
  // Labels and arrows have fixed places and must wait for the slide to end; the rows move along
  // with it.
  if (list.slide == 0) {
    DrawClickLabel(list.newLabel);
    DrawClickLabel(list.deleteLabel);
    if (ProfileRowCount() > PROFILE_ROWS_IN_VIEW) DrawScrollArrows(ARROWS);
  }
  DrawRows(list);
}
