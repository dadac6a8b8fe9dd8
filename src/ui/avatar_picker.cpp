// Picture picker: the two arrow zones under the picture and the draw of the picture and its arrows.
#include "ui/avatar_picker.h"

#include "audio/sound_player.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "profiles/profile.h"

namespace {

constexpr PickerArrowZones ARROWS = {85, AVATAR_PICKER_SIZE, 50, 60};  // top, bottom, width, right zone's left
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
  const int32_t step = UpdatePickerArrows(picker, AVATAR_PICKER_SIZE, AVATAR_PICKER_SIZE, ARROWS);
  if (step == 0) return false;
  // The left arrow goes forwards through the pictures, the right one backwards.
  picker.current = step < 0 ? NextAvatar(picker.current) : PreviousAvatar(picker.current);
  PlayEffect(SFX_SWISH_LOCK);
  return false;
}

// The picture is placed relative to the picker, above its arrows.
void DrawAvatarPicker(const AvatarPicker& picker) {
  if (!picker.visible) return;
  glLoadIdentity();
  glTranslatef(static_cast<GLfloat>(picker.x), static_cast<GLfloat>(picker.y), 0.0f);
  const int32_t image = AvatarImageId(picker.current);
  if (image >= 0) DrawImageQuad(ImageTexture(image), PICTURE_LEFT, 0, PICTURE_LEFT + PICTURE_SIZE, PICTURE_SIZE);
  DrawPickerArrows(picker, ARROWS);
}
