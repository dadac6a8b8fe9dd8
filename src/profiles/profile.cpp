// Key bindings, text fields and the picture table of one player record.
#include "profiles/profile.h"

#include <cstring>

#include "gfx/image_bank.h"

namespace {

// Offset of each picture from IMG_AVATAR_FIRST, by Profile.avatar 0 to 8.
constexpr int32_t AVATAR_IMAGE_OFFSETS[] = {3, 7, 1, 2, 0, 4, 5, 6, 8};
// Nine entries, so AVATAR_NONE, which is 9, falls just past the end and gets no image.
constexpr int32_t AVATAR_PICTURES = sizeof(AVATAR_IMAGE_OFFSETS) / sizeof(AVATAR_IMAGE_OFFSETS[0]);
constexpr int32_t NO_IMAGE = -1;

}  // namespace

void CopyProfileText(char* field, int32_t fieldSize, const char* text) {
  // One byte is held back for the zero, so fieldSize must be at least 1. A 25-letter text in a
  // 20-byte field keeps 19 letters, with the zero at index 19.
  const size_t length = strnlen(text, static_cast<size_t>(fieldSize - 1));
  memcpy(field, text, length);
  field[length] = 0;
}

void TerminateProfileTexts(Profile& profile) {
  // Each row becomes a plain pointer here, so its length has to come from KEY_NAME_FIELD, not
  // sizeof. A name filling all 20 bytes loses its last character.
  for (char* name : profile.keyNames) {
    if (memchr(name, 0, KEY_NAME_FIELD) == nullptr) name[KEY_NAME_FIELD - 1] = 0;
  }
  if (memchr(profile.nickname, 0, NICKNAME_FIELD) == nullptr) profile.nickname[NICKNAME_FIELD - 1] = 0;
}

// Changes the codes only; the names shown for them are set apart, by SetProfileKeyNames.
void SetProfileKeys(Profile& profile, int32_t up, int32_t down, int32_t left, int32_t right, int32_t fire) {
  profile.keys[KEY_UP] = up;
  profile.keys[KEY_DOWN] = down;
  profile.keys[KEY_LEFT] = left;
  profile.keys[KEY_RIGHT] = right;
  profile.keys[KEY_FIRE] = fire;
}

void SetProfileKeyNames(Profile& profile, const char* up, const char* down, const char* left, const char* right,
                        const char* fire) {
  CopyProfileText(profile.keyNames[KEY_UP], KEY_NAME_FIELD, up);
  CopyProfileText(profile.keyNames[KEY_DOWN], KEY_NAME_FIELD, down);
  CopyProfileText(profile.keyNames[KEY_LEFT], KEY_NAME_FIELD, left);
  CopyProfileText(profile.keyNames[KEY_RIGHT], KEY_NAME_FIELD, right);
  CopyProfileText(profile.keyNames[KEY_FIRE], KEY_NAME_FIELD, fire);
}

int32_t AvatarImageId(int32_t avatar) {
  // Checked before the table is indexed, as the value may come from a file. Avatar 0 gives
  // IMG_AVATAR_FIRST + 3.
  if (avatar < 0 || avatar >= AVATAR_PICTURES) return NO_IMAGE;
  return IMG_AVATAR_FIRST + AVATAR_IMAGE_OFFSETS[avatar];
}
