// Profile picker: arrow zones that step through the profiles in use, and the draw of the chosen one and its neighbours.
#include "ui/profile_picker.h"

#include "audio/sound_player.h"
#include "gfx/bitmap_font.h"
#include "gfx/colour.h"
#include "gfx/gl.h"
#include "gfx/image_bank.h"
#include "profiles/profile_store.h"
#include "text/language.h"

namespace {

// Lets the player step through the profile store in a ring and shows three neighbouring slots at
// once. The update turns an arrow press into a step of the current slot, and the draw looks up
// that slot and the ones on either side from the store each time. Both go through WrapSlot, so a
// slot past the end of the store is never used as an index while profiles exist.
constexpr PickerArrowZones ARROWS = {55, 80, 50, 150};  // top, bottom, width, right zone's left
constexpr int32_t THUMB_SIZE = 50;
constexpr int32_t PICTURE_LEFT = 60;
constexpr int32_t PICTURE_SIZE = 80;
constexpr int32_t NAME_BASELINE = 110;
constexpr int32_t NONE_BASELINE = 45;
constexpr int32_t THUMB_NONE_BASELINE = 30;
constexpr Colour PICTURE_TINT = {200, 200, 200};

// Meant for single steps, not a modulo: with 3 profiles, slot 3 becomes 0 and slot -1 becomes 2.
// An empty store gives slot 0.
int32_t WrapSlot(int32_t slot) {
  const int32_t count = gProfileStore.count;
  if (count <= 0) return 0;
  if (slot < 0) return count - 1;
  if (slot >= count) return 0;
  return slot;
}

// Draws one profile's picture (relative to the picker) or, without one, "None" centred over its place.
void DrawProfilePicture(const ProfilePicker& picker, const Profile& profile, int32_t left, int32_t size,
                        int32_t noneBaseline, uint8_t noneGlyphSet) {
  const int32_t image = AvatarImageId(profile.avatar);
  if (image >= 0) {
    // The quad relies on the translation set by DrawProfilePicker, while the text below is given
    // screen coordinates.
    DrawImageQuad(ImageTexture(image), left, 0, left + size, size);
  } else if (profile.avatar == AVATAR_NONE) {
    PrintCentered(picker.x + left, picker.y + noneBaseline, size, Tr(Text::VersusNoPicture), noneGlyphSet);
  }
}

}  // namespace

void InitProfilePicker(ProfilePicker& picker, int32_t x, int32_t y) {
  InitWidget(picker, PROFILE_PICKER_WIDTH, PROFILE_PICKER_HEIGHT);
  // Slot 2 is the first one after the built-in profiles. The count is not checked here; the draw
  // wraps the slot if the store is shorter.
  picker.current = picker.resetValue = 2;
  picker.leftHover = picker.rightHover = 0;
  PlaceWidget(picker, x, y);
}

bool UpdateProfilePicker(ProfilePicker& picker) {
  if (!picker.visible) return false;
  const int32_t step = UpdatePickerArrows(picker, PROFILE_PICKER_WIDTH, PROFILE_PICKER_HEIGHT, ARROWS);
  if (step == 0) return false;
  picker.current = WrapSlot(picker.current + step);
  PlayEffect(SFX_SWISH_LOCK);
  return false;
}

void DrawProfilePicker(const ProfilePicker& picker) {
  if (!picker.visible) return;
  glLoadIdentity();
  glTranslatef(static_cast<GLfloat>(picker.x), static_cast<GLfloat>(picker.y), 0.0f);
  SetColour(PICTURE_TINT);
  glEnable(GL_BLEND);
  const Profile& chosen = gProfileStore.profiles[WrapSlot(picker.current)];
  DrawProfilePicture(picker, chosen, PICTURE_LEFT, PICTURE_SIZE, NONE_BASELINE, GLYPH_SET_SMALL);
  // The nickname appears only under a picture; a profile without one shows just the "None" text.
  if (AvatarImageId(chosen.avatar) >= 0) {
    PrintCentered(picker.x, picker.y + NAME_BASELINE, PROFILE_PICKER_WIDTH, chosen.nickname, GLYPH_SET_LARGE);
  }
  // Blending is switched on again before each thumbnail, so it does not depend on what the text
  // drawn in between left behind.
  glEnable(GL_BLEND);
  const Profile& previous = gProfileStore.profiles[WrapSlot(picker.current - 1)];
  DrawProfilePicture(picker, previous, 0, THUMB_SIZE, THUMB_NONE_BASELINE, GLYPH_SET_LARGE);
  glEnable(GL_BLEND);
  const Profile& next = gProfileStore.profiles[WrapSlot(picker.current + 1)];
  DrawProfilePicture(picker, next, ARROWS.rightLeft, THUMB_SIZE, THUMB_NONE_BASELINE, GLYPH_SET_LARGE);
  glDisable(GL_BLEND);
  DrawPickerArrows(picker, ARROWS);
}
