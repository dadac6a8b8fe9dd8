// The full-screen picture every menu scene starts its frame with (nothing clears the colour buffer), and the loading
// frame shown before a long enter step.
#pragma once

#include <cstdint>

void DrawBackdrop(int32_t image);

// The play background with "LOADING ..." on it, presented at once.
void DrawLoadingFrame();
