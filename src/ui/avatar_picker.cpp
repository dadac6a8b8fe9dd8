// Picture picker: the two arrow zones under the picture and the draw of the picture and its arrows.
#include "ui/avatar_picker.h"

#include "app/input_state.h"
#include "audio/sound_player.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "gfx/shape_lists.h"
#include "profiles/profile.h"

namespace {

constexpr int32_t ARROW_TOP = 85;
constexpr int32_t ARROW_WIDTH = 50;
constexpr int32_t RIGHT_ARROW_LEFT = 60;
constexpr int32_t PICTURE_LEFT = 15;
constexpr int32_t PICTURE_SIZE = 80;

// A picture index from a foreign file may lie anywhere; a step always lands inside the users' pictures.
int32_t NextAvatar(int32_t avatar) {
  return avatar >= FIRST_USER_AVATAR && avatar < LAST_USER_AVATAR ? avatar + 1 : FIRST_USER_AVATAR;
}
int32_t PreviousAvatar(int32_t avatar) {
  return avatar > FIRST_USER_AVATAR && avatar <= LAST_USER_AVATAR ? avatar - 1 : LAST_USER_AVATAR;
}

}  // namespace

bool UpdateAvatarPicker(AvatarPicker& picker) {
  if (!picker.visible) return false;
  const int32_t x = picker.x;
  const int32_t y = picker.y;
  const int32_t bottom = y + AVATAR_PICKER_SIZE;
  if (!MouseInRect(x, y, x + AVATAR_PICKER_SIZE, bottom) || !picker.enabled) {
    picker.leftHover = 0;
    picker.rightHover = 0;
    picker.hover = 0;
    return false;
  }
  picker.hover = 1;
  picker.leftHover = MouseInRect(x, y + ARROW_TOP, x + ARROW_WIDTH, bottom);
  picker.rightHover = MouseInRect(x + RIGHT_ARROW_LEFT, y + ARROW_TOP, x + RIGHT_ARROW_LEFT + ARROW_WIDTH, bottom);
  if (picker.leftHover && TakeLeftPress()) {
    picker.current = NextAvatar(picker.current);
    PlayEffect(SFX_SWISH_LOCK);
  }
  if (picker.rightHover && TakeLeftPress()) {
    picker.current = PreviousAvatar(picker.current);
    PlayEffect(SFX_SWISH_LOCK);
  }
  return false;
}

// The picture is placed relative to the picker, above its arrows.
void DrawAvatarPicker(const AvatarPicker& picker) {
  if (!picker.visible) return;
  glLoadIdentity();
  glTranslatef(static_cast<GLfloat>(picker.x), static_cast<GLfloat>(picker.y), 0.0f);
  const int32_t image = AvatarImageId(picker.current);
  if (image >= 0) DrawImageQuad(ImageTexture(image), PICTURE_LEFT, 0, PICTURE_LEFT + PICTURE_SIZE, PICTURE_SIZE);
  DrawPickerArrow(picker, 0, ARROW_TOP, picker.leftHover, LIST_ARROW_LEFT);
  DrawPickerArrow(picker, RIGHT_ARROW_LEFT, ARROW_TOP, picker.rightHover, LIST_ARROW_RIGHT);
}
