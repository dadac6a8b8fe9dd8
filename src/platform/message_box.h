// Message boxes' test control.
#pragma once

namespace platform {

// Real boxes again, and an empty log.
void ResetMessageBoxes();

}  // namespace platform
