// Profile picker: arrow zones that step through the profiles in use, and the draw of the chosen one and its neighbours.
#include "ui/profile_picker.h"

#include "app/input_state.h"
#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"
#include "profiles/profile_store.h"

namespace {

constexpr int32_t ARROW_TOP = 55;
constexpr int32_t ARROW_BOTTOM = 80;
constexpr int32_t ARROW_WIDTH = 50;
constexpr int32_t RIGHT_ARROW_LEFT = 150;
constexpr int32_t THUMB_SIZE = 50;
constexpr int32_t PICTURE_LEFT = 60;
constexpr int32_t PICTURE_SIZE = 80;
constexpr int32_t NAME_BASELINE = 110;
constexpr int32_t NONE_BASELINE = 45;
constexpr int32_t THUMB_NONE_BASELINE = 30;
constexpr const char* NO_PICTURE_TEXT = "None";

int32_t WrapSlot(int32_t slot) {
  const int32_t count = gProfileStore.count;
  if (count <= 0) return 0;
  if (slot < 0) return count - 1;
  if (slot >= count) return 0;
  return slot;
}

void StepPicker(ProfilePicker& picker, int32_t step) {
  picker.current = WrapSlot(picker.current + step);
  PlayEffect(SFX_SWISH_LOCK);
}

// Draws one profile's picture (relative to the picker) or, without one, "None" centred over its place.
void DrawProfilePicture(const ProfilePicker& picker, const Profile& profile, int32_t left, int32_t size,
                        int32_t noneBaseline, uint8_t noneGlyphSet) {
  const int32_t image = AvatarImageId(profile.avatar);
  if (image >= 0) {
    DrawImageQuad(ImageTexture(image), left, 0, left + size, size);
  } else if (profile.avatar == AVATAR_NONE) {
    PrintCentered(picker.x + left, picker.y + noneBaseline, size, NO_PICTURE_TEXT, noneGlyphSet);
  }
}

}  // namespace

bool UpdateProfilePicker(ProfilePicker& picker) {
  if (!picker.visible) return false;
  const int32_t x = picker.x;
  const int32_t y = picker.y;
  if (!picker.enabled || !MouseInRect(x, y, x + PROFILE_PICKER_WIDTH, y + PROFILE_PICKER_HEIGHT)) {
    picker.leftHover = 0;
    picker.rightHover = 0;
    picker.hover = 0;
    return false;
  }
  picker.hover = 1;
  picker.leftHover = MouseInRect(x, y + ARROW_TOP, x + ARROW_WIDTH, y + ARROW_BOTTOM);
  picker.rightHover =
      MouseInRect(x + RIGHT_ARROW_LEFT, y + ARROW_TOP, x + RIGHT_ARROW_LEFT + ARROW_WIDTH, y + ARROW_BOTTOM);
  // The latch keeps a held press to one step and away from every other widget.
  if (picker.leftHover && TakeLeftPress()) StepPicker(picker, -1);
  if (picker.rightHover && TakeLeftPress()) StepPicker(picker, +1);
  return false;
}

void DrawProfilePicker(const ProfilePicker& picker) {
  if (!picker.visible) return;
  glLoadIdentity();
  glTranslatef(static_cast<GLfloat>(picker.x), static_cast<GLfloat>(picker.y), 0.0f);
  glColor3ub(200, 200, 200);
  glEnable(GL_BLEND);
  const Profile& chosen = gProfileStore.profiles[WrapSlot(picker.current)];
  DrawProfilePicture(picker, chosen, PICTURE_LEFT, PICTURE_SIZE, NONE_BASELINE, GLYPH_SET_SMALL);
  if (AvatarImageId(chosen.avatar) >= 0) {
    PrintCentered(picker.x, picker.y + NAME_BASELINE, PROFILE_PICKER_WIDTH, chosen.nickname, GLYPH_SET_LARGE);
  }
  glEnable(GL_BLEND);
  const Profile& previous = gProfileStore.profiles[WrapSlot(picker.current - 1)];
  DrawProfilePicture(picker, previous, 0, THUMB_SIZE, THUMB_NONE_BASELINE, GLYPH_SET_LARGE);
  glEnable(GL_BLEND);
  const Profile& next = gProfileStore.profiles[WrapSlot(picker.current + 1)];
  DrawProfilePicture(picker, next, RIGHT_ARROW_LEFT, THUMB_SIZE, THUMB_NONE_BASELINE, GLYPH_SET_LARGE);
  glDisable(GL_BLEND);
  DrawPickerArrow(picker, 0, ARROW_TOP, picker.leftHover, LIST_ARROW_LEFT);
  DrawPickerArrow(picker, RIGHT_ARROW_LEFT, ARROW_TOP, picker.rightHover, LIST_ARROW_RIGHT);
}
