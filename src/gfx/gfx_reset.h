// The graphics module's program-start state, on demand.
#pragma once

// No images, shape lists or font, and the text batch's start path. The rendering contexts went with the
// windows, so the names of what they held are only forgotten. For tests: the game itself never goes back.
void ResetGfxModule();
