// The full-screen picture every menu scene starts its frame with (nothing clears the colour buffer).
#pragma once

#include <cstdint>

void DrawBackdrop(int32_t image);
