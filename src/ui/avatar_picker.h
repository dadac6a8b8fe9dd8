// The key-binding form's picture selector: the chosen user picture and two arrows that step through it.
#pragma once

#include "ui/widget.h"

constexpr int32_t AVATAR_PICKER_SIZE = 110;
// The pictures a user may choose; 0 and 1 belong to the built-in computer profiles.
constexpr int32_t FIRST_USER_AVATAR = 2;
constexpr int32_t LAST_USER_AVATAR = 8;

// current is a Profile.avatar value.
struct AvatarPicker : Picker {};

// The left arrow steps forward (2, 3, ..., 8, 2), the right one backward, one step per press; never reports a click.
bool UpdateAvatarPicker(AvatarPicker& picker);
void DrawAvatarPicker(const AvatarPicker& picker);
