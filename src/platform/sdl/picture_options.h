// How the picture is shown, as the command line chooses: the scaling filter and the captioned window's whole factor.
#pragma once

#include "platform/sdl/picture_layout.h"

namespace platform {

// Sharp unless chosen otherwise.
void SetScaling(Scaling scaling);
Scaling ChosenScaling();

// The whole factor captioned windows open at; 0 (the default) lets the desktop's usable area decide.
void SetWindowScale(int factor);
int ChosenWindowScale();

// Sharp, and the desktop decides.
void ResetPictureOptions();

}  // namespace platform
