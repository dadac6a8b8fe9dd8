// The versus screen's profile selector: the chosen profile large, its neighbours as thumbnails, arrows to step.
#pragma once

#include "ui/widget.h"

constexpr int32_t PROFILE_PICKER_WIDTH = 200;
constexpr int32_t PROFILE_PICKER_HEIGHT = 120;

// current is a ProfileStore slot.
struct ProfilePicker : Picker {};

void InitProfilePicker(ProfilePicker& picker, int32_t x, int32_t y);
// Steps one slot per press on an arrow, wrapping around the profiles in use; never reports a click.
bool UpdateProfilePicker(ProfilePicker& picker);
void DrawProfilePicker(const ProfilePicker& picker);
